/*
 * Obtains a Google account in one of two ways and finishes the service's reply. pickOnPhone asks
 * the platform sign-in client held in the registry. consentOnDesktop runs a GoogleConsentFlow tied
 * to one attempt of a slot, then fetches the user's profile with the access token, checking after
 * each wait that the attempt is still current. settle passes a readable reply to the caller's
 * callback and shows any other outcome as a failure.
 */
#include "google_account.h"

#include "account_request.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"

#include <exception>

namespace {
void logError(const QString& reason)
{
    log(QStringLiteral("Google Sign-In error: ") + reason);
}
} // namespace

QCoro::Task<std::optional<GoogleSignInAccount>> GoogleAccount::pickOnPhone()
{
    GoogleSignInClient* client = holders().service<GoogleSignInClient>();
    if (!client) {
        logError(QStringLiteral("no Google Sign-In on this platform"));
        co_return std::nullopt;
    }
    std::optional<GoogleSignInAccount> account;
    try {
        account = co_await client->signIn();
    } catch (const std::exception& e) {
        logError(QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
    if (!account) {
        const QString error = client->lastError();
        // An empty last error is taken to mean the student cancelled the picker.
        logError(error.isEmpty() ? QStringLiteral("the sign-in was cancelled") : error);
    }
    co_return account;
}

void GoogleAccount::endPhonePick()
{
    if (GoogleSignInClient* client = holders().service<GoogleSignInClient>())
        client->cancel();
}

QCoro::Task<std::optional<GoogleAccount::DesktopUser>>
GoogleAccount::consentOnDesktop(GoogleConsentConfig config, QPointer<GoogleConsentSlot> slot, int attempt)
{
    // Built once and called after each wait, this check tells whether the attempt is still the
    // slot's current one.
    const std::function<bool()> current = GoogleConsentSlot::currentCheck(slot, attempt);
    std::optional<GoogleConsentResult> credentials;
    {
        // The flow and its HTTP client live until its result is delivered.
        GoogleConsentFlow flow(nullptr, config);
        if (slot)
            slot->hold(attempt, &flow);
        // g++ 12 rejects a braced list inside co_await, so the scopes are named first.
        QStringList scopes{QStringLiteral("email"), QStringLiteral("profile")};
        credentials = co_await flow.run(std::move(scopes));
        // The message is posted only when the flow failed by itself; a flow ended through the
        // slot, or an attempt that is no longer current, fails silently.
        if (!credentials && !flow.wasEnded() && current())
            Messages::post(QString::fromLatin1(notCompletedText));
    }
    // By this point the flow has been destroyed, which closes its listeners and aborts its replies
    // before the userinfo request starts.
    if (!credentials || !current())
        co_return std::nullopt;
    const std::optional<QJsonObject> userData =
        co_await GoogleConsentFlow::userInfo(credentials->accessToken, std::move(config));
    if (!userData || !current())
        co_return std::nullopt;
    co_return DesktopUser{credentials->accessToken, *userData};
}

void GoogleAccount::settle(const WebOutcome& outcome, bool onPhone,
                           const std::function<void(const QJsonObject& reply)>& complete)
{
    if (outcome.isReply()) {
        try {
            complete(outcome.object());
        } catch (const std::exception& e) {
            logError(QString::fromUtf8(e.what()));
        }
    } else {
        // Another status is logged with the status as the reply arrives.
        if (onPhone && outcome.kind != WebOutcome::Kind::OtherStatus)
            logError(QStringLiteral("no readable reply from the service"));
        AccountRequest::showFailure(outcome);
    }
}
