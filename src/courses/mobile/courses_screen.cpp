/*
 * Shows the course holder's catalogue as cards under a titled bar, building a fresh list column on
 * construction and on each holder notification and handing it to the scroll area. m_cards is
 * emptied at the start of each rebuild, so it lists only the cards of the column now shown.
 */
#include "courses_screen.h"

#include "courses/course_texts.h"
#include "courses/courses_details_proveder.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "courses/pages/course_page_parts.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

CoursesScreen::CoursesScreen(const QString& title, QWidget* parent)
    : Page(parent)
    , m_holder(&holders().get<CoursesDetailsProveder>())
{
    PageAppBar* bar = CoursePageParts::titledPage(title + QStringLiteral(" Courses"), this);
    m_back = bar->backButton();
    m_title = bar->title();
    m_scroll = PageParts::scrollArea(theme::warmBackground(), this);
    m_scroll->setObjectName(QStringLiteral("coursesScroll"));

    PageParts::stackBarOverScroll(this, bar, m_scroll);

    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
}

QAbstractButton* CoursesScreen::backControl() const
{
    return m_back;
}

void CoursesScreen::refresh()
{
    // A holder already destroyed leaves the current list as it is.
    if (!m_holder)
        return;
    QVBoxLayout* column = PageParts::listColumn({8, 8, 8, 8}, 0);
    QWidget* list = column->parentWidget();
    m_cards.clear();
    for (const courses::CoursesListModel& course : m_holder->courses()) {
        CourseCard::Look look;
        look.picture = {125, 115};
        look.nameGap = 5;
        look.priceGap = 5;
        look.action = CourseCard::Action::Arrow;
        // The card's column takes 1/2.3 of the window width, about 43 %.
        look.columnOfWindow = 1 / 2.3;
        look.wrapName = true;
        auto* card =
            new CourseCard({course.courseName.value_or(QString()), course.subtitle,
                            CourseTexts::mediaUrl(course.image), CourseTexts::money(course.fullPrice)},
                           look, list);
        // Each card's lambda holds its own copy of the course record, so the details page opens
        // with that record even after the catalogue is rebuilt.
        connect(card, &CourseCard::tapped, this, [course] {
            CoursePageParts::open(courses::pages::CourseDetails,
                                  courses::pages::CourseArgs{course.courseName, course}.toArgs());
        });
        column->addWidget(card);
        m_cards.append(card);
    }
    column->addStretch(1);
    m_scroll->setWidget(list); // the previous list goes
}
