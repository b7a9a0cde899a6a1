/*
 * Builds the desktop course catalogue pane over the shared CoursesDetailsProveder. Each holder
 * change runs refresh, which makes a new card column for the current course list and swaps it in
 * for the previous one, so no card outlives a rebuild. A card's View Details opens the details
 * page with that course.
 */
#include "courses_list_screen.h"

#include "courses/course_texts.h"
#include "courses/courses_details_proveder.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "courses/pages/course_page_parts.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/labels.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Space between cards in the column; each card also adds cardMarginBelow under itself through its
// look.
constexpr int cardSpacing = 15;
constexpr int cardMarginBelow = 10;

} // namespace

CoursesListScreen::CoursesListScreen(QWidget* parent)
    : QWidget(parent)
    , m_holder(&holders().get<CoursesDetailsProveder>())
    , m_scroll(PageParts::scrollArea(Qt::white, this))
{
    Background::fill(this);
    m_scroll->setObjectName(QStringLiteral("coursesScroll"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(30, 15, 30, 15);
    column->setSpacing(0);
    PageParts::gap(column, 50);
    m_heading = Labels::make(QStringLiteral("Courses"), theme::font(25), theme::brand(), content);
    m_heading->setObjectName(QStringLiteral("heading"));
    column->addWidget(m_heading);
    PageParts::gap(column, 20);
    m_cardColumn = new QWidget(content);
    column->addWidget(m_cardColumn);
    column->addStretch(1);
    m_scroll->setWidget(content);

    PageParts::fillWithScroll(this, m_scroll);

    new HolderWatch(m_holder, this, [this] { refresh(); });
    // Fills the pane at once with whatever list the holder already has; later changes come through
    // the watch.
    refresh();
}

void CoursesListScreen::refresh()
{
    if (!m_holder)
        return;
    // The cards of the last list go with their column; a new column holds the list as it stands.
    QVBoxLayout* column = PageParts::listColumn({0, 0, 0, 0}, cardSpacing);
    QWidget* cards = column->parentWidget();
    // Cleared before filling, so cards() lists only the cards of the new column.
    m_cards.clear();
    for (const courses::CoursesListModel& course : m_holder->courses()) {
        CourseCard::Look look;
        look.spaceBelow = cardMarginBelow;
        auto* card =
            new CourseCard({course.courseName.value_or(QString()), course.subtitle,
                            CourseTexts::mediaUrl(course.image), CourseTexts::money(course.fullPrice)},
                           look, cards);
        // The course is captured by value, so the details page still gets its record after the
        // list is rebuilt.
        connect(card, &CourseCard::viewDetails, this, [course] {
            CoursePageParts::open(courses::pages::CoursesListDetails,
                                  courses::pages::CourseArgs{course.courseName, course}.toArgs());
        });
        column->addWidget(card);
        m_cards.append(card);
    }
    // replaceList returns the widget now in place, which the next refresh replaces in turn.
    m_cardColumn = PageParts::replaceList(m_cardColumn, cards);
}
