/*
 * Paints a tappable subject card: a shadowed card frame with a picture at the left, a mirrored
 * back arrow at the right and the subject name wrapped between them. innerRect, nameRect and
 * shownLines derive the layout from the current size on each call, so painting and shownName use
 * the same fitted lines.
 */
#include "subject_tile.h"

#include "widgets/card_frame.h"
#include "widgets/icons.h"
#include "widgets/theme.h"
#include "widgets/wrapped_text.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int pictureSize = 50;
constexpr int inset = 16;
constexpr int arrowSize = 22;

} // namespace

SubjectTile::SubjectTile(const QString& name, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("subjectTile"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
}

void SubjectTile::mouseReleaseEvent(QMouseEvent* event)
{
    // Fires only on a left-button release that ends inside the tile, so dragging off the tile
    // before releasing cancels the tap; a tile without a callback ignores taps.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void SubjectTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal s = CardFrame::shadowSpace;
    const QRectF box = QRectF(rect()).adjusted(s, s, -s, -s);
    CardFrame::paint(painter, box, theme::radius::tile, 2);

    const QRect inner = innerRect();
    const QRect pictureRect(inner.left(), inner.center().y() - pictureSize / 2, pictureSize, pictureSize);
    painter.drawPixmap(pictureRect, QPixmap(QString::fromLatin1(picture)));
    // The back arrow is mirrored by a scale of -1 on x, so it points right.
    const QPixmap arrow = Icons::pixmap(QStringLiteral("arrow_back"), arrowSize, theme::text())
                              .transformed(QTransform().scale(-1, 1));
    painter.drawPixmap(inner.right() - arrowSize, inner.center().y() - arrowSize / 2, arrow);
    painter.setPen(theme::text());
    shownLines().paint(painter, nameRect(), Qt::AlignLeft | Qt::AlignVCenter);
}

QRect SubjectTile::innerRect() const
{
    const int s = CardFrame::shadowSpace;
    // The card area inset by shadowSpace on every side, then by a further 16 pixels on the left
    // and right.
    return rect().adjusted(s + inset, s, -s - inset, -s);
}

QRect SubjectTile::nameRect() const
{
    const QRect inner = innerRect();
    // Worked example: with inner spanning 0 to 199, pictureRight is 49, the name starts at 65 and
    // its width is 199 - 22 - 49 - 28 = 100. The name then ends at 164, which leaves a 12-pixel
    // gap before the arrow drawn from 177.
    const int pictureRight = inner.left() + pictureSize - 1;
    return {pictureRight + 16, inner.top(), inner.right() - arrowSize - pictureRight - 28, inner.height()};
}

// The name in as many lines as the tile holds, the last ending with an ellipsis when it needs more.
WrappedText SubjectTile::shownLines() const
{
    const QRect room = nameRect();
    // The line count comes from how many lines of the name font fit in the name rectangle's
    // height.
    return WrappedText(m_name, nameFont(), room.width(), WrappedText::linesIn(nameFont(), room.height()));
}

QString SubjectTile::shownName() const
{
    return shownLines().shown();
}

const QFont& SubjectTile::nameFont()
{
    // Built once on first use and shared by every tile.
    static const QFont font = theme::font(16, QFont::DemiBold);
    return font;
}
