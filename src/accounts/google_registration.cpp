/*
 * Registers a Google account with the service on phone or desktop. Both paths get an email and a
 * display name and split the name into first and last. Both then share signUpGoogle, which posts
 * "/google-registration" and hands a settled reply to the profile completion page. The desktop
 * path runs the browser consent flow inside an optional slot attempt. Its current check drops
 * replies of attempts that ended in the meantime.
 */
#include "google_registration.h"

#include "account_request.h"
#include "google_account.h"

#include "core/log.h"
#include "core/session.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The pieces of the name as the log shows them: [Ada, Lovelace].
QString pieceList(const QStringList& pieces)
{
    return QLatin1Char('[') + pieces.join(QLatin1String(", ")) + QLatin1Char(']');
}

// The profile page's address: the phone passes the Google account's, the desktop the one in the
// service's user record.
QString replyEmail(const QJsonObject& reply)
{
    // An empty or missing "user_data" array gives an empty address; otherwise the first user's
    // "email", or empty if it has none.
    const QJsonArray users = reply.value(QStringLiteral("user_data")).toArray();
    return users.isEmpty() ? QString() : users.first().toObject().value(QStringLiteral("email")).toString();
}

} // namespace

QCoro::Task<> GoogleRegistration::signUpOnDesktop()
{
    co_await signUpOnDesktop(GoogleConsentConfig::fromBuildSettings());
}

std::optional<GoogleRegistration::Names> GoogleRegistration::splitName(const QString& name)
{
    // Traced: "Ada King Lovelace" yields {Ada, King}, since pieces after the second are dropped.
    const QStringList pieces = name.split(QLatin1Char(' '));
    if (pieces.size() < 2)
        return std::nullopt;
    return Names{pieces.at(0), pieces.at(1)};
}

QCoro::Task<WebOutcome> GoogleRegistration::updateRegistration(QString email, QString firstName,
                                                               QString lastName, QString mobile,
                                                               QString apiToken)
{
    // g++ 12 rejects a braced list inside co_await, so the fields are named first.
    FormFields fields{{QStringLiteral("email"), std::move(email)},
                      {QStringLiteral("first_name"), std::move(firstName)},
                      {QStringLiteral("last_name"), std::move(lastName)},
                      {QStringLiteral("mobile"), std::move(mobile)},
                      {QStringLiteral("api_token"), std::move(apiToken)}};
    // Posted with AccountRequest::post, unlike the registration's url-encoded post.
    co_return co_await AccountRequest::post(QStringLiteral("/update-registration"), std::move(fields));
}

QCoro::Task<> GoogleRegistration::signUpOnPhone()
{
    log(QStringLiteral("Check:"));
    const std::optional<GoogleSignInAccount> account = co_await GoogleAccount::pickOnPhone();
    if (!account)
        co_return;
    // An empty name would also fail splitName, as it splits into one empty piece, but this gives
    // its own log message.
    if (account->displayName.isEmpty()) {
        log(QStringLiteral("Google Sign-In error: the account has no display name"));
        co_return;
    }
    log(QStringLiteral("email: ") + account->email);
    log(QStringLiteral("displayName: ") + account->displayName);
    const std::optional<Names> names = splitName(account->displayName);
    // The pieces are logged before the check, so a one-word name still shows in the log.
    log(QStringLiteral("clist: ") + pieceList(account->displayName.split(QLatin1Char(' '))));
    if (!names) {
        log(QStringLiteral("Google Sign-In error: the display name has no last name"));
        co_return;
    }
    log(QStringLiteral("last_name: ") + names->lastName);
    // The phone passes the account id where the desktop passes its access token. No slot can end a
    // phone attempt, so its check always passes.
    co_await signUpGoogle(Completion::PhoneGoogleRegistration, account->id, account->email, *names,
                          [] { return true; });
}

QCoro::Task<> GoogleRegistration::signUpOnDesktop(GoogleConsentConfig config)
{
    co_await signUpOnDesktop(nullptr, std::move(config));
}

QCoro::Task<> GoogleRegistration::signUpOnDesktop(GoogleConsentSlot* slot, GoogleConsentConfig config)
{
    // guard lets consentOnDesktop notice the slot going away while it waits; without a slot the
    // attempt is 0.
    QPointer<GoogleConsentSlot> guard(slot);
    const int attempt = slot ? slot->begin() : 0;
    // Built before the consent wait, so a begin() by a newer tap during the wait makes it fail
    // afterwards.
    const std::function<bool()> current = GoogleConsentSlot::currentCheck(slot, attempt);
    const std::optional<GoogleAccount::DesktopUser> user =
        co_await GoogleAccount::consentOnDesktop(std::move(config), guard, attempt);
    if (!user)
        co_return;
    const QJsonValue name = user->userData.value(QStringLiteral("name"));
    if (!name.isString()) {
        log(QStringLiteral("Google registration error: the user information has no name"));
        co_return;
    }
    log(QStringLiteral("clist: ") + pieceList(name.toString().split(QLatin1Char(' '))));
    const std::optional<Names> names = splitName(name.toString());
    if (!names) {
        log(QStringLiteral("Google registration error: the name has no last name"));
        co_return;
    }
    // The email comes from the userinfo object; a missing one becomes an empty string rather than
    // stopping the sign-up.
    co_await signUpGoogle(Completion::DesktopGoogleRegistration, user->accessToken,
                          user->userData.value(QStringLiteral("email")).toString(), *names, current);
}

QCoro::Task<> GoogleRegistration::signUpGoogle(Completion completion, QString accessToken, QString email,
                                               Names names, std::function<bool()> current)
{
    const Session& s = session();
    // This flag selects both how settle treats the outcome and which email the profile page gets.
    const bool phone = completion == Completion::PhoneGoogleRegistration;
    // The phone sends the account id as "access_token", as the service expects it.
    FormFields fields{{QStringLiteral("access_token"), accessToken},
                      {QStringLiteral("device_type"), s.deviceType},
                      {QStringLiteral("email"), email},
                      {QStringLiteral("first_name"), names.firstName},
                      {QStringLiteral("last_name"), names.lastName},
                      {QStringLiteral("device_ip"), s.deviceIp},
                      {QStringLiteral("device_token"), s.fcmToken}};
    const WebOutcome outcome =
        co_await AccountRequest::postUrlEncoded(QStringLiteral("/google-registration"), std::move(fields));
    // A reply to an attempt that was ended (a newer tap, the page left) completes nothing.
    if (!current())
        co_return;
    // settle is given the callback that builds the profile arguments, with the desktop's email
    // taken from the reply's user record and the token from its "api_token".
    GoogleAccount::settle(outcome, phone, [&](const QJsonObject& reply) {
        const accounts::pages::ProfileCompletionArgs profile{
            phone ? email : replyEmail(reply), names.firstName, names.lastName,
            reply.value(QStringLiteral("api_token")).toString()};
        SignInCompletion::complete(completion, reply, {}, {}, profile);
    });
}
