#pragma once

#include <functional>

class Preferences;

// Ends the application on the student's wish (the phone's exit dialog): the preferences are written
// out first, then the event loop ends with the code, so main returns it. Tests give it a hook of their
// own, so no test ends its own process.
class AppExit {
public:
    using Hook = std::function<void(int code)>;

    // Without a hook the application's event loop ends.
    explicit AppExit(Hook hook = {});

    void exitApp(int code, Preferences* preferences);

private:
    Hook m_hook;
};
