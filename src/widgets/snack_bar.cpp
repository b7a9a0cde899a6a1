#include "snack_bar.h"

#include "theme.h"

#include <QEvent>
#include <QStackedWidget>

namespace {

constexpr int outerMargin = 12;
constexpr int padding = 16;
constexpr int textPixelSize = 14;

} // namespace

SnackBar* SnackBar::showOn(QWidget* page, const QString& text, const QColor& background)
{
    if (!page)
        return nullptr;
    // One message at a time: a new one takes the place of the one still showing.
    const auto previous = page->findChildren<SnackBar*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(previous);
    auto* bar = new SnackBar(page, text, background);
    bar->show();
    return bar;
}

SnackBar::SnackBar(QWidget* page, const QString& text, const QColor& background)
    : WrappingLabel(text, page)
{
    setMargin(padding);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont textFont = font();
    textFont.setPixelSize(textPixelSize);
    setFont(textFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, theme::defaultText());
    setPalette(colours);
    setAutoFillBackground(true);

    page->installEventFilter(this);
    // A stack raises the page it turns to; the bar stays above whichever page ends up on top.
    if (auto* stack = qobject_cast<QStackedWidget*>(page))
        connect(stack, &QStackedWidget::currentChanged, this, &QWidget::raise);
    place();
    raise();

    m_timer.setSingleShot(true);
    m_timer.setInterval(displayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        hide();
        deleteLater();
    });
    m_timer.start();
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            place();
        } else if (event->type() == QEvent::ChildAdded) {
            // A page that rebuilds its content adds widgets above this one: stay on top of them.
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        }
    }
    return WrappingLabel::eventFilter(watched, event);
}

void SnackBar::place()
{
    const QWidget* page = parentWidget();
    if (!page)
        return;
    const int width = qMax(0, page->width() - 2 * outerMargin);
    const int height = heightForWidth(width);
    setGeometry(outerMargin, qMax(0, page->height() - outerMargin - height), width, height);
}
