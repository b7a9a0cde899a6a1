#include "subject_tile.h"

#include "widgets/card_frame.h"
#include "widgets/icons.h"
#include "widgets/theme.h"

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

    const QRect inner = box.toRect().adjusted(inset, 0, -inset, 0);
    const QRect pictureRect(inner.left(), inner.center().y() - pictureSize / 2, pictureSize, pictureSize);
    painter.drawPixmap(pictureRect, QPixmap(QString::fromLatin1(picture)));
    const QPixmap arrow = Icons::pixmap(QStringLiteral("arrow_back"), arrowSize, theme::text())
                              .transformed(QTransform().scale(-1, 1));
    painter.drawPixmap(inner.right() - arrowSize, inner.center().y() - arrowSize / 2, arrow);
    const QRect textRect(pictureRect.right() + 16, inner.top(),
                         inner.right() - arrowSize - pictureRect.right() - 28, inner.height());
    painter.setFont(theme::font(16, QFont::DemiBold));
    painter.setPen(theme::text());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_name);
}
