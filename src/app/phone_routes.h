#pragma once

#include "common_routes.h"

// The phone screen set: every destination is a page pushed on the stack.
class PhoneRoutes : public CommonRoutes {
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
