#include "dashboard_drill_tile.h"

#include "dashboard_card_paint.h"

#include <QPainter>

namespace {

constexpr int labelGap = 14;

} // namespace

DashboardDrillTile::DashboardDrillTile(const QString& label, const QString& picturePath, QWidget* parent)
    : QAbstractButton(parent)
    , m_picturePath(picturePath)
    , m_picture(picturePath)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(tileHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont labelFont = font();
    labelFont.setPixelSize(16);
    labelFont.setWeight(QFont::Medium);
    setFont(labelFont);
}

QSize DashboardDrillTile::sizeHint() const
{
    return {pictureSize + 60, tileHeight};
}

QSize DashboardDrillTile::minimumSizeHint() const
{
    return {pictureSize + 2 * dashboard_paint::shadowSpace + 8, tileHeight};
}

void DashboardDrillTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int inset = dashboard_paint::shadowSpace;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    dashboard_paint::card(painter, box, 10, 3);
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 12));
        painter.drawRoundedRect(box, 10, 10);
    }

    const QFontMetrics metrics(font());
    const int contentHeight = pictureSize + labelGap + metrics.height();
    const qreal top = box.top() + (box.height() - contentHeight) / 2;
    const QRectF picture(box.center().x() - pictureSize / 2.0, top, pictureSize, pictureSize);
    if (!m_picture.isNull())
        painter.drawPixmap(picture, m_picture, QRectF(m_picture.rect()));
    painter.setFont(font());
    painter.setPen(QColor::fromRgba(0xDD000000));
    const QRectF label(box.left() + 4, picture.bottom() + labelGap, box.width() - 8, metrics.height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text(), Qt::ElideRight, int(label.width())));
}
