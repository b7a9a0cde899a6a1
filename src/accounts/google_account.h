#pragma once

#include "google_consent_flow.h"
#include "platform/google_sign_in_client.h"

#include <QCoroTask>
#include <QJsonObject>

#include <optional>

// How the Google sign-in and the Google registration get the student's Google account: on phones from
// the platform's account picker, on desktops through the consent flow and the userinfo request. A
// failure is logged and gives no account.
class GoogleAccount {
public:
    struct DesktopUser {
        QString accessToken;
        QJsonObject userData;
    };

    static QCoro::Task<std::optional<GoogleSignInAccount>> pickOnPhone();
    static QCoro::Task<std::optional<DesktopUser>> consentOnDesktop(GoogleConsentConfig config);
};
