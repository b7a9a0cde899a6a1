/*
 * Paints a text button in one of two looks. Outline strokes a rounded rectangle in the brand
 * colour, filled white or with a faint wash of that colour while held. Link draws bare blue text,
 * with a light shade while held. The size hint is the text's advance and height plus the padding
 * and outline, or plus a fixed 4 pixels for Link.
 */
#include "text_button.h"

#include "theme.h"

#include <QPainter>

namespace {

constexpr int outlineWidth = 2;
constexpr int linkPixelSize = 16;
// The tap feedback: a wash of the outline's colour, or a faint shade behind a link.
constexpr int pressedAlpha = 30;
const QColor linkPressedShade(0, 0, 0, 16);

} // namespace

TextButton::TextButton(const QString& text, Look look, QWidget* parent)
    : QAbstractButton(parent)
    , m_look(look)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (look == Look::Link) {
        setFont(theme::font(linkPixelSize, QFont::Bold));
    } else {
        // The outline keeps the size of the text around it.
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
}

void TextButton::setPadding(int horizontal, int vertical)
{
    // Negative padding is clamped to zero so the hint never shrinks below the text.
    m_paddingX = qMax(0, horizontal);
    m_paddingY = qMax(0, vertical);
    updateGeometry();
    update();
}

QSize TextButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(this->text()), metrics.height());
    if (m_look == Look::Link)
        return text + QSize(4, 4);
    // With the default padding of 12 by 6, the outline adds 2 × (12 + 2) = 28 across and 2 × (6 +
    // 2) = 16 down.
    return text + QSize(2 * (m_paddingX + outlineWidth), 2 * (m_paddingY + outlineWidth));
}

QColor TextButton::colour() const
{
    return m_look == Look::Link ? theme::blue() : theme::brand();
}

void TextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = this->colour();
    if (m_look == Look::Outline) {
        // The pen is centred on the path, so insetting the rectangle by half its width keeps the
        // whole stroke inside the widget.
        const qreal half = outlineWidth / 2.0;
        QColor wash = colour;
        wash.setAlpha(pressedAlpha);
        painter.setPen(QPen(colour, outlineWidth));
        painter.setBrush(isDown() ? wash : QColor(Qt::white));
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), theme::radius::button,
                                theme::radius::button);
    } else if (isDown()) {
        painter.fillRect(rect(), linkPressedShade);
    }
    painter.setPen(colour);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
