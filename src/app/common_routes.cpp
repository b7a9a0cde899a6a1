#include "common_routes.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "courses/courses_details_proveder.h"
#include "drills/page_names.h"
#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/notifications_list_provider.h"
#include "widgets/navigator.h"

void CommonRoutes::reloadDashboard()
{
    holders().get<HomeScreenProvider>().loadHomeScreenDetails();
}

void CommonRoutes::reloadNotifications()
{
    holders().get<NotificationsListProvider>().loadNotificationsList();
}

namespace {

// The pages of an ended attempt: every exam page (they all show the one attempt) and the instruction
// page each stands on.
QList<Page*> endedExamPages(const Navigator& navigator)
{
    const QList<Page*> stack = navigator.pages();
    QList<Page*> ended;
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const QString name = stack.at(i)->pageName();
        if (name != exams::pages::StartExamScreen && name != exams::pages::QuestionsPage)
            continue;
        if (i > 0 && stack.at(i - 1)->pageName() == exams::pages::InstructionScreen)
            ended << stack.at(i - 1);
        ended << stack.at(i);
    }
    return ended;
}

} // namespace

void CommonRoutes::showScore(const exams::pages::ScoreArgs& args)
{
    if (Navigator* navigator = holders().service<Navigator>()) {
        const QList<Page*> ended = endedExamPages(*navigator);
        // Taken out only once the score page stands above them, so the list beneath never goes live
        // in between; a score page that did not open leaves the exam where it is.
        if (navigator->open(exams::pages::TestScoreScreen, args.toArgs()))
            for (Page* page : ended)
                navigator->remove(page);
    }
    // The test was started from a card of the latest test list (only a test card opens the
    // instructions), so that list is the one to load again; without one nothing was started from a list.
    if (holders().isCreated<AllTestListProveder>())
        holders().get<AllTestListProveder>().reloadAllTestList();
}

void CommonRoutes::showDrillResult(const drills::pages::DrillResultArgs& args)
{
    open(drills::pages::VocabularyScoreScreen, args.toArgs());
}

void CommonRoutes::open(const QString& page, const QVariantMap& args)
{
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

void CommonRoutes::restartAt(const QString& page)
{
    if (Navigator* navigator = holders().service<Navigator>()) {
        navigator->resetToBottom();
        navigator->open(page);
    }
}

void CommonRoutes::switchPane(const QString& screenName)
{
    holders().get<MenueProveder>().updateScreen(screenName);
}

void CommonRoutes::loadCourseCatalogue()
{
    holders().get<CoursesDetailsProveder>().loadCoursesDetails(session().examCategoryId);
}
