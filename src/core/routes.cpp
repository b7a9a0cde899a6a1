#include "routes.h"

namespace {

// Where flows go when no routes is provided (a registry without pages): nowhere.
class NoRoutes : public Routes {
public:
    void showLogin() override {}
    void restartAtLogin() override {}
    void showHome() override {}
    void goHome() override {}
    void reloadDashboard() override {}
    void reloadNotifications() override {}
    void showCourseCatalogue() override {}
};

} // namespace

Routes& Routes::current()
{
    static NoRoutes nowhere;
    return providedRoutes<Routes>(nowhere);
}
