#pragma once

#include "common_routes.h"

// The desktop screen set: the layout with its content pane, switched through MenueProveder.
class DesktopRoutes : public CommonRoutes {
public:
    void showLogin() override;
    void restartAtLogin() override;
    void showHome() override;
    void goHome() override;
    void showCourseCatalogue() override;
    void showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args) override;
    void showExam() override;
    void showDrill(const drills::pages::DrillArgs& args) override;
};
