/*
 * Builds the phone home's column once from a HomeModel, top to bottom in constructor order:
 * greeting, entry cards, the borrowed carousel, drill tiles, lectures, courses and call box, then
 * a stretch that keeps them at the top. Most blocks go through addPadded, which wraps a block in a
 * row with side margins and adds an optional gap after it. A section with nothing to show is
 * skipped whole and its pointers stay null: no banners, no lectures, or courses for a student with
 * purchases. After construction only applyWindowWidth changes sizes. The event filter keeps the
 * carousel sized to its box and turns a tap on it into opening the catalogue, and releaseCarousel
 * hands the carousel back before the column goes.
 */
#include "home_content.h"

#include "home_actions.h"
#include "home_call_box.h"
#include "home_course_row.h"
#include "home_entry_card.h"

#include "core/session.h"
#include "shell/pages/dashboard_actions.h"
#include "shell/pages/dashboard_drill_tiles.h"
#include "shell/pages/dashboard_lecture_row.h"
#include "widgets/background.h"
#include "widgets/carousel.h"
#include "widgets/elided_label.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The vertical gap after each major section.
constexpr int blockGap = 16;
// A press that moves less than this is a tap on the banner, not a drag of the carousel.
constexpr int tapSlop = 4;

// One entry card: its label, its picture's resource path and a plain function called on tap.
struct EntryCard {
    const char* label;
    const char* picture;
    void (*tap)();
};

// Cards appear left to right in the table's order.
constexpr EntryCard cardTable[] = {
    {"Learn", ":/assets/images/c5.png", HomeActions::openLearn},
    {"Test", ":/assets/images/c6.png", HomeActions::openTest},
    {"Analyse", ":/assets/images/c7.png", HomeActions::openAnalyse},
    {"Courses", ":/assets/images/c8.png", HomeActions::openCourses},
};

} // namespace

HomeContent::HomeContent(const shell::HomeModel& model, Carousel* carousel, QObject* joinContext,
                         QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_carousel(carousel)
{
    setObjectName(QStringLiteral("homeContent"));
    Background::fill(this);
    // Only a 12 px top margin is set here. Side margins come per row from addPadded, so full-width
    // blocks such as the entry cards and the carousel reach the edges.
    m_layout->setContentsMargins(0, 12, 0, 0);
    m_layout->setSpacing(0);

    addGreeting();
    addEntryCards();
    addCarousel(model);
    // The drills' length comes from the record through DashboardActions.
    m_drillTiles =
        new DashboardDrillTiles(DashboardActions::drillLength(model), DashboardDrillTiles::phoneLook(), this);
    m_drillTiles->speedMathTile()->setObjectName(QStringLiteral("speedMathTile"));
    m_drillTiles->vocabularyTile()->setObjectName(QStringLiteral("vocabularyTile"));
    addPadded(m_drillTiles, blockGap);
    addLectures(model, joinContext);
    addCourses(model);
    m_callBox = new HomeCallBox(this);
    // The call box gets 20 below it rather than blockGap, before the final stretch.
    addPadded(m_callBox, 20);
    m_layout->addStretch(1);
}

HomeContent::~HomeContent() = default;

void HomeContent::addPadded(QWidget* widget, int spaceAfter)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(sideMargin, 0, sideMargin, 0);
    row->addWidget(widget);
    m_layout->addLayout(row);
    // A spaceAfter of 0 or less adds no spacing at all.
    if (spaceAfter > 0)
        m_layout->addSpacing(spaceAfter);
}

void HomeContent::addGreeting()
{
    // A long name is cut with an ellipsis rather than widening the column past the screen.
    m_greeting = new ElidedLabel(QStringLiteral("Hi ") + session().userName + QStringLiteral(" !"), this);
    m_greeting->setFont(theme::font(18, QFont::Bold));
    m_greeting->setObjectName(QStringLiteral("greeting"));
    addPadded(m_greeting, 4);
    // Two spans; the blanks before the brand are kept as they stand.
    m_greetingLine = new QLabel(this);
    m_greetingLine->setObjectName(QStringLiteral("greetingLine"));
    m_greetingLine->setTextFormat(Qt::RichText);
    m_greetingLine->setFont(theme::font(14, QFont::Bold));
    m_greetingLine->setWordWrap(true);
    // The second span uses white-space:pre so its two leading blanks survive rich text. The
    // colours are inserted as theme colour names.
    m_greetingLine->setText(
        QStringLiteral("<span style=\"color:%1\">Let's get started for your exams with</span>"
                       "<span style=\"color:%2; white-space:pre\">  Quorvia</span>")
            .arg(theme::grey().name(), theme::defaultText().name()));
    addPadded(m_greetingLine, blockGap);
}

void HomeContent::addEntryCards()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("entryCards"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Spread over the width: equal space around every card.
    layout->addStretch(1);
    for (const EntryCard& entry : cardTable) {
        auto* card =
            new HomeEntryCard(QString::fromLatin1(entry.label), QString::fromLatin1(entry.picture), row);
        // The function pointer is copied into the lambda, so each card calls its own table entry.
        void (*tap)() = entry.tap;
        connect(card, &QAbstractButton::clicked, this, [tap] { tap(); });
        m_entryCards << card;
        layout->addWidget(card);
        // With four cards the row holds five equal stretches, one before each card and one after
        // the last.
        layout->addStretch(1);
    }
    // The stretches give the margins, so four cards still fit a narrow phone.
    m_layout->addWidget(row);
    m_layout->addSpacing(blockGap);
}

