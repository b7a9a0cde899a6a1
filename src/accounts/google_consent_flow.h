#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QNetworkAccessManager;
class QTcpServer;
class QTcpSocket;

// The endpoints and the installed-application client of the desktop Google flow. The defaults come from
// the build settings; tests point them at a local fake.
struct GoogleConsentConfig {
    QString authUrl;
    QString tokenUrl;
    QString userinfoUrl;
    QString clientId;
    QString clientSecret;

    static GoogleConsentConfig fromBuildSettings();
};

// What a successful code exchange gives; only the access token is used by the sign-ins.
struct GoogleConsentResult {
    QString accessToken;
    QString tokenType;
    QDateTime expiry; // UTC: now + "expires_in" - 20 s
    QString refreshToken;
    QString idToken;
    QStringList grantedScopes;
};

// One desktop consent flow: a one-shot listener on one port of both loopback addresses (127.0.0.1 and
// ::1, since the browser may try either for "localhost"), the consent page in the browser, the checks of
// the redirect, the code exchange with PKCE and the answer to the browser. Requests for another path
// than the redirect's (a browser's icon) get a 404 and leave the listener waiting, up to ten of them. Each
// flow has its own listeners, state and verifier. Nothing here logs the client secret, the authorization
// code, the verifier or a token.
class GoogleConsentFlow : public QObject {
    Q_OBJECT
public:
    explicit GoogleConsentFlow(QObject* parent = nullptr,
                               GoogleConsentConfig config = GoogleConsentConfig::fromBuildSettings());
    ~GoogleConsentFlow() override;

    // Runs the flow once; nullopt when it failed (errorText() says why). It waits without a time limit
    // for the browser's redirect.
    QCoro::Task<std::optional<GoogleConsentResult>> run(QStringList scopes);

    QString errorText() const { return m_error; }
    // Whether end() stopped the flow, rather than a failure of its own.
    bool wasEnded() const { return m_ended; }
    // Stops a running flow: its listeners close and run() yields nothing. A browser that already sent
    // its redirect gets the error answer.
    void end();
    // "http://localhost:" + the listener's port, once listening.
    QString redirectUri() const { return m_redirectUri; }
    bool isListening() const;
    // The loopback addresses listened on: 127.0.0.1, and ::1 where the machine has it.
    QList<QHostAddress> listenAddresses() const;

    // The userinfo GET with "Authorization: Bearer <token>"; nullopt (logged "Failed to get user email")
    // on a status other than 200, a transport failure or a body that is not a JSON object.
    static QCoro::Task<std::optional<QJsonObject>>
    userInfo(QString accessToken, GoogleConsentConfig config = GoogleConsentConfig::fromBuildSettings());

    // The PKCE challenge of a verifier: SHA-256, base64url without padding.
    static QString challengeFor(const QString& verifier);

signals:
    // The consent URL was built and handed to the browser.
    void consentUrlReady(const QString& url);
    // The listener read its first complete request head (used inside the flow).
    void requestHeadRead(QTcpSocket* socket, const QByteArray& head);

private:
    QCoro::Task<std::optional<GoogleConsentResult>> runSteps(QStringList scopes);
    bool listen();
    void acceptConnections(QTcpServer* listener);
    void closeListeners();
    std::optional<QString> checkRedirect(const QByteArray& head, QString& code) const;
    QCoro::Task<std::optional<GoogleConsentResult>> exchange(QString code);
    QString consentUrl(const QStringList& scopes, const QString& challenge) const;
    void openInBrowser(const QString& url);
    void fail(const QString& error);

    GoogleConsentConfig m_config;
    QTcpServer* m_listener;   // 127.0.0.1
    QTcpServer* m_listenerV6; // ::1 on the same port
    QNetworkAccessManager* m_network;
    QString m_redirectUri;
    QString m_state;
    QString m_verifier;
    QString m_error;
    bool m_headRead = false;
    int m_strayRequests = 0; // requests for other paths than the redirect's, answered 404
    bool m_ended = false;
};
