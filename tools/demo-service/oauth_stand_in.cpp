/*
 * Implements the OAuth authorization-code flow with PKCE using two in-memory maps. authorize
 * stores a random one-use code together with its redirect address, challenge and scope. token
 * spends that code for a random access token. userinfo and emailForAccessToken resolve such a
 * token to the fixed identity email. Codes live ten minutes and tokens 3599 seconds; expired
 * entries are swept at the start of authorize, token and emailForAccessToken, not by a timer. A
 * client therefore calls authorize, follows the 302 to its loopback address, and posts the code
 * with the matching verifier to token before the code expires.
 */
#include "oauth_stand_in.h"

#include "random_text.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
const QString tokenPrefix = QStringLiteral("demo-at-");
// Also sent to the client as expires_in.
constexpr int tokenLifetimeSeconds = 3599;
constexpr qint64 codeLifetimeMs = 10 * 60 * 1000;

// A query value as a browser form would mean it: '+' is a blank, "%2B" a plus sign.
QString queryValue(const HttpRequest& request, const QString& name)
{
    // FullyEncoded keeps "%2B" encoded, so only literal '+' signs become blanks: "a+b%2Bc" gives
    // "a b+c".
    QString raw = request.query.queryItemValue(name, QUrl::FullyEncoded);
    return QUrl::fromPercentEncoding(raw.replace(QLatin1Char('+'), QLatin1String("%20")).toLatin1());
}

// Encodes every reserved character, so a state or code value cannot add parameters to the redirect
// query.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

HttpResponse jsonReply(const QJsonObject& object, int status = 200)
{
    HttpResponse response = HttpResponse::json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
    // Token replies must not be kept by caches.
    response.headers.emplaceBack("Cache-Control", "no-store");
    return response;
}

HttpResponse invalidGrant()
{
    return jsonReply({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}, 400);
}

// The reason is appended as is. Every caller in this file passes fixed text.
HttpResponse refusalPage(const QByteArray& reason)
{
    HttpResponse response =
        HttpResponse::text("<!DOCTYPE html><title>Sign-in refused</title><p>" + reason, 400);
    response.contentType = "text/html; charset=utf-8";
    return response;
}
} // namespace

