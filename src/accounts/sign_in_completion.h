#pragma once

#include "page_names.h"

#include "core/web_outcome.h"

#include <QJsonObject>
#include <QString>

// The ten ways a session is completed once the service accepted an account request (status 200).
enum class Completion {
    PhoneEmailLogin,
    DesktopEmailLogin,
    PhoneGoogleSignIn,
    DesktopGoogleSignIn,
    PhoneRegistration,
    DesktopRegistration,
    PhoneGoogleRegistration,
    DesktopGoogleRegistration,
    PhoneProfileCompletion,
    DesktopProfileCompletion,
};

// What the login page's fields held when the sign-in was sent ("email" preference, "pass" entry).
struct TypedCredentials {
    QString email;
    QString password;
};

// Reads an accepted account reply, checks every value it will write before the first write, fills the
// session globals, saves the session (the token and the password in the credential store), and runs the
// reloads, the message and the page of its completion in their order. The session is marked restorable
// ("LoginUser") once the credential store has the token; when it cannot keep it, the student is told.
class SignInCompletion {
public:
    static constexpr const char* notKeptText =
        "Could not keep you signed in on this computer. You will need to sign in again next time.";

    enum class Result {
        Completed, // the session is written and the page opened
        Refused,   // "success" was not true: the reply's "message" was shown
        Malformed, // a value failed the checks: nothing written; the unreadable answer shown and logged
    };

    // typedMobile: the number typed on the profile completion page (only the profile completions).
    // profile: what the profile completion page is created with (the Google registrations pass the
    // account's names, address and token).
    static Result complete(Completion completion, const QJsonObject& reply,
                           const TypedCredentials& typed = {}, const QString& typedMobile = {},
                           const accounts::pages::ProfileCompletionArgs& profile = {});
    // The usual end of an account request: a reply is completed, anything else shows its failure.
    static void settle(const WebOutcome& outcome, Completion completion, const TypedCredentials& typed = {},
                       const QString& typedMobile = {});
};
