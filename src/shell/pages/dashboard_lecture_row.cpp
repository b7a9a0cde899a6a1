/*
 * Draws one lecture row whose height follows its width. The width minus the padding, gap and
 * button gives the text column, the title is wrapped to at most two lines within it, and that
 * fixes the height. heightForWidth keeps the answer for the last width it was asked about.
 * resizeEvent centres the button in the box above spaceBelow, and paintEvent draws the frame,
 * title, calendar and time using the same text width. rowsFor builds one row per lecture of a home
 * reply.
 */
#include "dashboard_lecture_row.h"

#include "core/date_formats.h"
#include "shell/pages/dashboard_actions.h"
#include "widgets/card_frame.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/icons.h"
#include "widgets/theme.h"
#include "widgets/wrapped_text.h"

#include <QPainter>
#include <QPointer>

namespace {

constexpr int padding = 12;
constexpr int buttonGap = 16;
constexpr int lineGap = 6;
constexpr int calendarSize = 16;
constexpr int phoneCalendarSize = 15;
constexpr int calendarGap = 6;
// A longer title is cut, its second line ending with an ellipsis.
constexpr int titleLineLimit = 2;

const QFont& titleFont()
{
    static const QFont font = theme::font(16, QFont::Bold);
    return font;
}

const QFont& whenFont()
{
    static const QFont font = theme::font(14);
    return font;
}

} // namespace

DashboardLectureRow::DashboardLectureRow(const shell::Lectures& lecture, std::function<void()> onJoin,
                                         QWidget* parent)
    : DashboardLectureRow(lecture, std::move(onJoin), Style::Desktop, parent)
{}

DashboardLectureRow::DashboardLectureRow(const shell::Lectures& lecture, std::function<void()> onJoin,
                                         Style style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
    , m_title(lecture.title.value_or(QString()))
    , m_when(DateFormats::lectureWhen(lecture.createdAt, lecture.startTime))
    , m_join(new ElevatedButtonWidget(QStringLiteral("Join"), std::move(onJoin), this))
{
    setObjectName(QStringLiteral("dashboardLectureRow"));
    // A fixed vertical policy with height-for-width makes the layout ask heightForWidth instead of
    // stretching the row.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<DashboardLectureRow*> DashboardLectureRow::rowsFor(const shell::HomeModel& model, QObject* joinContext,
                                                         Style style, QWidget* parent)
{
    QList<DashboardLectureRow*> rows;
    if (!model.lectures)
        return rows;
    const std::optional<int> access = model.access;
    // The join context is guarded, so a context destroyed before the tap is passed as null rather
    // than as a dangling pointer. Each lambda keeps its own copy of the lecture.
    const QPointer<QObject> context(joinContext);
    rows.reserve(model.lectures->size());
    for (const shell::Lectures& lecture : *model.lectures)
        rows << new DashboardLectureRow(
            lecture,
            [lecture, access, context] { DashboardActions::joinLecture(lecture, access, context.data()); },
            style, parent);
    return rows;
}

int DashboardLectureRow::textWidth(int width) const
{
    // For example, a width of 400 with an 80-wide button gives 400 - 24 - 16 - 80 = 280. Very
    // narrow rows still get 40.
    return qMax(40, width - 2 * padding - buttonGap - m_join->sizeHint().width());
}

WrappedText DashboardLectureRow::titleLines(int textWidth) const
{
    return WrappedText(m_title, titleFont(), textWidth, titleLineLimit);
}

int DashboardLectureRow::titleHeight(int textWidth) const
{
    // An empty title still reserves one line of height, so every row keeps the same layout.
    if (m_title.isEmpty())
        return QFontMetrics(titleFont()).height();
    return titleLines(textWidth).height();
}

QString DashboardLectureRow::shownTitle() const
{
    return titleLines(textWidth(width())).shown();
}

int DashboardLectureRow::heightForWidth(int width) const
{
    // Only the last width is remembered, so asking again for the same width skips the wrapping.
    // The cache is mutable because this method is const.
    if (m_heightCache.width() == width)
        return m_heightCache.height();
    // For example, a two-line title of 40 plus 6 plus max(16, a 18-high time line) gives 64. With
    // a 36-high button that is max(64, 36) + 24 + 10 = 98.
    const int text =
        titleHeight(textWidth(width)) + lineGap + qMax(calendarSize, QFontMetrics(whenFont()).height());
    const int height = qMax(text, m_join->sizeHint().height()) + 2 * padding + spaceBelow;
    m_heightCache = QSize(width, height);
    return height;
}

QSize DashboardLectureRow::sizeHint() const
{
    // A row not yet laid out has width 0, so it is sized as if 300 wide.
    const int width = qMax(300, this->width());
    return {width, heightForWidth(width)};
}

void DashboardLectureRow::resizeEvent(QResizeEvent*)
{
    const QSize button = m_join->sizeHint();
    // The button is centred in the framed box only, leaving the gap below out of the calculation.
    const int boxHeight = height() - spaceBelow;
    m_join->setGeometry(width() - padding - button.width(), (boxHeight - button.height()) / 2, button.width(),
                        button.height());
}

void DashboardLectureRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_style == Style::Phone) {
        const int inset = CardFrame::shadowSpace;
        // On the phone the card is inset by the shadow space on every side so that its shadow
        // stays inside the widget.
        CardFrame::paint(painter,
                         QRectF(inset, inset, width() - 2 * inset, height() - spaceBelow - 2 * inset),
                         theme::radius::card, 1);
    } else {
        painter.setPen(QPen(theme::divider(), 1));
        painter.setBrush(Qt::white);
        // The half-pixel offsets put the one-pixel border on pixel centres so it stays crisp.
        painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - spaceBelow - 1), 2, 2);
    }

    const int text = textWidth(width());
    const QRect titleRect(padding, padding, text, titleHeight(text));
    painter.setPen(theme::text());
    titleLines(text).paint(painter, titleRect, Qt::AlignLeft | Qt::AlignTop);

    const QFontMetrics metrics(whenFont());
    // QRect::bottom() is top + height - 1, so the + 1 restores the title's true end before the
    // gap.
    const QRect line(padding, titleRect.bottom() + 1 + lineGap, text, qMax(calendarSize, metrics.height()));
    // The phone draws a 15-pixel calendar, while the line height is still based on 16.
    const int calendar = m_style == Style::Phone ? phoneCalendarSize : calendarSize;
    painter.drawPixmap(line.left(), line.center().y() - calendar / 2 + 1,
                       Icons::pixmap(QStringLiteral("calendar_today"), calendar, theme::darkGrey()));
    painter.setFont(whenFont());
    painter.setPen(m_style == Style::Phone ? theme::grey() : theme::darkGrey());
    // The time starts after the calendar and its gap, and is cut with an ellipsis at the text
    // column's edge.
    const QRect whenRect = line.adjusted(calendar + calendarGap, 0, 0, 0);
    painter.drawText(whenRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(m_when, Qt::ElideRight, whenRect.width()));
}
