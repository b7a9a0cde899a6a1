#pragma once

#include "core/form_fields.h"
#include "google_consent_flow.h"
#include "google_consent_slot.h"
#include "sign_in_completion.h"

#include <QCoroTask>

#include <functional>

// The Google sign-in of each screen set, from the Google account to the completion; shows its own
// messages. The page that starts it knows its set: the phone takes the platform's account picker, the
// desktop the consent flow in the browser.
class GoogleSignIn {
public:
    // What the login page's fields hold when the sign-in completes (read then, not at the tap).
    using TypedReader = std::function<TypedCredentials()>;

    static QCoro::Task<> signInOnPhone(TypedCredentials typed);
    // The desktop sign-in as the login page runs it: one attempt in the page's slot, ended by a newer
    // tap or by leaving the page.
    static QCoro::Task<>
    signInOnDesktop(GoogleConsentSlot* slot, TypedReader typed,
                    GoogleConsentConfig config = GoogleConsentConfig::fromBuildSettings());
    static QCoro::Task<> signInOnDesktop(TypedCredentials typed);
    // The same with the consent flow pointed at other endpoints (the tests' fake authorization server).
    static QCoro::Task<> signInOnDesktop(TypedCredentials typed, GoogleConsentConfig config);

private:
    static QCoro::Task<> loginGoogle(Completion completion, FormFields fields, TypedReader typed,
                                     std::function<bool()> current);
};
