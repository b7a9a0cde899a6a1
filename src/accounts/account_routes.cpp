/*
 * Gives the account routes the application provided, or a fallback whose profile completion does
 * nothing.
 */
#include "account_routes.h"

#include "core/routes.h"

namespace {

class NoAccountRoutes : public AccountRoutes {
public:
    void showProfileCompletion(const accounts::pages::ProfileCompletionArgs&) override {}
};

} // namespace

AccountRoutes& AccountRoutes::current()
{
    static NoAccountRoutes nowhere;
    return providedRoutes<AccountRoutes>(nowhere);
}
