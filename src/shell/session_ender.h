#pragma once

#include <QCoroTask>

// Ends the session at logout: the preferences and both secrets are deleted, the student's token, ids
// and user fields are blanked in memory, holders drop per-student data, and the stack goes back to the
// splash with the login page on top, so the back action cannot return to a signed-in page. The desktop
// pane and the phone drawer selections survive.
class SessionEnder {
public:
    // phoneLogout: the phone drawer's logout also sets the exam category to 0.
    static QCoro::Task<> endSession(bool phoneLogout);
};
