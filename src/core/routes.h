#pragma once

namespace accounts::pages {
struct ProfileCompletionArgs;
}
namespace exams::pages {
struct ScoreArgs;
}
namespace drills::pages {
struct DrillArgs;
struct DrillResultArgs;
} // namespace drills::pages

// Where the holders' flows go next: one call per destination. The application's routes open the page
// of the screen set the device type selects (a desktop pane or page, or a phone page); holders never
// ask which set runs. Tests give holders a recording routes.
class Routes {
public:
    virtual ~Routes() = default;

    // The set's login page on top of the stack (the splash, with no saved sign-in).
    virtual void showLogin() = 0;
    // The end of a session: the stack back to the splash with the login page on top.
    virtual void restartAtLogin() = 0;
    // A new home page of the set (the desktop layout with the pane as it stands, or the phone home).
    virtual void showHome() = 0;
    // Going home from a page or flow: the desktop pane "Home" in a new layout; a new phone home.
    virtual void goHome() = 0;
    // The profile completion after an accepted Google registration.
    virtual void showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args) = 0;
    // The shell's records that other flows reload on their way (a sign-in, a pause); not awaited.
    virtual void reloadDashboard() = 0;
    virtual void reloadNotifications() = 0;

    // The exam page of the attempt just started.
    virtual void showExam() = 0;
    // The score page of the attempt just ended: the ended exam page and its instruction page leave the
    // stack, so the score page's back control returns to the test list the test was started from, and
    // that list loads again to show the attempt's new action.
    virtual void showScore(const exams::pages::ScoreArgs& args) = 0;
    // The course catalogue of the session's exam category, loading.
    virtual void showCourseCatalogue() = 0;

    // The drill's page, before its first question is asked for.
    virtual void showDrill(const drills::pages::DrillArgs& args) = 0;
    virtual void showDrillResult(const drills::pages::DrillResultArgs& args) = 0;

    // The routes of the current holder registry; one that goes nowhere when none is provided.
    static Routes& current();
};