HttpResponse OAuthStandIn::authorize(const HttpRequest& request)
{
    dropExpired();
    // An unknown client or a redirect off this machine is answered here, never redirected.
    const std::optional<QString> redirectUri =
        checkedRedirect(queryValue(request, QStringLiteral("redirect_uri")));
    if (!redirectUri)
        return refusalPage("The redirect address must be http://localhost or http://127.0.0.1 with a port.");
    if (queryValue(request, QStringLiteral("client_id")) != QLatin1String(clientId))
        return refusalPage("Unknown client.");

    const QString state = queryValue(request, QStringLiteral("state"));
    // Empty when the client sent no state, so no "&state=" is added. The state "x y" becomes
    // "&state=x%20y".
    const QString stateParam = state.isEmpty() ? QString() : QStringLiteral("&state=") + encoded(state);
    const QString challenge = queryValue(request, QStringLiteral("code_challenge"));
    // 43 characters is the length of a 32-byte SHA-256 digest in base64url without padding.
    static const QRegularExpression challengeForm(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    // These checks come after the redirect and client checks, so their failures can be sent back
    // to an accepted loopback address as error=invalid_request.
    if (queryValue(request, QStringLiteral("response_type")) != QLatin1String("code") ||
        queryValue(request, QStringLiteral("code_challenge_method")) != QLatin1String("S256") ||
        !challengeForm.match(challenge).hasMatch())
        return redirect(*redirectUri, QStringLiteral("error=invalid_request") + stateParam);

    QString scope = queryValue(request, QStringLiteral("scope"));
    if (scope.isEmpty())
        scope = QStringLiteral("email profile");
    const QString code = RandomText::base64Url(32);
    // Keyed by the code itself. The deadline starts now, and dropExpired removes the entry once it
    // passes.
    m_codes[code] = {*redirectUri, challenge, scope, QDeadlineTimer(codeLifetimeMs)};
    return redirect(*redirectUri, QStringLiteral("code=") + encoded(code) + stateParam);
}

HttpResponse OAuthStandIn::token(const HttpRequest& request)
{
    dropExpired();
    // A code is spent by the first exchange that names it, whether that exchange succeeds or not.
    const auto found = m_codes.find(request.field(QStringLiteral("code")));
    if (found == m_codes.end())
        return invalidGrant();
    // Copied before erase, because erasing invalidates found.
    const Grant grant = found->second;
    m_codes.erase(found);

    // Every comparison is exact text, and the redirect_uri must be exactly the one stored by
    // authorize.
    if (request.field(QStringLiteral("grant_type")) != QLatin1String("authorization_code") ||
        request.field(QStringLiteral("client_id")) != QLatin1String(clientId) ||
        request.field(QStringLiteral("client_secret")) != QLatin1String(clientSecret) ||
        request.field(QStringLiteral("redirect_uri")) != grant.redirectUri ||
        !verifierMatches(request.field(QStringLiteral("code_verifier")), grant.codeChallenge))
        return invalidGrant();

    const QString accessToken = tokenPrefix + RandomText::base64Url(32);
    // Every token maps to the same identity email, whatever scope was granted.
    m_tokens[accessToken] = {QString::fromLatin1(identityEmail),
                             QDeadlineTimer(tokenLifetimeSeconds * 1000LL)};
    return jsonReply({{QStringLiteral("access_token"), accessToken},
                      {QStringLiteral("expires_in"), tokenLifetimeSeconds},
                      {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                      {QStringLiteral("scope"), grant.scope},
                      {QStringLiteral("id_token"), QStringLiteral("demo")}});
}

HttpResponse OAuthStandIn::userinfo(const HttpRequest& request)
{
    const QString authorization = QString::fromLatin1(request.header("authorization"));
    const QString scheme = QStringLiteral("Bearer ");
    // The scheme is matched without regard to case, so "bearer abc" is accepted; the token is
    // trimmed. A missing header gives nullopt and so the 401 below.
    const std::optional<QString> email = authorization.startsWith(scheme, Qt::CaseInsensitive)
                                             ? emailForAccessToken(authorization.mid(scheme.size()).trimmed())
                                             : std::nullopt;
    if (!email) {
        HttpResponse response = jsonReply({{QStringLiteral("error"), QStringLiteral("invalid_token")}}, 401);
        // Tells the client in the header that the token, not the request, was rejected.
        response.headers.emplaceBack("WWW-Authenticate", R"(Bearer error="invalid_token")");
        return response;
    }
    return jsonReply({{QStringLiteral("sub"), QStringLiteral("100000000000000000001")},
                      {QStringLiteral("email"), *email},
                      {QStringLiteral("email_verified"), true},
                      {QStringLiteral("name"), QStringLiteral("Meera Iyer")},
                      {QStringLiteral("given_name"), QStringLiteral("Meera")},
                      {QStringLiteral("family_name"), QStringLiteral("Iyer")},
                      {QStringLiteral("picture"), QStringLiteral("")}});
}

bool OAuthStandIn::looksIssuedHere(const QString& accessToken)
{
    // Checks only the prefix, not whether the token is still in m_tokens. emailForAccessToken does
    // that.
    return accessToken.startsWith(tokenPrefix);
}

std::optional<QString> OAuthStandIn::emailForAccessToken(const QString& accessToken)
{
    dropExpired();
    const auto found = m_tokens.find(accessToken);
    if (found == m_tokens.end())
        return std::nullopt;
    return found->second.email;
}

void OAuthStandIn::dropExpired()
{
    // Uses C++20 std::erase_if on the maps.
    std::erase_if(m_codes, [](const auto& entry) { return entry.second.expiry.hasExpired(); });
    std::erase_if(m_tokens, [](const auto& entry) { return entry.second.expiry.hasExpired(); });
}

// The redirect address when it is a loopback listener of this machine: http, the host localhost or
// 127.0.0.1, an explicit port, and nothing after it but an optional "/".
std::optional<QString> OAuthStandIn::checkedRedirect(const QString& text)
{
    // Blanks and control characters never reach the Location header.
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7f; }))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    const bool loopback =
        url.host() == QLatin1String("localhost") || url.host() == QLatin1String("127.0.0.1");
    if (!url.isValid() || url.scheme() != QLatin1String("http") || !loopback || url.port() <= 0 ||
        !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")) ||
        url.hasQuery() || url.hasFragment())
        return std::nullopt;
    // Returns the text unchanged, so token compares against exactly what the client sent.
    return text;
}

bool OAuthStandIn::verifierMatches(const QString& verifier, const QString& challenge)
{
    // The verifier must be 43 to 128 characters from the unreserved set. Anything else is refused
    // before hashing.
    static const QRegularExpression verifierForm(QStringLiteral("^[A-Za-z0-9._~-]{43,128}$"));
    if (!verifierForm.match(verifier).hasMatch())
        return false;
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    // S256 check: the base64url of the verifier's SHA-256, without padding, must equal the stored
    // challenge byte for byte.
    return digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) ==
           challenge.toLatin1();
}

// The consent page of the stand-in: it redirects at once, as if the student had agreed.
HttpResponse OAuthStandIn::redirect(const QString& redirectUri, const QString& query)
{
    const QByteArray location = (redirectUri + QLatin1Char('?') + query).toUtf8();
    HttpResponse response =
        HttpResponse::text("<!DOCTYPE html><title>Signing in</title><p>Signing in to Quorvia Student as " +
                               QByteArray(identityEmail) + "...",
                           302);
    response.contentType = "text/html; charset=utf-8";
    response.headers.emplaceBack("Location", location);
    return response;
}
