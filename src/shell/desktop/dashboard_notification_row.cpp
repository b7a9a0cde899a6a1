/*
 * Paints one notification row and answers the layout's height-for-width questions for it.
 * heightForWidth adds the wrapped message height, a small gap and one date line, takes the larger
 * of that and the bell, and pads top and bottom; the answer is cached for the last width asked.
 * paintEvent uses the same constants and the same messageHeight, so the painted text fits the
 * height the layout gave the row.
 */
#include "dashboard_notification_row.h"

#include "widgets/icons.h"
#include "widgets/theme.h"
#include "widgets/wrapped_text.h"

#include <QPainter>

namespace {

constexpr int paddingX = 12;
constexpr int paddingY = 8;
constexpr int bellSize = 24;
constexpr int bellGap = 12;
constexpr int calendarSize = 13;
constexpr int calendarGap = 5;
constexpr int dateGap = 3;
// The text column starts after the left padding, the bell and its gap: 12 + 24 + 12 = 48.
constexpr int textStart = paddingX + bellSize + bellGap;

const QFont& messageFont()
{
    // A function-local static, built on first use and then reused by every row.
    static const QFont font = theme::font(14, QFont::Medium);
    return font;
}

const QFont& dateFont()
{
    static const QFont font = theme::font(12);
    return font;
}

} // namespace

DashboardNotificationRow::DashboardNotificationRow(QString message, QString date, QWidget* parent)
    : QWidget(parent)
    , m_message(std::move(message))
    , m_date(std::move(date))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int DashboardNotificationRow::messageHeight(int textWidth) const
{
    const QFontMetrics metrics(messageFont());
    // An empty message, or a width with no room for text, still reserves one line, so the date
    // keeps its place below it.
    if (m_message.isEmpty() || textWidth <= 0)
        return metrics.height();
    return WrappedText(m_message, messageFont(), textWidth).height();
}

int DashboardNotificationRow::heightForWidth(int width) const
{
    // Only the last width is remembered, and the cache starts at width -1 so the first question
    // computes; message and date never change after construction, so a cached height stays valid.
    if (m_heightCache.width() == width)
        return m_heightCache.height();
    // Example: a width of 400 leaves 400 - 48 - 12 = 340 for the text, and the text height is the
    // message wrapped at 340, plus 3, plus one date line.
    const int text =
        messageHeight(width - textStart - paddingX) + dateGap + QFontMetrics(dateFont()).height();
    // Short text still gets the bell's 24 pixels, and both paddings of 8 are added, so a row is at
    // least 40 high.
    const int height = qMax(bellSize, text) + 2 * paddingY;
    m_heightCache = QSize(width, height);
    return height;
}

QSize DashboardNotificationRow::sizeHint() const
{
    // The hint's width has a floor of 200 for a row that has not been laid out wide yet.
    const int width = qMax(200, this->width());
    return {width, heightForWidth(width)};
}

void DashboardNotificationRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int textWidth = width() - textStart - paddingX;
    const int messageTop = paddingY;
    const QPixmap bell = Icons::pixmap(QStringLiteral("notifications_none"), bellSize, theme::grey());
    painter.drawPixmap(paddingX, paddingY, bell);

    painter.setPen(theme::text());
    // The same messageHeight as heightForWidth is used, so the date sits right below the message
    // as it was measured.
    const QRect messageRect(textStart, messageTop, textWidth, messageHeight(textWidth));
    WrappedText(m_message, messageFont(), textWidth)
        .paint(painter, messageRect, Qt::AlignLeft | Qt::AlignTop);

    const QFontMetrics dateMetrics(dateFont());
    // QRect::bottom() is top + height - 1, hence the + 1 before the gap.
    const QRect dateLine(textStart, messageRect.bottom() + 1 + dateGap, textWidth, dateMetrics.height());
    const QPixmap calendar = Icons::pixmap(QStringLiteral("calendar_today"), calendarSize, theme::grey());
    // The calendar icon is centred vertically on the date line.
    painter.drawPixmap(dateLine.left(), dateLine.center().y() - calendarSize / 2, calendar);
    painter.setFont(dateFont());
    painter.setPen(theme::grey());
    const QRect dateRect = dateLine.adjusted(calendarSize + calendarGap, 0, 0, 0);
    // Unlike the message, which wraps, the date is cut with an ellipsis at the right when it does
    // not fit beside the icon.
    painter.drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter,
                     dateMetrics.elidedText(m_date, Qt::ElideRight, dateRect.width()));
}
