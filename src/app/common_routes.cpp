#include "common_routes.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "courses/courses_details_proveder.h"
#include "drills/pages.h"
#include "exams/pages.h"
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

void CommonRoutes::showScore(const exams::pages::ScoreArgs& args)
{
    open(exams::pages::TestScoreScreen, args.toArgs());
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
