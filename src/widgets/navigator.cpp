#include "navigator.h"

#include "overlay.h"

#include "core/log.h"
#include "core/session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

enum class BackKey { None, Escape, Back };

// Escape, and the keys and buttons that mean "go back": Alt+Left, a device's back key and the mouse's
// back button (on release, so one click is one step back).
BackKey backKeyOf(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return BackKey::None;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
            return BackKey::Escape;
        if ((key->key() == Qt::Key_Left && modifiers == Qt::AltModifier) || key->key() == Qt::Key_Back)
            return BackKey::Back;
        return BackKey::None;
    }
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::BackButton ? BackKey::Back
                                                                                  : BackKey::None;
    default:
        return BackKey::None;
    }
}

// Takes a widget off the stack; it goes once the current event has been handled, since the tap or key
// (or the reply) that took it off may still be on its way through it.
void removeWidgetAt(QStackedWidget* stack, int index)
{
    QWidget* leaving = stack->widget(index);
    stack->removeWidget(leaving);
    leaving->hide();
    leaving->deleteLater();
}

void removeTopWidget(QStackedWidget* stack)
{
    removeWidgetAt(stack, stack->count() - 1);
}

} // namespace

Navigator::Navigator(QWidget* parent)
    : QStackedWidget(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

Navigator::~Navigator()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void Navigator::registerPage(const QString& name, Factory factory)
{
    m_factories.emplace(name, std::move(factory));
}

bool Navigator::hasPage(const QString& name) const
{
    return m_factories.contains(name);
}

Page* Navigator::open(const QString& name, const QVariantMap& args)
{
    emit pageOpened(name, args);
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd() || !*factory) {
        // A name nobody registered is a slip in the code: said once, and the stack stays as it is.
        logWarning(QStringLiteral("No page is registered as \"%1\"").arg(name));
        return nullptr;
    }
    Page* page = (*factory)(args);
    if (page)
        push(page);
    return page;
}

void Navigator::push(Page* page)
{
    if (!page || indexOf(page) >= 0)
        return;
    addWidget(page);
    setCurrentWidget(page);
    updateLive();
    emit topChanged(page);
}

bool Navigator::pop()
{
    if (depth() <= 1)
        return false;
    removeTopWidget(this);
    setCurrentIndex(count() - 1);
    updateLive();
    emit topChanged(top());
    return true;
}

bool Navigator::back()
{
    QPointer<Page> asked = top();
    if (!asked || asked->dismissOverlay())
        return false;
    // The page is asked even just above the splash: the phone home answers with its exit dialog there.
    if (depth() < 2 || !asked->handleBackRequest())
        return false;
    // The page may have left by itself while it was asking (a confirmation that popped it). Popping the
    // page above the splash would leave the student on a page that opens nothing.
    if (!asked || asked != top() || depth() <= 2)
        return false;
    return pop();
}

void Navigator::resetToBottom()
{
    if (depth() <= 1)
        return;
    while (count() > 1)
        removeTopWidget(this);
    setCurrentIndex(0);
    updateLive();
    emit topChanged(top());
}

bool Navigator::remove(Page* page)
{
    const int index = page ? indexOf(page) : -1;
    if (index <= 0)
        return false;
    if (index == count() - 1)
        return pop();
    // A page beneath the top is not live, and the top stays where it is.
    removeWidgetAt(this, index);
    return true;
}

Page* Navigator::top() const
{
    return count() > 0 ? qobject_cast<Page*>(widget(count() - 1)) : nullptr;
}

QList<Page*> Navigator::pages() const
{
    QList<Page*> result;
    for (int i = 0; i < count(); ++i) {
        if (auto* page = qobject_cast<Page*>(widget(i)))
            result.append(page);
    }
    return result;
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    const BackKey key = backKeyOf(event);
    if (key == BackKey::None || !watched->isWidgetType())
        return QStackedWidget::eventFilter(watched, event);
    // An open popup (a completer, a menu) keeps its Escape, and other windows (dialogs) keep their keys.
    const auto* target = static_cast<QWidget*>(watched);
    if (QApplication::activePopupWidget() || target->window() != window())
        return QStackedWidget::eventFilter(watched, event);
    if (key == BackKey::Escape) {
        // Escape closes an overlay and nothing else; otherwise it goes on to the widget it was for.
        Page* page = top();
        return (page && page->dismissOverlay()) || QStackedWidget::eventFilter(watched, event);
    }
    // Consumed even when nothing happens: an ignored key climbs to the parent widgets and would be seen
    // again for the same press.
    backKey();
    return true;
}

void Navigator::backKey()
{
    if (!session().isDesktop()) {
        back();
        return;
    }
    // The desktop has no system back: the keys stand for the page's own back control, when it shows one
    // that no overlay covers.
    Page* page = top();
    if (!page || depth() <= 1)
        return;
    const auto overlays = page->findChildren<Overlay*>();
    for (const Overlay* overlay : overlays)
        if (overlay->isOpen())
            return;
    if (QAbstractButton* control = page->backControl())
        control->click();
}

void Navigator::updateLive()
{
    Page* current = top();
    if (m_live == current)
        return;
    if (m_live)
        m_live->setLive(false);
    m_live = current;
    if (current)
        current->setLive(true);
}
