#pragma once

#include "core/web_outcome.h"
#include "google_consent_flow.h"
#include "google_consent_slot.h"
#include "platform/google_sign_in_client.h"

#include <QCoroTask>
#include <QJsonObject>

#include <QPointer>

#include <functional>
#include <optional>

// How the Google sign-in and the Google registration get the student's Google account: on phones from
// the platform's account picker, on desktops through the consent flow and the userinfo request. A
// failure is logged and gives no account.
class GoogleAccount {
public:
    static constexpr const char* notCompletedText = "Google sign-in did not complete. Please try again.";

    struct DesktopUser {
        QString accessToken;
        QJsonObject userData;
    };

    static QCoro::Task<std::optional<GoogleSignInAccount>> pickOnPhone();
    // The phone page that picks an account was left: a pick still waiting for the student ends.
    static void endPhonePick();
    // The consent flow and the userinfo request. A consent that fails (a redirect failing its checks,
    // a failed code exchange) says so on the page; one that the attempt's slot ended says nothing, and
    // an attempt that ended while the userinfo request ran yields nothing.
    static QCoro::Task<std::optional<DesktopUser>>
    consentOnDesktop(GoogleConsentConfig config, QPointer<GoogleConsentSlot> slot = {}, int attempt = 0);

    // The end of the service's Google request: a reply goes to complete (a failure inside it is
    // logged), anything else shows its failure (on phones also logged as a sign-in error).
    static void settle(const WebOutcome& outcome, bool onPhone,
                       const std::function<void(const QJsonObject& reply)>& complete);
};
