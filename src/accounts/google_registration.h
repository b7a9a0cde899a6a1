#pragma once

#include "account_request.h"
#include "google_consent_flow.h"
#include "sign_in_completion.h"

#include <QCoroTask>

#include <optional>

// The Google registration of the current device type, up to the profile completion page, and the
// "/update-registration" that the profile pages send.
class GoogleRegistration {
public:
    static QCoro::Task<> signUp();
    // The same with the desktop flow pointed at other endpoints (the tests' fake authorization server).
    static QCoro::Task<> signUp(GoogleConsentConfig desktopConfig);

    struct Names {
        QString firstName;
        QString lastName;
    };
    // The first two pieces of the name cut at every single blank (two blanks in a row give an empty
    // piece); further pieces are dropped. Nothing when the name has no blank.
    static std::optional<Names> splitName(const QString& name);

    // The profile completion's request, with the token of the registration reply.
    static QCoro::Task<AccountOutcome> updateRegistration(QString email, QString firstName, QString lastName,
                                                          QString mobile, QString apiToken);

private:
    static QCoro::Task<> signUpOnPhone();
    static QCoro::Task<> signUpOnDesktop(GoogleConsentConfig config);
    static QCoro::Task<> signUpGoogle(Completion completion, QString accessToken, QString email, Names names);
};
