/*
 * A button painted entirely by hand: a card frame inset by the shadow space, a faint dark overlay
 * while held, and a square picture with its label below, the two centred as one block. The picture
 * is loaded once from its path in the constructor. If the load fails, only the label is drawn.
 */
#include "dashboard_drill_tile.h"

#include "widgets/card_frame.h"
#include "widgets/theme.h"

#include <QPainter>

DashboardDrillTile::DashboardDrillTile(const QString& label, const QString& picturePath, Look look,
                                       QWidget* parent)
    : QAbstractButton(parent)
    , m_look(look)
    , m_picturePath(picturePath)
    , m_picture(picturePath)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    // The height is fixed by the look, while the width stretches with the layout.
    setFixedHeight(m_look.tileHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(theme::font(m_look.labelPixels, QFont::Medium));
}

QSize DashboardDrillTile::sizeHint() const
{
    return {m_look.pictureSize + 60, m_look.tileHeight};
}

QSize DashboardDrillTile::minimumSizeHint() const
{
    // The narrowest width still fits the picture plus the shadow on both sides and a small margin.
    // The label is elided to whatever width is left.
    return {m_look.pictureSize + 2 * CardFrame::shadowSpace + 8, m_look.tileHeight};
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
        // A black wash at alpha 12 darkens the card only while the button is down.
        painter.setBrush(QColor(0, 0, 0, 12));
        painter.drawRoundedRect(box, theme::radius::tile, theme::radius::tile);
    }

    const QFontMetrics metrics(font());
    const int side = m_look.pictureSize;
    // The picture, gap and one text line form one block centred in the card. On the desktop that
    // is 100 + 14 + the font's height.
    const int contentHeight = side + m_look.labelGap + metrics.height();
    const qreal top = box.top() + (box.height() - contentHeight) / 2;
    const QRectF picture(box.center().x() - side / 2.0, top, side, side);
    if (!m_picture.isNull())
        painter.drawPixmap(picture, m_picture, QRectF(m_picture.rect()));
    painter.setFont(font());
    painter.setPen(theme::text());
    // The label keeps 4 pixels from each side of the card and is cut with an ellipsis when it is
    // wider.
    const QRectF label(box.left() + 4, picture.bottom() + m_look.labelGap, box.width() - 8, metrics.height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text(), Qt::ElideRight, int(label.width())));
}
