/*
 * Runs an animated overlay above a host widget. open() and dismiss() animate a shown fraction
 * between 0 and 1, which fades the scrim and drives place() and placePanel(). While it is open, an
 * application-wide event filter drops input aimed at the host's other widgets and pulls focus back
 * to the overlay, but lets Escape through. A filter on the host keeps the overlay covering the
 * host when it resizes. The widget hides and emits closed only when a closing animation ends.
 */
#include "overlay.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

bool isEscape(const QEvent* event)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

Overlay::Overlay(QWidget* host, int animationMs)
    : QWidget(host)
    , m_host(host)
{
    m_animation.setDuration(animationMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // m_shown is the eased fraction between the start and end values, where 0 is hidden and 1
        // is fully shown.
        m_shown = value.toReal();
        place();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &Overlay::finished);
    if (host)
        host->installEventFilter(this);
    hide();
}

Overlay::~Overlay()
{
    watchInput(false);
}

void Overlay::open()
{
    if (m_open)
        return;
    m_open = true;
    place();
    show();
    raise();
    watchInput(true);
    // Whatever had the keyboard below the overlay loses it to the overlay.
    if (QWidget* target = focusTarget()) {
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus(Qt::PopupFocusReason);
    }
    animateTo(1);
    emit opened();
}

bool Overlay::dismiss()
{
    if (!m_open)
        return false;
    m_open = false;
    watchInput(false);
    animateTo(0);
    return true;
}

void Overlay::animateTo(qreal end)
{
    m_animation.stop();
    // Starting from the current fraction means a dismiss halfway through opening reverses from
    // there without a jump.
    m_animation.setStartValue(m_shown);
    m_animation.setEndValue(end);
    m_animation.start();
}

void Overlay::finished()
{
    // A finished opening, or a closing interrupted by open(), must not hide the widget.
    if (m_open || m_shown > 0)
        return;
    hide();
    emit closed();
}

void Overlay::place()
{
    if (!m_host)
        return;
    setGeometry(m_host->rect());
    placePanel();
}

void Overlay::mousePressEvent(QMouseEvent* event)
{
    // Only the scrim reaches here: the panel and its children take their own presses.
    if (event->button() == Qt::LeftButton && m_closesOnScrimTap)
        dismiss();
    event->accept();
}

void Overlay::paintEvent(QPaintEvent*)
{
    QColor scrim = scrimColor();
    // The scrim's alpha scales with the fraction: a scrim of alpha 0.5 at m_shown 0.4 paints at
    // 0.2.
    scrim.setAlphaF(float(scrim.alphaF() * m_shown));
    QPainter painter(this);
    painter.fillRect(rect(), scrim);
}

bool Overlay::isBelowOverlay(QObject* object) const
{
    if (!m_host || !object->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(object);
    // Matches the host or its descendants, but not the overlay or anything inside it, such as the
    // panel.
    return (widget == m_host || m_host->isAncestorOf(widget)) && widget != this && !isAncestorOf(widget);
}

void Overlay::watchInput(bool on)
{
    // Prevents installing the filter twice or removing one that was never installed.
    if (on == m_watching || !qApp)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize) {
        place();
        return false;
    }
    if (!m_watching || !isInputEvent(event->type()) || !isBelowOverlay(watched))
        return false;
    // The navigator still sees Escape (it closes the topmost overlay); everything else below the
    // overlay is dropped, and the keyboard goes back to it.
    if (isEscape(event))
        return false;
    if (event->type() == QEvent::FocusIn)
        if (QWidget* target = focusTarget())
            target->setFocus(Qt::OtherFocusReason);
    // Swallowed, so a tap or key meant for the covered page does nothing while the overlay is
    // open.
    return true;
}
