/*
 * Maps each application route onto the phone screen set. Every destination is a page opened on the
 * navigator, and no pane is switched except by the shared routes.
 */
#include "phone_routes.h"

#include "accounts/page_names.h"
#include "courses/page_names.h"
#include "drills/page_names.h"
#include "exams/page_names.h"
#include "shell/page_names.h"

void PhoneRoutes::showLogin()
{
    open(accounts::pages::LoginScreen);
}

void PhoneRoutes::restartAtLogin()
{
    restartAt(accounts::pages::LoginScreen);
}

void PhoneRoutes::showHome()
{
    open(shell::pages::Home);
}

void PhoneRoutes::goHome()
{
    open(shell::pages::Home);
}

void PhoneRoutes::showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args)
{
    open(accounts::pages::GooglRegisterScreen, args.toArgs());
}

void PhoneRoutes::showExam()
{
    open(exams::pages::QuestionsPage);
}

void PhoneRoutes::showCourseCatalogue()
{
    // The catalogue load starts before its page opens, and the page gets empty catalogue
    // arguments.
    loadCourseCatalogue();
    open(courses::pages::CoursesScreen, courses::pages::CatalogueArgs{}.toArgs());
}

void PhoneRoutes::showDrill(const drills::pages::DrillArgs& args)
{
    // Only the speed-math page receives the drill arguments; any other drill opens the vocabulary
    // page without them.
    if (args.drill == drills::pages::Drill::SpeedMath)
        open(drills::pages::SpeedMathTestScreen, args.toArgs());
    else
        open(drills::pages::VocabularyTestScreen);
}
