#pragma once

#include "desktop_routes.h"
#include "phone_routes.h"

// The application's routes: each call goes to the screen set that the session's device type selects
// at that moment (the splash sets it once the window is up).
class ScreenSetRoutes : public AppRoutes {
public:
    void showLogin() override { set().showLogin(); }
    void restartAtLogin() override { set().restartAtLogin(); }
    void showHome() override { set().showHome(); }
    void goHome() override { set().goHome(); }
    void reloadDashboard() override { set().reloadDashboard(); }
    void reloadNotifications() override { set().reloadNotifications(); }
    void showCourseCatalogue() override { set().showCourseCatalogue(); }
    void showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args) override
    {
        set().showProfileCompletion(args);
    }
    void showExam() override { set().showExam(); }
    void showScore(const exams::pages::ScoreArgs& args) override { set().showScore(args); }
    void showDrill(const drills::pages::DrillArgs& args) override { set().showDrill(args); }
    void showDrillResult(const drills::pages::DrillResultArgs& args) override { set().showDrillResult(args); }

private:
    CommonRoutes& set();

    DesktopRoutes m_desktop;
    PhoneRoutes m_phone;
};
