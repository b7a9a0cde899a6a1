#pragma once

namespace accounts::pages {
struct ProfileCompletionArgs;
}

// Where the account flows go that no other feature reaches; the application's routes open the page
// of the screen set that runs. Looked up like Routes.
class AccountRoutes {
public:
    virtual ~AccountRoutes() = default;

    // The profile completion after an accepted Google registration.
    virtual void showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args) = 0;

    // The account routes of the current holder registry; ones that go nowhere when none are provided.
    static AccountRoutes& current();
};
