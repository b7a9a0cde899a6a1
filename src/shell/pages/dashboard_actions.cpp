/*
 * Carries out what the dashboard's controls ask for, as static functions with no state of their
 * own. Navigation and preferences are looked up with service<T>(), and a missing service makes the
 * action do nothing or read zero. The providers are fetched with get<T>() and told to load. The
 * drill starts read the stored score only to log it, then ask the drill's provider for its score
 * check with the given length.
 */
#include "dashboard_actions.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/preferences.h"
#include "core/session.h"
#include "courses/courses_details_proveder.h"
#include "courses/page_names.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "shell/menue_proveder.h"
#include "shell/page_names.h"
#include "shell/pages/course_offer.h"
#include "widgets/navigator.h"

#include <QPointer>

namespace {

struct StoredScore {
    int score = 0;
    int total = 0;
};

// The drill's last score as the drill pages stored it; both 0 when no score is stored.
StoredScore storedScore(const QString& scoreKey, const QString& totalKey)
{
    StoredScore stored;
    const Preferences* preferences = holders().service<Preferences>();
    // The total is read only when the score key exists. A missing total alone still reads as 0
    // through value_or.
    if (preferences && preferences->contains(scoreKey)) {
        stored.score = preferences->intValue(scoreKey).value_or(0);
        stored.total = preferences->intValue(totalKey).value_or(0);
    }
    return stored;
}

void open(const QString& page, const QVariantMap& args = {})
{
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

} // namespace

bool DashboardActions::hasPurchases(const shell::HomeModel& model)
{
    // Both a missing purchase list and an empty one count as no purchases.
    return model.purchase && !model.purchase->isEmpty();
}

int DashboardActions::drillLength(const shell::HomeModel& model)
{
    return hasPurchases(model) ? 6 : 2;
}

void DashboardActions::startSpeedMath(int drillLength)
{
    const StoredScore stored = storedScore(QStringLiteral("speed_score"), QStringLiteral("speed_total"));
    log(QStringLiteral("speed_score: ") + QString::number(stored.score));
    holders().get<SpeedMathTestProvider>().loadSpeedmathScore(drillLength);
}

void DashboardActions::startVocabulary(int drillLength)
{
    const StoredScore stored =
        storedScore(QStringLiteral("vocabulary_score"), QStringLiteral("vocabulary_total"));
    log(QStringLiteral("vocabulary_score: ") + QString::number(stored.score));
    log(QStringLiteral("Total: ") + QString::number(stored.total));
    log(QStringLiteral("TestCount: ") + QString::number(drillLength));
    holders().get<VocabularyTestProvider>().loadVocabularyScore(drillLength);
}

void DashboardActions::openAllNotifications()
{
    open(lectures::pages::NewCheck);
}

void DashboardActions::viewMoreLectures()
{
    holders().get<MenueProveder>().updateScreen(shell::screens::Learn);
    auto& lectures = holders().get<LectureProveder>();
    lectures.loadSubjectData();
    lectures.loadLiveLecturesData();
}

void DashboardActions::viewMoreCourses()
{
    holders().get<MenueProveder>().updateScreen(shell::screens::CourseList);
    holders().get<CoursesDetailsProveder>().loadCoursesDetails(session().examCategoryId);
}

void DashboardActions::joinLecture(const shell::Lectures& lecture, std::optional<int> access, QObject* page)
{
    // Comparing a std::optional with 1 counts an empty access as unequal, so a reply without
    // access is refused just as access 0 or 2 is.
    if (access != 1) {
        Messages::post(QString::fromLatin1(joinRefusal));
        return;
    }
    // A lecture without an id is joined as 0, and one without a URL with an empty string. The page
    // is passed as a QPointer, which becomes null if the page is destroyed.
    holders().get<LectureProveder>().joinLectures(lecture.id.value_or(0), QPointer<QObject>(page),
                                                  lecture.url.value_or(QString()));
}

void DashboardActions::viewDetails(const shell::Courses& course)
{
    // The course name and the converted record are packed into the argument map the navigator
    // passes to the details page.
    open(courses::pages::CoursesListDetails,
         courses::pages::CourseArgs{course.courseName, CourseOffer::toCourse(course)}.toArgs());
}
