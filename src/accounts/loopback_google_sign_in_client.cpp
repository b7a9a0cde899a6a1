/*
 * Runs the phone screen set's Google sign-in through the browser consent and turns the userinfo
 * reply into a GoogleSignInAccount. The client owns one GoogleConsentSlot. signIn begins an
 * attempt in it before awaiting the consent, and cancel ends the slot. lastError holds the reason
 * for the last failed attempt and is cleared at the start of each signIn.
 */
#include "loopback_google_sign_in_client.h"

#include "google_account.h"
#include "google_consent_slot.h"

#include <QPointer>

LoopbackGoogleSignInClient::LoopbackGoogleSignInClient(QObject* parent, GoogleConsentConfig config)
    : GoogleSignInClient(parent)
    , m_config(std::move(config))
    , m_slot(new GoogleConsentSlot(this))
{}

void LoopbackGoogleSignInClient::cancel()
{
    m_slot->end();
}

QCoro::Task<std::optional<GoogleSignInAccount>> LoopbackGoogleSignInClient::signIn()
{
    // The consent can outlive the client. After the await, the guard turns a deleted client into
    // an empty result without touching members.
    QPointer<LoopbackGoogleSignInClient> self(this);
    m_error.clear();
    const int attempt = m_slot->begin();
    const std::optional<GoogleAccount::DesktopUser> user =
        co_await GoogleAccount::consentOnDesktop(m_config, m_slot, attempt);
    if (!self)
        co_return std::nullopt;
    if (!user) {
        m_error = QStringLiteral("the Google consent did not complete");
        co_return std::nullopt;
    }
    const QJsonValue id = user->userData.value(QStringLiteral("sub"));
    const QJsonValue email = user->userData.value(QStringLiteral("email"));
    if (!id.isString() || id.toString().isEmpty() || !email.isString()) {
        m_error = QStringLiteral("the Google account has no id or no e-mail address");
        co_return std::nullopt;
    }
    // A missing name is an empty display name, which the registration refuses by itself.
    co_return GoogleSignInAccount{id.toString(), email.toString(),
                                  user->userData.value(QStringLiteral("name")).toString()};
}
