#pragma once

#include "core/form_fields.h"
#include "google_consent_flow.h"
#include "sign_in_completion.h"

#include <QCoroTask>

// The Google sign-in of the current device type, from the consent to the completion; shows its own
// messages.
class GoogleSignIn {
public:
    static QCoro::Task<> signIn(TypedCredentials typed);
    // The same with the desktop flow pointed at other endpoints (the tests' fake authorization server).
    static QCoro::Task<> signIn(TypedCredentials typed, GoogleConsentConfig desktopConfig);

private:
    static QCoro::Task<> signInOnPhone(TypedCredentials typed);
    static QCoro::Task<> signInOnDesktop(TypedCredentials typed, GoogleConsentConfig config);
    static QCoro::Task<> loginGoogle(Completion completion, FormFields fields, TypedCredentials typed);
};
