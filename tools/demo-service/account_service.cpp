/*
 * Answers the account endpoints by reading form fields, asking the AccountStore member for
 * accounts, sessions and reset codes, and asking the shared OAuthStandIn whether a Google access
 * token holds up. Each handler checks its fields first and returns through refusal on failure, or
 * through signedIn on success, which adds a fresh api_token. Every answer is one compact JSON
 * object built by reply. updateRegistration looks up its account by a token that signedIn handed
 * out earlier, so on that path googleRegistration must come first.
 */
#include "account_service.h"

#include "oauth_stand_in.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <utility>

namespace {
// Every answer of this file is built here, as one compact JSON document.
HttpResponse reply(const QJsonObject& object)
{
    return HttpResponse::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The shape of each failed answer: "success" false plus the message, with no error status.
HttpResponse refusal(const QString& message)
{
    return reply({{QStringLiteral("success"), false}, {QStringLiteral("message"), message}});
}

// Only the public fields of an account; the password is left out, so no answer carries it.
QJsonObject userRecord(const AccountStore::Account& account)
{
    return {{QStringLiteral("id"), account.id},
            {QStringLiteral("email"), account.email},
            {QStringLiteral("first_name"), account.firstName},
            {QStringLiteral("last_name"), account.lastName},
            {QStringLiteral("mobile"), account.mobile}};
}

// A field made only of spaces counts as missing; the first missing name ends the check with false.
bool present(const HttpRequest& request, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (request.field(QLatin1String(name)).trimmed().isEmpty())
            return false;
    return true;
}
} // namespace

// The store gets sampleDataDir so that it can pick new ids above those of the sample students.
AccountService::AccountService(std::shared_ptr<OAuthStandIn> oauth, const QString& sampleDataDir)
    : m_oauth(std::move(oauth))
    , m_store(sampleDataDir)
{}

HttpResponse AccountService::login(const HttpRequest& request)
{
    // An unknown address, a wrong password and an account without a password all give null here,
    // so all three get the same refusal.
    const AccountStore::Account* account = m_store.checkPassword(request.field(QStringLiteral("email")),
                                                                 request.field(QStringLiteral("password")));
    if (!account)
        return refusal(QStringLiteral("Invalid email or password"));
    return signedIn(*account, QStringLiteral("Login successfully"));
}

HttpResponse AccountService::registerAccount(const HttpRequest& request)
{
    // last_name and mobile are optional and are stored even when empty.
    if (!present(request, {"email", "password", "first_name"}))
        return refusal(QStringLiteral("Please fill in every field"));
    // The 0 id is not kept: add replaces it with the next free id.
    const std::optional<int> id =
        m_store.add({0, request.field(QStringLiteral("email")), request.field(QStringLiteral("password")),
                     request.field(QStringLiteral("first_name")), request.field(QStringLiteral("last_name")),
                     request.field(QStringLiteral("mobile"))});
    if (!id)
        return refusal(QStringLiteral("The email has already been taken."));
    // byId cannot be null for an id that add has just returned.
    return signedIn(*m_store.byId(*id), QStringLiteral("Registered successfully"));
}

// The profile completion after a Google registration: the token of that registration names the account.
HttpResponse AccountService::updateRegistration(const HttpRequest& request)
{
    // An empty or unknown token gives null.
    AccountStore::Account* account = m_store.byToken(request.field(QStringLiteral("api_token")));
    if (!account)
        return refusal(QStringLiteral("Your session has expired. Please sign up again."));
    // The mobile number is required and is stored as sent; a name only replaces the stored one
    // when it is sent non-empty.
    if (request.field(QStringLiteral("mobile")).trimmed().isEmpty())
        return refusal(QStringLiteral("Please enter your mobile number"));
    account->mobile = request.field(QStringLiteral("mobile"));
    if (!request.field(QStringLiteral("first_name")).isEmpty())
        account->firstName = request.field(QStringLiteral("first_name"));
    if (!request.field(QStringLiteral("last_name")).isEmpty())
        account->lastName = request.field(QStringLiteral("last_name"));
    // No new token is issued here; the client keeps using the one it got at registration.
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"), QStringLiteral("Profile updated successfully")},
                  {QStringLiteral("user_data"), QJsonArray{userRecord(*account)}}});
}

