#pragma once

#include "core/form_fields.h"
#include "google_consent_flow.h"
#include "sign_in_completion.h"

#include <QCoroTask>

// The Google sign-in of each screen set, from the Google account to the completion; shows its own
// messages. The page that starts it knows its set: the phone takes the platform's account picker, the
// desktop the consent flow in the browser.
class GoogleSignIn {
public:
    static QCoro::Task<> signInOnPhone(TypedCredentials typed);
    static QCoro::Task<> signInOnDesktop(TypedCredentials typed);
    // The same with the consent flow pointed at other endpoints (the tests' fake authorization server).
    static QCoro::Task<> signInOnDesktop(TypedCredentials typed, GoogleConsentConfig config);

private:
    static QCoro::Task<> loginGoogle(Completion completion, FormFields fields, TypedCredentials typed);
};
