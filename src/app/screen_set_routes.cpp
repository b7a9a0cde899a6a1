#include "screen_set_routes.h"

#include "core/session.h"

// Chooses desktop or phone routes from the session on every call.
CommonRoutes& ScreenSetRoutes::set()
{
    if (session().isDesktop())
        return m_desktop;
    return m_phone;
}
