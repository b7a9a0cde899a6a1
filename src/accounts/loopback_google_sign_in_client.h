#pragma once

#include "google_consent_flow.h"
#include "platform/google_sign_in_client.h"

class GoogleConsentSlot;

// The phone screen set's Google Sign-In on a desktop, which has no platform account picker: the account
// comes through the same loopback consent in the browser and the userinfo request as the desktop flow
// (its id is the userinfo "sub", its display name the "name"). A new sign-in ends the earlier one, so
// at most one consent listener is open. Phones proper keep the platform's picker.
class LoopbackGoogleSignInClient : public GoogleSignInClient {
    Q_OBJECT
public:
    explicit LoopbackGoogleSignInClient(
        QObject* parent = nullptr, GoogleConsentConfig config = GoogleConsentConfig::fromBuildSettings());

    QCoro::Task<std::optional<GoogleSignInAccount>> signIn() override;
    QString lastError() const override { return m_error; }
    void cancel() override;

private:
    GoogleConsentConfig m_config;
    GoogleConsentSlot* m_slot;
    QString m_error;
};
