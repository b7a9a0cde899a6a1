/*
 * Signs in with a Google account on phone or desktop. Each path gets an account, builds the
 * "/google-login" fields and ends in loginGoogle, which posts them and passes a settled reply to
 * the sign-in completion. Typed credentials are read through a reader when the completion runs. On
 * desktop, a slot attempt's check drops replies of ended attempts.
 */
#include "google_sign_in.h"

#include "account_request.h"
#include "core/log.h"
#include "core/session.h"
#include "google_account.h"

#include <QPointer>

namespace {

// The "/google-login" fields in their wire order; the phone sends the account id as "access_token",
// as the service expects it.
FormFields googleLoginFields(const QString& accessToken, const QString& email)
{
    const Session& s = session();
    return {{QStringLiteral("access_token"), accessToken},
            {QStringLiteral("device_type"), s.deviceType},
            {QStringLiteral("email"), email},
            {QStringLiteral("device_ip"), s.deviceIp},
            {QStringLiteral("device_token"), s.fcmToken}};
}

} // namespace

QCoro::Task<> GoogleSignIn::signInOnPhone(TypedCredentials typed)
{
    const std::optional<GoogleSignInAccount> account = co_await GoogleAccount::pickOnPhone();
    if (!account)
        co_return;
    // The phone's typed credentials are captured at the tap, and no slot can end its attempt, so
    // its check always passes.
    co_await loginGoogle(
        Completion::PhoneGoogleSignIn, googleLoginFields(account->id, account->email),
        [typed] { return typed; }, [] { return true; });
}

QCoro::Task<> GoogleSignIn::signInOnDesktop(TypedCredentials typed)
{
    co_await signInOnDesktop(std::move(typed), GoogleConsentConfig::fromBuildSettings());
}

QCoro::Task<> GoogleSignIn::signInOnDesktop(TypedCredentials typed, GoogleConsentConfig config)
{
    // No slot: attempt 0 and a check that always passes.
    co_await signInOnDesktop(
        nullptr, [typed] { return typed; }, std::move(config));
}

QCoro::Task<> GoogleSignIn::signInOnDesktop(GoogleConsentSlot* slot, TypedReader typed,
                                            GoogleConsentConfig config)
{
    QPointer<GoogleConsentSlot> guard(slot);
    const int attempt = slot ? slot->begin() : 0;
    // Built before the consent wait, so a newer begin() on the same slot makes it fail afterwards.
    const std::function<bool()> current = GoogleConsentSlot::currentCheck(slot, attempt);
    const std::optional<GoogleAccount::DesktopUser> user =
        co_await GoogleAccount::consentOnDesktop(std::move(config), guard, attempt);
    if (!user)
        co_return;
    const QJsonValue email = user->userData.value(QStringLiteral("email"));
    // The userinfo object may lack a string email; the sign-in stops there without posting.
    if (!email.isString()) {
        log(QStringLiteral("Failed to get user email"));
        co_return;
    }
    co_await loginGoogle(Completion::DesktopGoogleSignIn,
                         googleLoginFields(user->accessToken, email.toString()), std::move(typed), current);
}

QCoro::Task<> GoogleSignIn::loginGoogle(Completion completion, FormFields fields, TypedReader typed,
                                        std::function<bool()> current)
{
    const WebOutcome outcome =
        co_await AccountRequest::postUrlEncoded(QStringLiteral("/google-login"), std::move(fields));
    // A reply to an attempt that was ended (a newer tap, the page left) completes nothing.
    if (!current())
        co_return;
    // typed() is called inside the completion callback, so the desktop page's reader gives the
    // credentials as they are when the reply arrives.
    GoogleAccount::settle(
        outcome, completion == Completion::PhoneGoogleSignIn,
        [&](const QJsonObject& reply) { SignInCompletion::complete(completion, reply, typed()); });
}
