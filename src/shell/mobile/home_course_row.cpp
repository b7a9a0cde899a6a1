/*
 * A tappable course card that lays itself out by hand. geometryFor derives every rect from a
 * width, and heightForWidth, resizeEvent and paintEvent all call it, so the reported height, the
 * child positions and the painting agree. The picture is a child RemoteImage, while the name,
 * price, card and arrow are painted directly. The subtitle's HtmlView is created by a queued call
 * after the first paint, and creating it can change the row's height. A left press darkens the
 * card, and a left release inside the row calls the open callback.
 */
#include "home_course_row.h"

#include "courses/course_texts.h"
#include "courses/pages/course_card.h"

#include "widgets/card_frame.h"
#include "widgets/html_view.h"
#include "widgets/icons.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int padding = 8;
constexpr int pictureGap = 12;
constexpr int lineGap = 4;
constexpr int arrowSize = 20;

} // namespace

// A course without a name gives an empty string. The picture widget is parented to the row, so it
// is destroyed with it.
HomeCourseRow::HomeCourseRow(const shell::Courses& course, std::function<void()> onOpen, QWidget* parent)
    : QWidget(parent)
    , m_name(course.courseName.value_or(QString()))
    , m_price(CourseTexts::money(course.fullPrice))
    , m_subtitleHtml(course.subtitle)
    , m_onOpen(std::move(onOpen))
    , m_picture(new RemoteImage(CourseTexts::mediaUrl(course.image), this))
{
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A fixed vertical policy combined with height-for-width makes the layout ask heightForWidth
    // for the height at each width, instead of stretching the row.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_picture->setCornerRadius(theme::radius::tile);
    m_picture->setPlaceholderColor(theme::outline());
    m_picture->setFit(RemoteImage::Fit::Fill);
    // Clicks on the picture fall through to the row, so the picture is part of the tap target.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HomeCourseRow::setColumnWidth(int width)
{
    if (width == m_columnWidth)
        return;
    m_columnWidth = width;
    updateGeometry();
    // No real resize happens when only the column width changes, so the resize handler is called
    // directly to move the picture and subtitle to their new rects; the handler never reads its
    // argument.
    resizeEvent(nullptr);
    update();
}

HomeCourseRow::Geometry HomeCourseRow::geometryFor(int width) const
{
    Geometry g;
    const int inset = CardFrame::shadowSpace;
    const int left = inset + padding + pictureWidth + pictureGap;
    const int arrowLeft = width - inset - padding - arrowSize;
    // The text column is the chosen column width, cut short so it ends 4 px before the arrow, and
    // never narrower than 40. For a 400 px row, left is shadowSpace + 145 and arrowLeft is 372 -
    // shadowSpace, so the room is 223 - 2 * shadowSpace.
    const int textWidth = qMax(40, qMin(m_columnWidth, arrowLeft - 4 - left));
    const QFontMetrics bold(CourseCard::lineFont());
    int y = inset + padding;
    g.name = QRect(left, y, textWidth, CourseCard::wrappedHeight(m_name, textWidth));
    y = g.name.bottom() + 1 + lineGap;
    // Room for the subtitle is kept whenever subtitle HTML exists, even before its view has been
    // created.
    if (m_subtitleHtml) {
        g.subtitle = QRect(left, y, textWidth, CourseCard::subtitleHeight(m_subtitle, textWidth));
        y = g.subtitle.bottom() + 1 + lineGap;
    }
    g.price = QRect(left, y, textWidth, bold.height());
    // The card is as tall as the taller of the text column and the picture, so a short text still
    // leaves room for the 115 px picture.
    const int contentBottom = qMax(g.price.bottom() + 1, inset + padding + pictureHeight);
    // Starting at inset, the card ends padding below the content, and shadowSpace is left on every
    // side for the frame's shadow.
    g.card = QRect(inset, inset, width - 2 * inset, contentBottom + padding - inset);
    g.picture = QRect(inset + padding, g.card.top() + (g.card.height() - pictureHeight) / 2, pictureWidth,
                      pictureHeight);
    g.arrow = QRect(arrowLeft, g.card.center().y() - arrowSize / 2, arrowSize, arrowSize);
    return g;
}

HtmlView* HomeCourseRow::ensureSubtitle()
{
    // Returns the existing view, or null when the course has no subtitle, so the view is built at
    // most once.
    if (m_subtitle || !m_subtitleHtml)
        return m_subtitle;
    m_subtitle = CourseCard::makeSubtitle(*m_subtitleHtml, this);
    m_subtitle->setObjectName(QStringLiteral("courseSubtitle"));
    m_subtitle->setGeometry(geometryFor(width()).subtitle);
    m_subtitle->show();
    // The subtitle's height enters geometryFor only once the view exists, so the layout must ask
    // for the row's height again.
    updateGeometry();
    return m_subtitle;
}

int HomeCourseRow::heightForWidth(int width) const
{
    // The full height is the card, then the shadow room under it, then the 10 px gap before the
    // next row.
    return geometryFor(width).card.bottom() + 1 + CardFrame::shadowSpace + spaceBelow;
}

QSize HomeCourseRow::sizeHint() const
{
    // Before the row has been laid out, or when it is narrower than 320, its hint is computed at
    // 320 px.
    const int width = qMax(320, this->width());
    return {width, heightForWidth(width)};
}

void HomeCourseRow::resizeEvent(QResizeEvent*)
{
    const Geometry g = geometryFor(width());
    m_picture->setGeometry(g.picture);
    if (m_subtitle)
        m_subtitle->setGeometry(g.subtitle);
}

void HomeCourseRow::paintEvent(QPaintEvent*)
{
    // The subtitle's rich text is laid out once the row is first seen, not for rows scrolled away.
    if (m_subtitleHtml && !m_subtitle && !m_subtitleAsked) {
        // The flag is set before queueing, so paints that arrive before the queued call runs do
        // not queue it twice. Queueing keeps the child's creation and the geometry change out of
        // paintEvent.
        m_subtitleAsked = true;
        QMetaObject::invokeMethod(
            this, [this] { ensureSubtitle(); }, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Geometry g = geometryFor(width());
    CardFrame::paint(painter, g.card, theme::radius::card, 1);
    if (m_pressed) {
        painter.setPen(Qt::NoPen);
        // A 12-alpha black wash over the card shows the pressed state.
        painter.setBrush(QColor(0, 0, 0, 12));
        painter.drawRoundedRect(g.card, theme::radius::card, theme::radius::card);
    }
    CourseCard::paintWrapped(painter, g.name, m_name);
    CourseCard::paintLine(painter, g.price, m_price);
    painter.drawPixmap(g.arrow.topLeft(),
                       Icons::pixmap(QStringLiteral("arrow_forward"), arrowSize, theme::text()));
}

void HomeCourseRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    update();
}

void HomeCourseRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only when the left press started on this row.
    if (!m_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    update();
    // The press state is cleared in any case. The callback runs only when the release is inside
    // the row, so dragging off the row cancels the tap.
    if (rect().contains(event->position().toPoint()) && m_onOpen)
        m_onOpen();
}
