/*
 * Paints notification rows as cards in two looks and computes each row's height from its wrapped
 * title. sizeHint and paint use the same titleHeight and layout constants, so the measured height
 * and the painted text agree. Each card sits inside cardMargin, with the bell centred vertically
 * at tilePadding, the title in a column from titleStart to tilePadding before the right edge, and
 * an optional date line below the title. The desktop look uses a medium rather than bold title and
 * an outlined bell, and puts a calendar icon before the date.
 */
#include "notification_row_delegate.h"

#include "notification_list_model.h"

#include "widgets/icons.h"
#include "widgets/wrapped_text.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int iconSize = 24;
constexpr int calendarSize = 14;
constexpr int calendarGap = 5;
constexpr int tilePadding = 16;
constexpr int textPadding = 12; // above the title and below the date
constexpr int dateGap = 3;
// Example: 16 + 40 + 16 = 72 pixels from the card's left edge to the title; the bell starts at 16
// and is 24 wide, so 32 pixels separate it from the text.
constexpr int titleStart = tilePadding + 40 + 16; // padding, leading area, gap before the title

} // namespace

NotificationRowDelegate::NotificationRowDelegate(Look look, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_look(look)
    , m_titleFont(theme::font(titlePixelSize, look == Look::Desktop ? QFont::Medium : QFont::Bold))
    , m_subtitleFont(theme::font(subtitlePixelSize))
{
    // Icons are rendered once here, not on every paint; the calendar pixmap stays null in the
    // phone look, which never draws it.
    m_bell = Icons::pixmap(bellIconName(), iconSize, bellColor());
    if (look == Look::Desktop)
        m_calendar = Icons::pixmap(QStringLiteral("calendar_today"), calendarSize, theme::grey());
}

QString NotificationRowDelegate::bellIconName() const
{
    return m_look == Look::Desktop ? QStringLiteral("notifications_none") : QStringLiteral("notifications");
}

QColor NotificationRowDelegate::bellColor() const
{
    // The phone bell takes the default icon colour, black at 54 %.
    return m_look == Look::Desktop ? theme::grey() : theme::secondaryText();
}

QSize NotificationRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Long messages wrap instead of being cut off, so the row grows with its title.
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    const int width = view ? view->viewport()->width() : option.rect.width();
    // Example: a 600-pixel viewport leaves 600 − 16 − 72 − 16 = 496 pixels for the title.
    const int textWidth = width - 2 * cardMargin - titleStart - tilePadding;
    const QString date = index.data(NotificationListModel::DateRole).toString();
    // Example: a two-line title 40 high plus a date line of 17 + 3 and padding 24 gives 84, which
    // is above cardHeight 72, so the row is 84 + 16 = 100 high; short rows stay at 72 + 16 = 88.
    const int content = titleHeight(index.data(Qt::DisplayRole).toString(), textWidth) +
                        (date.isEmpty() ? 0 : QFontMetrics(m_subtitleFont).height() + dateGap) +
                        2 * textPadding;
    return {width, qMax(cardHeight, content) + 2 * cardMargin};
}

int NotificationRowDelegate::titleHeight(const QString& title, int textWidth) const
{
    // With zero or negative width, as in a very narrow view, the title counts as one unwrapped
    // line.
    if (textWidth <= 0)
        return QFontMetrics(m_titleFont).height();
    return WrappedText(title, m_titleFont, textWidth).height();
}

void NotificationRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect card = option.rect.adjusted(cardMargin, cardMargin, -cardMargin, -cardMargin);
    // A row no larger than twice the margin has no card and paints nothing.
    if (card.width() <= 0 || card.height() <= 0)
        return;
    // save and restore keep the pen, brush, font and hints set here from reaching the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCard(painter, card);

    const QRect bell(card.left() + tilePadding, card.center().y() - iconSize / 2, iconSize, iconSize);
    painter->drawPixmap(bell, m_bell);

    const QRect textArea = card.adjusted(titleStart, 0, -tilePadding, 0);
    paintTexts(painter, textArea, index.data(Qt::DisplayRole).toString(),
               index.data(NotificationListModel::DateRole).toString());
    painter->restore();
}

void NotificationRowDelegate::paintCard(QPainter* painter, const QRectF& card) const
{
    painter->setPen(Qt::NoPen);
    // A soft shadow below the card: two faint layers, the wider one lower.
    painter->setBrush(QColor(0, 0, 0, 14));
    // Two shadow layers go down first. The wider one spreads half a pixel to each side and reaches
    // 2.5 pixels below. The other is the card shifted down by up to one pixel. The white card is
    // drawn last, on top of both.
    painter->drawRoundedRect(card.adjusted(-0.5, 1, 0.5, 2.5), cardRadius + 1, cardRadius + 1);
    painter->setBrush(QColor(0, 0, 0, 24));
    painter->drawRoundedRect(card.adjusted(0, 0.5, 0, 1), cardRadius, cardRadius);
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(card, cardRadius, cardRadius);
}

void NotificationRowDelegate::paintTexts(QPainter* painter, const QRect& textArea, const QString& title,
                                         const QString& date) const
{
    if (textArea.width() <= 0)
        return;
    const QFontMetrics subtitleMetrics(m_subtitleFont);
    const int titleTextHeight = titleHeight(title, textArea.width());
    const int subtitleHeight = date.isEmpty() ? 0 : subtitleMetrics.height() + dateGap;
    // Centres the title and date block in the card; when the row has the height sizeHint asked
    // for, the top offset is at least textPadding.
    const int top = textArea.top() + (textArea.height() - titleTextHeight - subtitleHeight) / 2;

    painter->setPen(theme::text());
    const QRect titleRect(textArea.left(), top, textArea.width(), titleTextHeight);
    WrappedText(title, m_titleFont, titleRect.width())
        .paint(*painter, titleRect, Qt::AlignLeft | Qt::AlignTop);
    if (date.isEmpty())
        return;

    // The date line starts dateGap below the title's last pixel row, since QRect::bottom is top +
    // height − 1.
    QRect dateRect(textArea.left(), titleRect.bottom() + dateGap, textArea.width(), subtitleMetrics.height());
    if (m_look == Look::Desktop) {
        const QRect icon(dateRect.left(), dateRect.center().y() - calendarSize / 2, calendarSize,
                         calendarSize);
        painter->drawPixmap(icon, m_calendar);
        // In the desktop look the date text starts calendarGap to the right of the icon, which
        // narrows dateRect.
        dateRect.setLeft(icon.right() + 1 + calendarGap);
    }
    painter->setFont(m_subtitleFont);
    painter->setPen(theme::grey());
    // The date is cut off on the right rather than wrapped, so it stays one line, as sizeHint
    // assumes.
    painter->drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter,
                      subtitleMetrics.elidedText(date, Qt::ElideRight, dateRect.width()));
}
