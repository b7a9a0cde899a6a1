/*
 * Registers every feature's pages on one shared navigator and pane table, in order: shell,
 * accounts, exams, drills, courses, then lectures.
 */
#include "app_pages.h"

#include "accounts/registration/accounts_pages.h"
#include "courses/registration/courses_pages.h"
#include "drills/registration/drills_pages.h"
#include "exams/registration/exams_pages.h"
#include "lectures/registration/lectures_pages.h"
#include "shell/registration/shell_pages.h"

void AppPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    ShellPages::registerAll(navigator, panes);
    AccountsPages::registerAll(navigator, panes);
    ExamsPages::registerAll(navigator, panes);
    DrillsPages::registerAll(navigator, panes);
    CoursesPages::registerAll(navigator, panes);
    LecturesPages::registerAll(navigator, panes);
}
