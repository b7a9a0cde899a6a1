/*
 * Shrinks a one-line plain-text label to fit its width. fit picks the largest pixel size, from the
 * base font down to smallestPixelSize, at which the text fits, and it runs after each change of
 * text, base font or width; the size hints still measure the base font.
 */
#include "fitting_label.h"

#include "theme.h"

#include <QFontMetrics>

FittingLabel::FittingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , m_base(theme::font(14))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fit();
}

void FittingLabel::setText(const QString& text)
{
    QLabel::setText(text);
    updateGeometry();
    fit();
}

void FittingLabel::setBaseFont(const QFont& font)
{
    m_base = font;
    updateGeometry();
    fit();
}

QSize FittingLabel::sizeHint() const
{
    const QFontMetrics metrics(m_base);
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(text()) + margins.left() + margins.right() + 2 * margin(),
            metrics.height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize FittingLabel::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::fit()
{
    const int room = contentsRect().width() - 2 * margin();
    // A base font set in points has no pixel size, so the pixel size it resolves to is used.
    const int base = m_base.pixelSize() > 0 ? m_base.pixelSize() : QFontInfo(m_base).pixelSize();
    QFont fitted = m_base;
    fitted.setPixelSize(base);
    // The width of a text grows almost in proportion to its size: a first guess, then whole steps down.
    const int full = QFontMetrics(fitted).horizontalAdvance(text());
    int size = base;
    if (full > room && full > 0)
        size = std::max(smallestPixelSize, std::min(base, base * std::max(room, 0) / full + 1));
    fitted.setPixelSize(size);
    while (size > smallestPixelSize && QFontMetrics(fitted).horizontalAdvance(text()) > room) {
        fitted.setPixelSize(--size);
    }
    // The font is set only when the fitted size differs, so a resize that keeps the size leaves it
    // alone.
    if (font() != fitted)
        setFont(fitted);
}
