/*
 * Holds the one process-wide Session, built on first use of session() and set back to the build's
 * defaults by reset().
 */
#include "session.h"

#include "build_settings.h"

void Session::reset()
{
    *this = Session{};
    apiBaseUrl = QString::fromUtf8(buildsettings::apiBaseUrl);
    mediaBaseUrl = QString::fromUtf8(buildsettings::mediaBaseUrl);
    fcmToken = QString::fromUtf8(buildsettings::deviceToken);
}

void Session::forgetStudent()
{
    // Device fields, exam category, tab index and base URLs stay as they are.
    studentId = 0;
    customersId = 0;
    userEmail.clear();
    userName.clear();
    userMobile.clear();
    apiToken.clear();
}

Session& session()
{
    static Session instance = [] {
        Session s;
        s.reset();
        return s;
    }();
    return instance;
}
