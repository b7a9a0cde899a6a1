/*
 * Builds the dashboard column once from a home record and afterwards only resizes it. The outer
 * layout holds spacers, the carousel box and a main column; that column holds a flow row (drill
 * block and notification card), then the optional lecture section and the optional course offers.
 * Each spacer starts at zero height, and a pointer for a section that was not built stays null.
 * applyMetrics later writes the window-derived sizes into the spacers, margins and flow widths.
 * placeCarousel runs from applyMetrics and on every resize of the carousel box; it centres the
 * carousel in its box and insets each slide vertically.
 */
#include "dashboard_content.h"

#include "dashboard_notification_card.h"
#include "shell/pages/dashboard_actions.h"
#include "shell/pages/dashboard_drill_tiles.h"
#include "shell/pages/dashboard_lecture_row.h"

#include "core/session.h"
#include "courses/course_texts.h"
#include "courses/pages/course_card.h"
#include "widgets/background.h"
#include "widgets/carousel.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/flow_layout.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int slideBorder = 2;
constexpr qreal slideRadius = 7;
// The space between the Daily Test block and the notification card when they stand one under the other.
constexpr int rowSpacing = 20;
static_assert(FlowLayout::FullWidth == -1, "the metrics give -1 for a block as wide as the column");

// The button is reparented into the heading row. The title takes all the spare width, so the
// button sits at the right edge, with 12 px below the row.
QWidget* sectionHeading(const QString& title, ElevatedButtonWidget* button, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* label = new QLabel(title, row);
    label->setFont(theme::font(25, QFont::Medium));
    button->setParent(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(label, 1);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    return row;
}

// The picture URL is the session's media base, a slash and the banner path; a banner without a
// path still gets the base with a trailing slash.
RemoteImage* bannerSlide(const shell::Banners& banner)
{
    auto* slide = new RemoteImage(
        QUrl(session().mediaBaseUrl + QLatin1Char('/') + banner.bannerImage.value_or(QString())));
    slide->setFit(RemoteImage::Fit::Cover);
    slide->setCornerRadius(slideRadius);
    slide->setBorder(slideBorder, Qt::white);
    return slide;
}

// A course offer of the dashboard: the course card with a 100 x 100 picture cropped to its box, more
// room around it, and "View Details" beside the full price.
CourseCard* courseOffer(const shell::Courses& course, QWidget* parent)
{
    CourseCard::Look look;
    look.pictureFit = RemoteImage::Fit::Cover;
    look.padding = 12;
    look.pictureGap = 16;
    look.buttonPadding = {12, 6};
    return new CourseCard({course.courseName.value_or(QString()), course.subtitle,
                           CourseTexts::mediaUrl(course.image), CourseTexts::money(course.fullPrice)},
                          look, parent);
}

} // namespace

DashboardContent::DashboardContent(const shell::HomeModel& model, QObject* joinContext, QWidget* parent)
    : QWidget(parent)
{
    Background::fill(this);

    // With spacing 0, the only vertical space between parts comes from the spacers that
    // applyMetrics sizes. The final stretch keeps everything at the top when the content is
    // shorter than the viewport.
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_topGap = addGap(m_layout);
    m_secondTopGap = addGap(m_layout);
    buildCarousel(model);
    m_layout->addWidget(m_carouselBox);
    m_afterCarouselGap = addGap(m_layout);
    m_layout->addWidget(buildMainColumn(model, joinContext));
    m_layout->addStretch(1);
}

// Spacers start 0 high with a fixed vertical policy. They take exactly the height applyMetrics
// gives them and never absorb stretch.
QSpacerItem* DashboardContent::addGap(QVBoxLayout* layout)
{
    auto* gap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gap);
    return gap;
}

void DashboardContent::buildCarousel(const shell::HomeModel& model)
{
    m_carouselBox = new QWidget(this);
    m_carouselBox->setObjectName(QStringLiteral("carouselBox"));
    // The filter reruns placeCarousel on each resize of the box, because the carousel's width and
    // position depend on the box's width.
    m_carouselBox->installEventFilter(this);
    m_carousel = new Carousel(m_carouselBox);
    // The carousel sits in the box without a layout and is placed only by placeCarousel. A record
    // without banners gives an empty carousel.
    for (const shell::Banners& banner : model.banners.value_or(QList<shell::Banners>()))
        m_carousel->addSlide(bannerSlide(banner));
}

QWidget* DashboardContent::buildMainColumn(const shell::HomeModel& model, QObject* joinContext)
{
    auto* column = new QWidget(this);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(DashboardMetrics::columnMargin, 0, DashboardMetrics::columnMargin, 0);
    m_column->setSpacing(0);
    m_beforeRowGap = addGap(m_column);

    auto* row = new QWidget(column);
    row->setObjectName(QStringLiteral("dailyTestAndNotifications"));
    // Flow item 0 is the drill block and item 1 the notification card; applyMetrics sets their
    // widths by these indices, so this order must stay. Both start full width, one under the
    // other, rowSpacing apart.
    m_wrap = new FlowLayout(row);
    m_wrap->setRunSpacing(rowSpacing);
    m_drillTiles = new DashboardDrillTiles(DashboardActions::drillLength(model), row);
    m_notificationCard =
        new DashboardNotificationCard(model.notifications.value_or(QList<shell::Notifications>()), row);
    m_wrap->addWidget(m_drillTiles, FlowLayout::FullWidth);
    m_wrap->addWidget(m_notificationCard, FlowLayout::FullWidth);
    m_column->addWidget(row);

    addLectures(m_column, model, joinContext);
    m_afterLecturesGap = addGap(m_column);
    addCourses(m_column, model);
    m_finalGap = addGap(m_column);
    return column;
}

