/*
 * Paints a tappable Daily Test tile by hand: a card box inset by the shadow room, a dimming
 * overlay while pressed, and a picture above an elided one-line label, centred together
 * vertically. The pixmap is loaded once, from the path, at construction.
 */
#include "dashboard_drill_tile.h"

#include "widgets/card_frame.h"
#include "widgets/theme.h"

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
    // The height is fixed at 200 and the width follows the row; the minimum keeps the picture, the
    // shadow room and a little side space.
    setFixedHeight(tileHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(theme::font(16, QFont::Medium));
}

QSize DashboardDrillTile::sizeHint() const
{
    return {pictureSize + 60, tileHeight};
}

QSize DashboardDrillTile::minimumSizeHint() const
{
    return {pictureSize + 2 * CardFrame::shadowSpace + 8, tileHeight};
}

void DashboardDrillTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int inset = CardFrame::shadowSpace;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    CardFrame::paint(painter, box, theme::radius::tile, 3);
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 12));
        painter.drawRoundedRect(box, theme::radius::tile, theme::radius::tile);
    }

    const QFontMetrics metrics(font());
    // Example: with a font 20 high, the content is 100 + 14 + 20 = 134 tall and is centred in the
    // box.
    const int contentHeight = pictureSize + labelGap + metrics.height();
    const qreal top = box.top() + (box.height() - contentHeight) / 2;
    const QRectF picture(box.center().x() - pictureSize / 2.0, top, pictureSize, pictureSize);
    // A picture that failed to load leaves its space empty, and the label keeps its place.
    if (!m_picture.isNull())
        painter.drawPixmap(picture, m_picture, QRectF(m_picture.rect()));
    painter.setFont(font());
    painter.setPen(theme::text());
    const QRectF label(box.left() + 4, picture.bottom() + labelGap, box.width() - 8, metrics.height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text(), Qt::ElideRight, int(label.width())));
}
