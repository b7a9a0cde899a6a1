/*
 * Static handlers for the phone home's controls. Each handler looks up its holders in the registry
 * when it is called, starts the loads it needs without waiting for them and then asks the
 * Navigator service to open a page by name. When no Navigator is registered the page stays closed,
 * but the loads have already started.
 */
#include "home_actions.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "courses/courses_details_proveder.h"
#include "courses/page_names.h"
#include "exams/page_names.h"
#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "platform/link_opener.h"
#include "shell/notifications_list_provider.h"
#include "shell/page_names.h"
#include "shell/pages/contact_card.h"
#include "shell/pages/course_offer.h"
#include "widgets/navigator.h"

namespace {

// Opens page with args through the registered Navigator. Without a Navigator it does nothing and
// reports no error.
void open(const QString& page, const QVariantMap& args = {})
{
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

} // namespace

void HomeActions::openNotifications()
{
    // The load starts before the page opens, so the page may first appear while the list is still
    // loading.
    holders().get<NotificationsListProvider>().loadNotificationsList();
    open(shell::pages::NotificationScreen);
}

void HomeActions::openLearn()
{
    auto& lectures = holders().get<LectureProveder>();
    lectures.loadLiveLecturesData();
    lectures.loadSubjectData();
    open(lectures::pages::LearnScreen);
}

void HomeActions::viewMoreLectures()
{
    auto& lectures = holders().get<LectureProveder>();
    lectures.loadSubjectData();
    lectures.loadLiveLecturesData();
    open(lectures::pages::LearnScreen);
}

void HomeActions::openTest()
{
    open(exams::pages::TestCategoryScreen);
}

void HomeActions::openAnalyse()
{
    open(exams::pages::AnalyzeScreen);
}

void HomeActions::openCourses()
{
    // The catalogue is loaded for the session's current exam category and then opened with default
    // catalogue arguments.
    holders().get<CoursesDetailsProveder>().loadCoursesDetails(session().examCategoryId);
    open(courses::pages::CoursesScreen, courses::pages::CatalogueArgs{}.toArgs());
}

void HomeActions::openCourse(const shell::Courses& course)
{
    // The details page receives the course's name and the offer as converted by
    // CourseOffer::toCourse.
    open(courses::pages::CourseDetails,
         courses::pages::CourseArgs{course.courseName, CourseOffer::toCourse(course)}.toArgs());
}

void HomeActions::callUs()
{
    // When no LinkOpener is registered the tap has no effect.
    if (LinkOpener* opener = holders().service<LinkOpener>())
        opener->launchURL(ContactCard::telephoneLink());
}
