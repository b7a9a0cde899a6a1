#include "card_frame.h"

#include <QPainter>

void CardFrame::paint(QPainter& painter, const QRectF& box, qreal radius, int elevation)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Layers that grow downwards and fade: the higher the card, the wider and lower its shadow.
    for (int layer = elevation; layer >= 1; --layer) {
        const qreal spread = layer * 0.75;
        painter.setBrush(QColor(0, 0, 0, 10 + 4 * (elevation - layer)));
        painter.drawRoundedRect(box.adjusted(-spread / 2, spread / 3, spread / 2, spread),
                                radius + spread / 2, radius + spread / 2);
    }
    // A faint edge all round, so that the top of a card stands out from white too.
    painter.setBrush(QColor(0, 0, 0, 22));
    painter.drawRoundedRect(box.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

CardFrame::CardFrame(qreal radius, int elevation, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
    , m_elevation(elevation)
{
    // What the card holds stands inside the box, clear of the shadow.
    setContentsMargins(shadowSpace, shadowSpace, shadowSpace, shadowSpace);
}

QRectF CardFrame::box() const
{
    return QRectF(rect()).adjusted(shadowSpace, shadowSpace, -shadowSpace, -shadowSpace);
}

void CardFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, box(), m_radius, m_elevation);
}
