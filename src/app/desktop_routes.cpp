/*
 * Maps each application route onto the desktop screen set. Most destinations open the layout page
 * and choose its content pane through MenueProveder, while login, profile completion and the exam
 * each open a page of their own.
 */
#include "desktop_routes.h"

#include "accounts/page_names.h"
#include "drills/page_names.h"
#include "exams/page_names.h"
#include "shell/page_names.h"

void DesktopRoutes::showLogin()
{
    open(accounts::pages::NewLoginScreen);
}

void DesktopRoutes::restartAtLogin()
{
    restartAt(accounts::pages::NewLoginScreen);
}

void DesktopRoutes::showHome()
{
    open(shell::pages::LayoutScreen);
}

void DesktopRoutes::goHome()
{
    // The pane is switched to Home before the layout opens, so the layout shows Home.
    switchPane(shell::screens::Home);
    open(shell::pages::LayoutScreen);
}

void DesktopRoutes::showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args)
{
    open(accounts::pages::NewGoogleSignUpScreen, args.toArgs());
}

void DesktopRoutes::showExam()
{
    open(exams::pages::StartExamScreen);
}

void DesktopRoutes::showCourseCatalogue()
{
    // Here the order is reversed: the layout opens first, then the pane is switched and the
    // catalogue is loaded for the session's exam category.
    open(shell::pages::LayoutScreen);
    switchPane(shell::screens::CourseList);
    loadCourseCatalogue();
}

void DesktopRoutes::showDrill(const drills::pages::DrillArgs& args)
{
    // A drill opens no page and only switches the pane: SpeedMath for that drill, Vocabulary for
    // any other.
    switchPane(args.drill == drills::pages::Drill::SpeedMath ? shell::screens::SpeedMath
                                                             : shell::screens::Vocabulary);
}