HttpResponse AccountService::forgetPassword(const HttpRequest& request)
{
    const QString email = request.field(QStringLiteral("email"));
    // Null only for an address that no account has, matched without regard to case.
    const std::optional<int> code = m_store.issueResetCode(email);
    if (!code)
        return refusal(QStringLiteral("This email is not registered"));
    // The real service mails the code; the stand-in shows it here so the student can type it.
    qInfo().noquote() << "DEMO ONLY (a real service would e-mail it): the one-time code for"
                      << QString::fromLatin1(QUrl::toPercentEncoding(email, "@.+")) << "is" << *code;
    // The code is also returned under "otp", and the "@", "." and "+" of the logged address stay
    // readable while other characters are percent-encoded.
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"), QStringLiteral("OTP sent to your email")},
                  {QStringLiteral("otp"), *code}});
}

HttpResponse AccountService::resetPassword(const HttpRequest& request)
{
    // The store refuses an unknown address or an empty password, and both cases get the same
    // answer; "data" and "message" carry the same text.
    if (!m_store.resetPassword(request.field(QStringLiteral("email")),
                               request.field(QStringLiteral("password")))) {
        const QString why = QStringLiteral("Could not change the password of this email");
        return reply({{QStringLiteral("success"), false},
                      {QStringLiteral("data"), why},
                      {QStringLiteral("message"), why}});
    }
    const QString done = QStringLiteral("Password changed successfully");
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("data"), done},
                  {QStringLiteral("message"), done}});
}

HttpResponse AccountService::googleLogin(const HttpRequest& request)
{
    const QString email = request.field(QStringLiteral("email"));
    // The identity is checked before the lookup, so an unverified token is refused the same way
    // whether or not the account exists.
    if (!googleIdentityAccepted(request.field(QStringLiteral("access_token")), email))
        return refusal(QStringLiteral("Google sign-in could not be verified"));
    // byEmail also finds accounts made by e-mail registration, so they can sign in with Google
    // under the same address.
    const AccountStore::Account* account = m_store.byEmail(email);
    if (!account)
        return refusal(
            QStringLiteral("No account is registered with this Google email. Please sign up first."));
    return signedIn(*account, QStringLiteral("Login successfully"));
}

// An account made from a Google identity has no password: it signs in with Google, or sets one through
// the password recovery.
HttpResponse AccountService::googleRegistration(const HttpRequest& request)
{
    const QString email = request.field(QStringLiteral("email"));
    // The identity is checked before the fields; googleIdentityAccepted already needs a non-empty
    // email, so present adds only the check of a trimmed address.
    if (!googleIdentityAccepted(request.field(QStringLiteral("access_token")), email))
        return refusal(QStringLiteral("Google sign-in could not be verified"));
    if (!present(request, {"email", "first_name"}))
        return refusal(QStringLiteral("Please fill in every field"));
    // The password and mobile stay empty; updateRegistration fills in the mobile later.
    const std::optional<int> id =
        m_store.add({0, email, QString(), request.field(QStringLiteral("first_name")),
                     request.field(QStringLiteral("last_name")), QString()});
    if (!id)
        return refusal(QStringLiteral("The email has already been taken."));
    return signedIn(*m_store.byId(*id), QStringLiteral("Registered successfully"));
}

// A desktop sends an access token of the stand-in, which must be live and name the same address; a phone
// sends its Google account id, which the stand-in cannot check and accepts when present.
bool AccountService::googleIdentityAccepted(const QString& accessToken, const QString& email) const
{
    // Without both a token and an address there is nothing to match.
    if (accessToken.isEmpty() || email.isEmpty())
        return false;
    if (!OAuthStandIn::looksIssuedHere(accessToken))
        return true;
    const std::optional<QString> identity = m_oauth->emailForAccessToken(accessToken);
    // An unknown token gives no identity and so false; a known one must name the same address,
    // without regard to case.
    return identity && identity->compare(email, Qt::CaseInsensitive) == 0;
}

HttpResponse AccountService::signedIn(const AccountStore::Account& account, const QString& message)
{
    // Each sign-in issues a new token through the store and leaves earlier tokens valid.
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"), message},
                  {QStringLiteral("user_data"), QJsonArray{userRecord(account)}},
                  {QStringLiteral("api_token"), m_store.issueToken(account.id)}});
}
