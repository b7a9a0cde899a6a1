#pragma once

#include <QCoroTask>

// Ends the session at logout, in this order: the student's token, ids and user fields are blanked in
// memory, holders drop per-student data (drills and the lecture stop with it), the desktop pane and the
// phone drawer go back to "Home", the preferences and both secrets are deleted (each step awaited), and
// only then does the stack go back to the splash with the login page on top, so the back action cannot
// return to a signed-in page. What is not the student's (test series, course catalogue, blog) stays.
class SessionEnder {
public:
    // phoneLogout: the phone drawer's logout also sets the exam category to 0.
    static QCoro::Task<> endSession(bool phoneLogout);
};
