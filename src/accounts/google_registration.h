#pragma once

#include "core/web_outcome.h"
#include "google_consent_flow.h"
#include "google_consent_slot.h"
#include "sign_in_completion.h"

#include <QCoroTask>

#include <functional>
#include <optional>

// The Google registration of each screen set, up to the profile completion page, and the
// "/update-registration" that the profile pages send. The page that starts it knows its set: the phone
// takes the platform's account picker, the desktop the consent flow in the browser.
class GoogleRegistration {
public:
    static QCoro::Task<> signUpOnPhone();
    static QCoro::Task<> signUpOnDesktop();
    // The same with the consent flow pointed at other endpoints (the tests' fake authorization server).
    static QCoro::Task<> signUpOnDesktop(GoogleConsentConfig config);
    // The desktop registration as its page runs it: one attempt in the page's slot, ended by a newer
    // tap or by leaving the page.
    static QCoro::Task<>
    signUpOnDesktop(GoogleConsentSlot* slot,
                    GoogleConsentConfig config = GoogleConsentConfig::fromBuildSettings());

    struct Names {
        QString firstName;
        QString lastName;
    };
    // The first two pieces of the name cut at every single blank (two blanks in a row give an empty
    // piece); further pieces are dropped. Nothing when the name has no blank.
    static std::optional<Names> splitName(const QString& name);

    // The profile completion's request, with the token of the registration reply.
    static QCoro::Task<WebOutcome> updateRegistration(QString email, QString firstName, QString lastName,
                                                      QString mobile, QString apiToken);

private:
    static QCoro::Task<> signUpGoogle(Completion completion, QString accessToken, QString email, Names names,
                                      std::function<bool()> current);
};
