#pragma once

#include "http_server.h"

#include <QDeadlineTimer>
#include <QString>

#include <map>
#include <optional>

// A local stand-in of Google's consent flow for installed applications, so the desktop Google sign-in
// runs offline: the authorization endpoint consents at once and redirects to the loopback listener, the
// token endpoint checks the one-use code, the client secret and the PKCE verifier, and the userinfo
// endpoint names the demo student for every token it issued.
class OAuthStandIn {
public:
    // The client registered with the stand-in: the build's default Google client.
    static constexpr const char* clientId = "demo-client-id";
    static constexpr const char* clientSecret = "demo-client-secret";
    // The identity behind every consent.
    static constexpr const char* identityEmail = "google.student@example.com";

    HttpResponse authorize(const HttpRequest& request);
    HttpResponse token(const HttpRequest& request);
    HttpResponse userinfo(const HttpRequest& request);

    // Tokens issued here carry this prefix, which tells them from the account ids that phones send.
    static bool looksIssuedHere(const QString& accessToken);
    // The e-mail address behind a live access token issued here.
    std::optional<QString> emailForAccessToken(const QString& accessToken);

private:
    struct Grant {
        QString redirectUri;
        QString codeChallenge;
        QString scope;
        QDeadlineTimer expiry;
    };
    struct Issued {
        QString email;
        QDeadlineTimer expiry;
    };

    void dropExpired();
    static std::optional<QString> checkedRedirect(const QString& text);
    static bool verifierMatches(const QString& verifier, const QString& challenge);
    static HttpResponse redirect(const QString& redirectUri, const QString& query);

    std::map<QString, Grant> m_codes;
    std::map<QString, Issued> m_tokens;
};
