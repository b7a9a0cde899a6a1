/*
 * A round entry button that paints itself. sizeHint reserves the 80 px circle with shadow room
 * above and below, the label gap and one text line, and makes the width at least the label's.
 * paintEvent draws the shadow rings, then the white disc (or the pressed colour while isDown), the
 * centred picture and the label. Click handling comes from QAbstractButton.
 */
#include "home_entry_card.h"

#include "widgets/theme.h"

#include <QPainter>

namespace {

constexpr int shadowSpace = 2;
constexpr int labelGap = 6;

} // namespace

HomeEntryCard::HomeEntryCard(const QString& label, const QString& picturePath, QWidget* parent)
    : QAbstractButton(parent)
    , m_picturePath(picturePath)
    , m_picture(picturePath)
{
    setObjectName(label);
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFont(theme::font(14, QFont::Bold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HomeEntryCard::sizeHint() const
{
    const QFontMetrics metrics(font());
    // For example, the width is 84 (80 plus 2 px of shadow room on each side), or the label's
    // advance plus 4 when that is wider.
    const int width = qMax(cardSize + 2 * shadowSpace, metrics.horizontalAdvance(text()) + 4);
    return {width, cardSize + 2 * shadowSpace + labelGap + metrics.height()};
}

void HomeEntryCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle((width() - cardSize) / 2.0, shadowSpace, cardSize, cardSize);
    // A soft shadow: a few faint rings a little below the card.
    painter.setPen(Qt::NoPen);
    // Three rings are drawn. The outermost (i = 3) has alpha 10, then 16, then 22, so the shadow
    // darkens toward the card. Each ring grows more downward (1.2 per step) than upward (0.4),
    // which puts the shadow below the card.
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(0, 0, 0, 10 + 6 * (3 - i)));
        painter.drawEllipse(circle.adjusted(-i * 0.7, -i * 0.4, i * 0.7, i * 1.2));
    }
    painter.setBrush(isDown() ? theme::pressedCard() : QColor(Qt::white));
    painter.drawEllipse(circle);
    if (!m_picture.isNull()) {
        const QRectF picture(circle.center().x() - pictureSize / 2.0, circle.center().y() - pictureSize / 2.0,
                             pictureSize, pictureSize);
        painter.drawPixmap(picture, m_picture, QRectF(m_picture.rect()));
    }
    painter.setFont(font());
    painter.setPen(theme::text());
    // The label's top matches sizeHint: the circle, the shadow room and the 6 px gap.
    const QRectF label(0, circle.bottom() + shadowSpace + labelGap, width(), QFontMetrics(font()).height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
