#pragma once

#include "holder_registry.h"

// Where the holders' flows go next: one call per destination that any feature reaches. The
// application's routes open the page of the screen set the device type selects (a desktop pane or
// page, or a phone page); holders never ask which set runs. A destination that carries a feature's own
// arguments belongs to that feature's routes (ExamRoutes, DrillRoutes, AccountRoutes), looked up the
// same way. Tests give holders a recording routes.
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
    // The shell's records that other flows reload on their way (a sign-in, a pause); not awaited.
    virtual void reloadDashboard() = 0;
    virtual void reloadNotifications() = 0;
    // The course catalogue of the session's exam category, loading.
    virtual void showCourseCatalogue() = 0;

    // The routes of the current holder registry; one that goes nowhere when none is provided.
    static Routes& current();
};

// The routes interface R that the current holder registry provides, or nowhere when it provides none
// (a registry without pages) or no registry is current.
template<class R> R& providedRoutes(R& nowhere)
{
    if (HolderRegistry* registry = HolderRegistry::current())
        if (R* routes = registry->service<R>())
            return *routes;
    return nowhere;
}
