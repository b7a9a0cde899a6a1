/*
 * Draws a text button in one of two looks: an outlined box with a white fill, or plain link text
 * that only gets a dark wash while pressed. sizeHint measures the text in the button's bold font
 * and adds the padding and border for the outline look, or a small margin for the link;
 * minimumSizeHint returns the same size.
 */
#include "dashboard_text_button.h"

#include "dashboard_card_paint.h"

#include <QPainter>

namespace {

constexpr int outlineWidth = 2;
constexpr qreal outlineRadius = 5;
constexpr int outlinePaddingX = 12;
constexpr int outlinePaddingY = 6;

QColor linkBlue()
{
    // An opaque ARGB colour, used only for the link look.
    return QColor::fromRgba(0xFF2196F3);
}

} // namespace

DashboardTextButton::DashboardTextButton(const QString& text, Look look, QWidget* parent)
    : QAbstractButton(parent)
    , m_look(look)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    // Only the link gets a fixed pixel size; the outline look keeps the inherited font size and is
    // only made bold.
    if (look == Look::Link)
        bold.setPixelSize(16);
    setFont(bold);
}

QSize DashboardTextButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(this->text()), metrics.height());
    if (m_look == Look::Link)
        return text + QSize(4, 4);
    // Example: a padding of 12 and a border of 2 on each side add 28 to the text's width and 16 to
    // its height.
    return text + QSize(2 * (outlinePaddingX + outlineWidth), 2 * (outlinePaddingY + outlineWidth));
}

void DashboardTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_look == Look::Link ? linkBlue() : dashboard_paint::brand();
    if (m_look == Look::Outline) {
        // The pen is centred on the path, so insetting the box by half the pen width keeps the
        // whole 2-pixel border inside the widget.
        const QRectF box = QRectF(rect()).adjusted(outlineWidth / 2.0, outlineWidth / 2.0,
                                                   -outlineWidth / 2.0, -outlineWidth / 2.0);
        painter.setPen(QPen(colour, outlineWidth));
        // While pressed, the box fills with the border colour at alpha 30 instead of white.
        painter.setBrush(isDown() ? QColor(colour.red(), colour.green(), colour.blue(), 30)
                                  : QColor(Qt::white));
        painter.drawRoundedRect(box, outlineRadius, outlineRadius);
    } else if (isDown()) {
        painter.fillRect(rect(), QColor(0, 0, 0, 16));
    }
    painter.setPen(colour);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