void HomeContent::addCarousel(const shell::HomeModel& model)
{
    // The section is skipped when there is no carousel, or the banner list is absent or empty. The
    // box then stays null and the carousel stays with its owner, hidden.
    if (!m_carousel || !model.banners || model.banners->isEmpty())
        return;
    m_carouselBox = new QWidget(this);
    m_carouselBox->setObjectName(QStringLiteral("carouselBox"));
    m_carouselBox->setFixedHeight(carouselHeight);
    // The box is watched for Resize so the carousel can be sized to it, and the carousel is
    // watched for presses.
    m_carouselBox->installEventFilter(this);
    // The carousel is not put into a layout; its geometry is set from the box's Resize in
    // eventFilter.
    m_carousel->setParent(m_carouselBox);
    m_carousel->installEventFilter(this);
    m_carousel->show();
    m_layout->addWidget(m_carouselBox);
    m_layout->addSpacing(blockGap);
}

QLabel* HomeContent::heading(const QString& text, const QString& name)
{
    QLabel* label = Labels::make(text, theme::font(18, QFont::Bold), this);
    label->setObjectName(name);
    return label;
}

QAbstractButton* HomeContent::viewMore(const QString& name)
{
    auto* button = new QPushButton(QStringLiteral("view more"), this);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(theme::font(18, QFont::Bold));
    // The arrow follows the text.
    button->setLayoutDirection(Qt::RightToLeft);
    button->setIcon(Icons::icon(QStringLiteral("arrow_drop_down"), 24, theme::text()));
    button->setIconSize({24, 24});
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1;"
                       " padding: 6px 10px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(theme::text().name(QColor::HexArgb), theme::textPressedWash().name(QColor::HexArgb)));
    return button;
}

void HomeContent::addLectures(const shell::HomeModel& model, QObject* joinContext)
{
    if (!model.lectures || model.lectures->isEmpty())
        return;
    addPadded(heading(QStringLiteral("Upcoming Lectures"), QStringLiteral("lecturesHeading")), 8);
    // The lecture rows come from DashboardLectureRow in the phone style, and joinContext is passed
    // through to them.
    m_lectureRows = DashboardLectureRow::rowsFor(model, joinContext, DashboardLectureRow::Style::Phone, this);
    for (DashboardLectureRow* row : m_lectureRows)
        addPadded(row);
    m_lecturesViewMore = viewMore(QStringLiteral("lecturesViewMore"));
    connect(m_lecturesViewMore, &QAbstractButton::clicked, this, [] { HomeActions::viewMoreLectures(); });
    m_layout->addWidget(m_lecturesViewMore, 0, Qt::AlignHCenter);
    m_layout->addSpacing(blockGap);
}

void HomeContent::addCourses(const shell::HomeModel& model)
{
    // Courses show only for a student without purchases who has at least one course offer.
    if (DashboardActions::hasPurchases(model) || !model.courses || model.courses->isEmpty())
        return;
    addPadded(heading(QStringLiteral("Courses"), QStringLiteral("coursesHeading")), 8);
    m_courseRows.reserve(model.courses->size());
    for (const shell::Courses& course : *model.courses) {
        auto* row = new HomeCourseRow(
            course, [course] { HomeActions::openCourse(course); }, this);
        m_courseRows << row;
        addPadded(row);
    }
    m_coursesViewMore = viewMore(QStringLiteral("coursesViewMore"));
    connect(m_coursesViewMore, &QAbstractButton::clicked, this, [] { HomeActions::openCourses(); });
    m_layout->addWidget(m_coursesViewMore, 0, Qt::AlignHCenter);
    m_layout->addSpacing(blockGap);
}

void HomeContent::applyWindowWidth(int width)
{
    // Example: a width of 360 gives course columns of lround(360 / 2.3) = lround(156.5) = 157 and
    // a picture of lround(360 / 3.5) = 103.
    const int column = int(std::lround(width / 2.3));
    for (HomeCourseRow* row : std::as_const(m_courseRows))
        row->setColumnWidth(column);
    m_callBox->setPictureWidth(int(std::lround(width / 3.5)));
}

void HomeContent::releaseCarousel(QWidget* owner)
{
    // Does nothing if the carousel was never placed in this column or has already been deleted.
    if (!m_carouselBox || !m_carousel)
        return;
    // The box's filter can stay; it is deleted with the column and no longer matches
    // m_carouselBox.
    m_carousel->removeEventFilter(this);
    m_carousel->hide();
    m_carousel->setParent(owner);
    // Clearing the box makes a second call do nothing and stops the Resize branch from touching
    // the carousel again.
    m_carouselBox = nullptr;
}

// The carousel fills its box; a tap on a banner (a press and release without a drag) opens the
// course catalogue.
bool HomeContent::eventFilter(QObject* watched, QEvent* event)
{
    // The carousel is a plain child, so it follows its box's size only through this Resize
    // handling.
    if (watched == m_carouselBox && event->type() == QEvent::Resize && m_carousel)
        m_carousel->setGeometry(m_carouselBox->rect());
    if (watched == m_carousel) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Only a left press arms a tap. The global x is recorded so that movement is measured
            // even if the carousel moves.
            m_carouselPressed = press->button() == Qt::LeftButton;
            m_pressX = int(press->globalPosition().x());
        } else if (event->type() == QEvent::MouseButtonRelease && m_carouselPressed) {
            const auto* release = static_cast<QMouseEvent*>(event);
            m_carouselPressed = false;
            // Example: a press at x 100 released at 103 moves 3, which is under 4, so it is a tap;
            // a release at 104 is not. A drag reported by the carousel also cancels the tap.
            const bool tap = !m_carousel->isDragging() &&
                             std::abs(int(release->globalPosition().x()) - m_pressX) < tapSlop;
            if (tap && release->button() == Qt::LeftButton)
                HomeActions::openCourses();
        }
    }
    // Events always pass on, so the carousel still receives the presses it needs for dragging.
    return QWidget::eventFilter(watched, event);
}
