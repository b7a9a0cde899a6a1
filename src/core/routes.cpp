#include "routes.h"

#include "holder_registry.h"

namespace {

// Where flows go when no routes is provided (a registry without pages): nowhere.
class NoRoutes : public Routes {
public:
    void showLogin() override {}
    void restartAtLogin() override {}
    void showHome() override {}
    void goHome() override {}
    void showProfileCompletion(const accounts::pages::ProfileCompletionArgs&) override {}
    void reloadDashboard() override {}
    void reloadNotifications() override {}
    void showExam() override {}
    void showScore(const exams::pages::ScoreArgs&) override {}
    void showCourseCatalogue() override {}
    void showDrill(const drills::pages::DrillArgs&) override {}
    void showDrillResult(const drills::pages::DrillResultArgs&) override {}
};

} // namespace

Routes& Routes::current()
{
    static NoRoutes nowhere;
    if (HolderRegistry* registry = HolderRegistry::current())
        if (Routes* routes = registry->service<Routes>())
            return *routes;
    return nowhere;
}
