#pragma once

#include "core/web_outcome.h"
#include "google_consent_flow.h"
#include "platform/google_sign_in_client.h"

#include <QCoroTask>
#include <QJsonObject>

#include <functional>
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

    // The end of the service's Google request: a reply goes to complete (a failure inside it is
    // logged), no readable reply shows the unreachable message (on phones also logged as a sign-in
    // error), any other status shows nothing (the request logged it with its status).
    static void settle(const WebOutcome& outcome, bool onPhone,
                       const std::function<void(const QJsonObject& reply)>& complete);
};