void DashboardContent::addLectures(QVBoxLayout* layout, const shell::HomeModel& model, QObject* joinContext)
{
    // A missing or empty lecture list adds nothing, not even its gap. m_beforeLecturesGap then
    // stays null and applyMetrics skips it.
    if (!model.lectures || model.lectures->isEmpty())
        return;
    m_beforeLecturesGap = addGap(layout);
    m_lecturesViewMore =
        new ElevatedButtonWidget(QStringLiteral("View More"), [] { DashboardActions::viewMoreLectures(); });
    layout->addWidget(sectionHeading(QStringLiteral("Upcoming Lectures"), m_lecturesViewMore, this));
    m_lectureRows =
        DashboardLectureRow::rowsFor(model, joinContext, DashboardLectureRow::Style::Desktop, this);
    for (DashboardLectureRow* row : m_lectureRows)
        layout->addWidget(row);
}

void DashboardContent::addCourses(QVBoxLayout* layout, const shell::HomeModel& model)
{
    // Skipped when the student has purchases or the record has no course list. A present but empty
    // list still gets its heading, with no cards below.
    if (DashboardActions::hasPurchases(model) || !model.courses)
        return;
    m_coursesViewMore =
        new ElevatedButtonWidget(QStringLiteral("View More"), [] { DashboardActions::viewMoreCourses(); });
    layout->addWidget(sectionHeading(QStringLiteral("Popular Course"), m_coursesViewMore, this));
    m_courseCards.reserve(model.courses->size());
    for (const shell::Courses& course : *model.courses) {
        CourseCard* card = courseOffer(course, this);
        // The lambda holds its own copy of the course record, so each card opens the details of
        // its own course.
        connect(card, &CourseCard::viewDetails, this, [course] { DashboardActions::viewDetails(course); });
        m_courseCards << card;
        layout->addWidget(card);
    }
}

void DashboardContent::applyMetrics(const DashboardMetrics& metrics)
{
    // Returns early only when the metrics are unchanged and the box already has the carousel's
    // height; a box whose height differs forces a full reapply.
    if (metrics == m_metrics && m_carouselBox->height() == metrics.carousel.height())
        return;
    m_metrics = metrics;
    m_layout->setContentsMargins(metrics.sideMargin, 0, metrics.sideMargin, 0);
    // A gap that was never created, such as the lecture gap without lectures, is null and is
    // skipped.
    const auto setGap = [](QSpacerItem* gap, int height) {
        if (gap)
            gap->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    };
    setGap(m_topGap, metrics.topGap);
    setGap(m_secondTopGap, metrics.secondTopGap);
    setGap(m_afterCarouselGap, metrics.afterCarouselGap);
    setGap(m_beforeRowGap, metrics.sectionGap);
    setGap(m_beforeLecturesGap, metrics.sectionGap);
    setGap(m_afterLecturesGap, metrics.sectionGap);
    setGap(m_finalGap, metrics.finalGap);
    m_carouselBox->setFixedHeight(metrics.carousel.height());
    // A width of -1 makes the item as wide as the column, so the two blocks stack; a positive
    // width lets them stand side by side.
    m_wrap->setItemWidth(0, metrics.dailyTestWidth);
    m_wrap->setItemWidth(1, metrics.notificationWidth);
    // Both layouts are invalidated because changing a spacer's size after it was added does not by
    // itself make the layout recompute.
    m_column->invalidate();
    m_layout->invalidate();
    // placeCarousel reads m_metrics, so it runs here even when the box keeps its size and sends no
    // resize event.
    placeCarousel();
}

// The carousel is 0.8 W wide (never wider than the column), centred; each slide's picture box is 0.3 H
// high, centred in the carousel's 0.35 H.
void DashboardContent::placeCarousel()
{
    // Example: W 1000 and H 800 give a carousel of 800 x 280 and slides of 240. In a box 900 wide,
    // the carousel stands at x 50, and each slide gets 20 above and 20 below its picture.
    const int width = qMin(m_metrics.carousel.width(), m_carouselBox->width());
    const int height = m_metrics.carousel.height();
    m_carousel->setGeometry((m_carouselBox->width() - width) / 2, 0, width, height);
    const int inset = qMax(0, (height - m_metrics.slideHeight) / 2);
    for (int i = 0; i < m_carousel->count(); ++i) {
        if (QWidget* slide = m_carousel->slide(i))
            slide->setContentsMargins(0, inset, 0, height - m_metrics.slideHeight - inset);
    }
}

bool DashboardContent::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the carousel box are acted on, and every event is still passed on.
    if (watched == m_carouselBox && event->type() == QEvent::Resize)
        placeCarousel();
    return QWidget::eventFilter(watched, event);
}
