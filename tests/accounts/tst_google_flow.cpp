/*
 * Checks the Google consent flow that listens on a loopback port for the browser's redirect, and
 * the desktop and phone sign-in, registration and client paths built on it. FakeBrowser stands in
 * for the system browser. Through the LinkOpener it records each consent URL, and unless held it
 * replays the redirect over HTTP to the flow's listener, keeping the listener's answer. Fixture
 * wires a PageTestApp whose FakeService answers the token and userinfo endpoints that the config
 * points at, and it checks that no secret of a flow reaches the log. The slots drive
 * GoogleConsentFlow directly, then go through pages, GoogleSignIn, GoogleRegistration and
 * LoopbackGoogleSignInClient, asserting on requests sent, listener lifetime, HTTP status codes and
 * messages shown.
 */
#include "accounts/account_request.h"
#include "accounts/desktop/new_login_screen.h"
#include "accounts/desktop/new_sign_up_screen.h"
#include "accounts/google_account.h"
#include "accounts/google_consent_flow.h"
#include "accounts/google_consent_slot.h"
#include "accounts/google_registration.h"
#include "accounts/google_sign_in.h"
#include "accounts/loopback_google_sign_in_client.h"
#include "accounts/mobile/login_screen.h"
#include "accounts/mobile/register_screen.h"
#include "platform/google_sign_in_client.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"
#include "support/scripted_google_sign_in_client.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

// QTest data columns and QFETCH carry their values in QVariant, so HttpResponse must be a declared
// metatype before any column can hold a token or userinfo answer.
Q_DECLARE_METATYPE(HttpResponse)

namespace {

// These four values are looked for in the log by verifyNoSecretLogged, so each is distinct and
// long enough not to appear by chance.
const QString clientSecret = QStringLiteral("GOCSPX-unit-test-secret-0123456789a");
// The code holds characters that must be escaped in a query, so it only comes back unchanged in
// the token form if the redirect is escaped once and decoded once on the way.
const QString authCode = QStringLiteral("4/0Ab+c=d%e/f");
// Equal to the access_token and refresh_token inside tokenReply's default body; change the two
// together.
const QString accessToken = QStringLiteral("ya29.unit-test-access-token");
const QString refreshToken = QStringLiteral("1//unit-test-refresh-token");

// Gives the body of a granted token reply, or overrides itself when that is non-empty. The default
// says expires_in 3600, which the expiry window in grantedConsentGivesTheToken is built on, and
// its scope adds openid to the two requested scopes.
QByteArray tokenReply(const QByteArray& overrides = {})
{
    if (!overrides.isEmpty())
        return overrides;
    return R"({"access_token":"ya29.unit-test-access-token","token_type":"Bearer","expires_in":3600,)"
           R"("scope":"email profile openid","refresh_token":"1//unit-test-refresh-token","id_token":"e.x.y"})";
}

// Takes the query still fully encoded, so queryItems keeps the items in the order and escaping the
// flow wrote them; the key-order check relies on this.
QUrlQuery queryOf(const QString& url)
{
    return QUrlQuery(QUrl(url).query(QUrl::FullyEncoded));
}

// Decodes the value fully, so escapes in state, redirect_uri or code_challenge are undone before
// comparison; a key that is absent gives an empty string.
QString param(const QString& url, const QString& key)
{
    return queryOf(url).queryItemValue(key, QUrl::FullyDecoded);
}

// Plays the browser: takes the consent URL from the link opener and, unless told to hold it, sends
// the redirect that the authorization page would send, with the code and the state.
class FakeBrowser : public QObject {
public:
    // One answer from the flow's listener to a redirect. status stays 0 when no HTTP answer came
    // at all, as when the port no longer listens.
    struct Answer {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };
    // The redirect's query and method, given the consent URL.
    using Redirect = std::function<QPair<QByteArray, QUrlQuery>(const QString& consentUrl)>;

    // The opener records the URL first, so refused and held opens are still counted in
    // consentUrls.
    FakeBrowser()
        : opener(nullptr, [this](const QUrl& url) {
            consentUrls << url.toString(QUrl::FullyEncoded);
            // Returning false tells the caller that no browser could be launched.
            if (refuse)
                return false;
            // The redirect is queued rather than sent from inside the opener, so the flow first
            // returns to the event loop with its listener in place; the lambda keeps its own copy
            // of the URL.
            if (!hold)
                QMetaObject::invokeMethod(
                    this, [this, u = consentUrls.last()] { follow(u); }, Qt::QueuedConnection);
            return true;
        })
    {}

    // What a granting consent page sends: a GET whose code is escaped once and whose state is
    // copied unchanged from the consent URL, so the flow's state check passes.
    static QPair<QByteArray, QUrlQuery> grant(const QString& consentUrl)
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(authCode)));
        query.addQueryItem(QStringLiteral("state"), param(consentUrl, QStringLiteral("state")));
        return {"GET", query};
    }

    // Sends the redirect for consentUrl to the listener of target (by default the same flow).
    void follow(const QString& consentUrl, const QString& targetUrl = {})
    {
        // A test's redirect hook, when set, replaces the granting redirect, which lets rows send
        // other methods, states, errors or no code.
        const auto [method, query] = redirect ? redirect(consentUrl) : grant(consentUrl);
        // The redirect URI names "localhost"; the fake goes straight to one of its loopback addresses.
        QUrl target(param(targetUrl.isEmpty() ? consentUrl : targetUrl, QStringLiteral("redirect_uri")));
        // With host set to "::1", the same request reaches the IPv6 listener instead.
        target.setHost(host);
        // StrictMode with the already-encoded query keeps the escapes exactly as built, so the
        // listener decodes them itself.
        target.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
        // sendCustomRequest is used so that POST, PUT or any other verb can be sent as the
        // redirect, not only GET.
        QNetworkReply* reply = network.sendCustomRequest(QNetworkRequest(target), method);
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            // Every finished reply is recorded, failed ones included, so a refused connection
            // shows up as an Answer with status 0.
            answers << Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                              reply->readAll()};
            // The reply belongs to the network manager; deleteLater frees it after this handler
            // returns.
            reply->deleteLater();
        });
    }

    // Handed to the app registry by Fixture, so every link the app opens passes through the lambda
    // above.
    LinkOpener opener;
    QNetworkAccessManager network;
    // Every consent URL offered, in the order the opener was called, one per started flow.
    QStringList consentUrls;
    // Filled asynchronously as replies finish; tests use QTRY_COMPARE on its size before reading
    // it.
    QList<Answer> answers;
    Redirect redirect;
    // When true, nothing is sent until the test calls follow itself, so it can act while the
    // listener waits.
    bool hold = false;
    bool refuse = false; // the system opens no browser
    // IPv4 loopback by default; the redirect URI's own host is replaced by this.
    QString host = QStringLiteral("127.0.0.1");
};

// A PageTestApp whose link opener is the fake browser and whose FakeService also plays Google's token and
// userinfo endpoints.
struct Fixture {
    // Builds a fresh app per test, so registry, service requests and opened pages never carry over
    // between slots.
    Fixture()
    {
        // The registry gets the browser's opener by address; the browser lives exactly as long as
        // the fixture.
        app.registry.provide<LinkOpener>(&browser.opener);
        // An accepted sign-in reloads these two.
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
        // Every endpoint of the config sits under FakeService's base URL, so token and userinfo
        // requests are recorded with requestsTo like any other.
        const QString base = app.service.baseUrl().toString();
        config = {base + QStringLiteral("/oauth/authorize"), base + QStringLiteral("/oauth/token"),
                  base + QStringLiteral("/oauth/userinfo"), QStringLiteral("unit-test-client.apps.example"),
                  clientSecret};
        // The default token and userinfo answers grant everything; slots that need a failure
        // overwrite one path with setResponse.
        app.service.setResponse(QStringLiteral("/oauth/token"), HttpResponse::json(tokenReply()));
        app.service.setResponse(QStringLiteral("/oauth/userinfo"),
                                HttpResponse::json(R"({"email":"asha@example.com","name":"Asha Rao"})"));
    }
    // All recorded requests to the token path, in order; the count shows how many exchanges a flow
    // really made.
    QList<FakeService::Request> tokenRequests() const
    {
        return app.service.requestsTo(QStringLiteral("/oauth/token"));
    }

    // No secret of the flow may reach the log, whatever happened.
    void verifyNoSecretLogged(const LogCapture& log) const
    {
        // The log is joined into one string, so a secret split over nothing but one line is still
        // found.
        const QString all = log.joined();
        QVERIFY(!all.contains(clientSecret));
        QVERIFY(!all.contains(authCode));
        // The escaped form of the code is checked as well, since the redirect's query carries it
        // escaped.
        QVERIFY(!all.contains(QString::fromLatin1(QUrl::toPercentEncoding(authCode))));
        QVERIFY(!all.contains(accessToken));
        QVERIFY(!all.contains(refreshToken));
        // The code verifier is random per flow, so it is read back from each token request instead
        // of being a constant.
        for (const auto& request : tokenRequests())
            QVERIFY(!all.contains(request.field(QStringLiteral("code_verifier"))));
    }

    // The phone LoginScreen over a bare page, its Google button on the loopback flow of this fixture;
    // the client lives as long as the pages (the navigator goes with the fixture).
    LoginScreen* openPhoneLogin(int width)
    {
        // The client is parented to the navigator, so it is destroyed with the pages and outlives
        // every click on their buttons.
        app.registry.provide<GoogleSignInClient>(new LoopbackGoogleSignInClient(&app.navigator, config));
        app.navigator.push(new Page);
        auto* page = new LoginScreen;
        app.navigator.push(page);
        app.navigator.resize(width, 860);
        app.navigator.show();
        // Returns nullptr if the window never shows; callers QVERIFY the page before clicking.
        return QTest::qWaitForWindowExposed(&app.navigator) ? page : nullptr;
    }

    PageTestApp app;
    FakeBrowser browser;
    // Filled in the constructor with the FakeService endpoints and the fixed client id and secret;
    // flows and clients take it by value or reference from here.
    GoogleConsentConfig config;
};

// run must join these with a space; the consent URL's scope is checked as "email profile".
const QStringList scopes{QStringLiteral("email"), QStringLiteral("profile")};

// A port counts as refusing when no connection is made within 2000 ms; used to show that a
// listener has closed.
bool portRefuses(quint16 port, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
{
    QTcpSocket probe;
    probe.connectToHost(address, port);
    return !probe.waitForConnected(2000);
}

// Whether this machine has the IPv6 loopback address at all.
bool machineHasIpv6Loopback()
{
    // Binding port 0 on ::1 succeeds only when the machine has that address; the probe stops
    // listening when it goes out of scope.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}

// Reads the port from the consent URL's redirect_uri, the one the flow listens on.
quint16 redirectPort(const QString& consentUrl)
{
    return quint16(QUrl(param(consentUrl, QStringLiteral("redirect_uri"))).port());
}

} // namespace

// Each slot builds its own Fixture; slots that read session() set the fields they depend on first.
class TestGoogleFlow : public QObject {
    Q_OBJECT
private slots:
    // A fixed verifier with its expected challenge pins challengeFor to one exact output,
    // independent of any randomness in the flow.
    void pkceValuesFollowTheStandard()
    {
        QCOMPARE(
            GoogleConsentFlow::challengeFor(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
            QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    void grantedConsentGivesTheToken()
    {
        Fixture f;
        LogCapture log;
        GoogleConsentFlow flow(nullptr, f.config);
        QList<QHostAddress> boundTo;
        // The addresses are read when the consent URL is ready, while the listener is up; once the
        // flow ends they are closed.
        connect(&flow, &GoogleConsentFlow::consentUrlReady, this, [&] { boundTo = flow.listenAddresses(); });
        auto run = flow.run(scopes);
        // waitFor spins the event loop, which lets the queued redirect, the token exchange and the
        // reply run before run completes.
        const std::optional<GoogleConsentResult> result = QCoro::waitFor(run);

        // On failure the flow's error text is printed with the assertion.
        QVERIFY2(result, qPrintable(flow.errorText()));
        QCOMPARE(result->accessToken, accessToken);
        QCOMPARE(result->tokenType, QStringLiteral("Bearer"));
        QCOMPARE(result->refreshToken, refreshToken);
        QCOMPARE(result->idToken, QStringLiteral("e.x.y"));
        QCOMPARE(result->grantedScopes,
                 QStringList({QStringLiteral("email"), QStringLiteral("profile"), QStringLiteral("openid")}));
        // The expiry is absolute, so it is measured back from now. Accepting only (3570, 3580]
        // seconds for an expires_in of 3600 means the flow keeps a margin and records an expiry
        // earlier than the full lifetime.
        const qint64 expiresIn = QDateTime::currentDateTimeUtc().secsTo(result->expiry);
        QVERIFY2(expiresIn > 3570 && expiresIn <= 3580, qPrintable(QString::number(expiresIn)));

        // One flow opens exactly one consent URL.
        QCOMPARE(f.browser.consentUrls.size(), 1);
        const QString consent = f.browser.consentUrls.first();
        QVERIFY(consent.startsWith(f.config.authUrl + QStringLiteral("?")));
        QStringList keys;
        for (const auto& item : queryOf(consent).queryItems())
            keys << item.first;
        // Both the set of query keys and their order are fixed.
        QCOMPARE(keys, QStringList({QStringLiteral("client_id"), QStringLiteral("response_type"),
                                    QStringLiteral("redirect_uri"), QStringLiteral("scope"),
                                    QStringLiteral("code_challenge"), QStringLiteral("code_challenge_method"),
                                    QStringLiteral("state")}));
        QCOMPARE(param(consent, QStringLiteral("client_id")), f.config.clientId);
        QCOMPARE(param(consent, QStringLiteral("response_type")), QStringLiteral("code"));
        QCOMPARE(param(consent, QStringLiteral("scope")), QStringLiteral("email profile"));
        QCOMPARE(param(consent, QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        // The state is 32 characters from the URL-safe base64 alphabet, so it needs no escaping in
        // the redirect.
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{32}$"))
                    .match(param(consent, QStringLiteral("state")))
                    .hasMatch());
        const QString redirectUri = param(consent, QStringLiteral("redirect_uri"));
        // The redirect URI has a port and no path; the browser's redirect is therefore a request
        // for "/".
        QVERIFY(
            QRegularExpression(QStringLiteral("^http://localhost:[0-9]+$")).match(redirectUri).hasMatch());
        // The same port on both loopback addresses, whichever of them the browser tries for "localhost".
        QList<QHostAddress> loopback{QHostAddress(QHostAddress::LocalHost)};
        if (machineHasIpv6Loopback())
            loopback << QHostAddress(QHostAddress::LocalHostIPv6);
        // Both listeners share one port, IPv4 first; the IPv6 one is expected only where the
        // machine has ::1.
        QCOMPARE(boundTo, loopback);

        // Exactly one exchange per granted redirect.
        QCOMPARE(f.tokenRequests().size(), 1);
        const FakeService::Request token = f.tokenRequests().first();
        QCOMPARE(token.method, QStringLiteral("POST"));
        QCOMPARE(token.contentType, QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        // The form carries these fields and no others, in this order.
        QCOMPARE(token.fieldNames(),
                 QStringList({QStringLiteral("client_id"), QStringLiteral("client_secret"),
                              QStringLiteral("code"), QStringLiteral("code_verifier"),
                              QStringLiteral("grant_type"), QStringLiteral("redirect_uri")}));
        QCOMPARE(token.field(QStringLiteral("client_id")), f.config.clientId);
        QCOMPARE(token.field(QStringLiteral("client_secret")), clientSecret);
        // The form carries the code decoded, identical to what the consent page granted.
        QCOMPARE(token.field(QStringLiteral("code")), authCode);
        QCOMPARE(token.field(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
        // The token request repeats the redirect URI exactly as given in the consent URL.
        QCOMPARE(token.field(QStringLiteral("redirect_uri")), redirectUri);
        const QString verifier = token.field(QStringLiteral("code_verifier"));
        // The verifier is 128 characters from the unreserved set, and its challenge must be the
        // one the consent URL carried.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-Za-z._~-]{128}$")).match(verifier).hasMatch());
        QCOMPARE(GoogleConsentFlow::challengeFor(verifier), param(consent, QStringLiteral("code_challenge")));

        // The browser's answer finishes after run has completed, so it is awaited with QTRY.
        QTRY_COMPARE(f.browser.answers.size(), 1);
        const FakeBrowser::Answer page = f.browser.answers.first();
        QCOMPARE(page.status, 200);
        QCOMPARE(page.contentType, QByteArray("text/html; charset=UTF-8"));
        QVERIFY(page.body.contains("<title>Authorization successful.</title>"));
        QVERIFY(page.body.contains("Application has successfully obtained access credentials"));
        QVERIFY(page.body.contains("This window can be closed now."));

        // The listener is closed on both loopback addresses once the flow ends.
        QVERIFY(!flow.isListening());
        QVERIFY(portRefuses(QUrl(redirectUri).port()));
        if (machineHasIpv6Loopback())
            QVERIFY(portRefuses(QUrl(redirectUri).port(), QHostAddress(QHostAddress::LocalHostIPv6)));
        // The consent URL itself may be logged; the checks that follow cover only secrets.
        QVERIFY(log.contains(consent));
        f.verifyNoSecretLogged(log);
    }

    // Each row gives the redirect's method, its query template, the token endpoint's answer, the
    // expected error text and how many token requests should be made. The order of the rows shows
    // the order of the checks: method, then state, then an error parameter, then the code.
    void failedRedirectOrExchangeAnswers500_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("query"); // STATE stands for the flow's state
        QTest::addColumn<HttpResponse>("tokenAnswer");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("tokenRequests");

        const HttpResponse ok = HttpResponse::json(tokenReply());
        const QString code = QStringLiteral("code=") + QString::fromLatin1(QUrl::toPercentEncoding(authCode));
        const QString stateMismatch = QStringLiteral("Invalid response from server (state did not match).");
        const QString exchange =
            QStringLiteral("Failed to exchange authorization code. Invalid server response.");
        const QString noScope =
            QStringLiteral("The response did not include a `scope` value of type `String`.");

        QTest::newRow("wrong method")
            << QByteArray("POST") << code + QStringLiteral("&state=STATE") << ok
            << "Invalid response from server (expected GET request callback, got: POST)." << 0;
        // A wrong method with a wrong state still reports the method, so the method is checked
        // first.
        QTest::newRow("method checked before state")
            << QByteArray("PUT") << code + QStringLiteral("&state=other") << ok
            << "Invalid response from server (expected GET request callback, got: PUT)." << 0;
        QTest::newRow("state mismatch")
            << QByteArray("GET") << code + QStringLiteral("&state=other") << ok << stateMismatch << 0;
        QTest::newRow("state missing") << QByteArray("GET") << code << ok << stateMismatch << 0;
        // An error parameter with a wrong state still reports the state, so state comes before the
        // error.
        QTest::newRow("state checked before error")
            << QByteArray("GET") << "error=access_denied&state=other" << ok << stateMismatch << 0;
        QTest::newRow("consent refused")
            << QByteArray("GET") << "error=access_denied&state=STATE" << ok
            << "Error occurred while obtaining access credentials: access_denied" << 0;
        QTest::newRow("no code") << QByteArray("GET") << "state=STATE" << ok
                                 << "Invalid response from server (no auth code transmitted)." << 0;
        // An empty code value counts the same as no code at all.
        QTest::newRow("empty code") << QByteArray("GET") << "code=&state=STATE" << ok
                                    << "Invalid response from server (no auth code transmitted)." << 0;

        const QString granted = code + QStringLiteral("&state=STATE");
        // From here on the redirect is valid, so exactly one token request is made and every
        // exchange failure reports the same text.
        QTest::newRow("token 400") << QByteArray("GET") << granted
                                   << HttpResponse::json(R"({"error":"invalid_grant"})", 400) << exchange
                                   << 1;
        // A 400 status fails even with a full token body, so the status is judged, not only the
        // body.
        QTest::newRow("token 400 with a token body")
            << QByteArray("GET") << granted << HttpResponse::json(tokenReply(), 400) << exchange << 1;
        QTest::newRow("token not json")
            << QByteArray("GET") << granted << HttpResponse::text("<html>", 200) << exchange << 1;
        QTest::newRow("token type not Bearer")
            << QByteArray("GET") << granted
            << HttpResponse::json(R"({"access_token":"a","token_type":"MAC","expires_in":1,"scope":"email"})")
            << exchange << 1;
        QTest::newRow("no access token")
            << QByteArray("GET") << granted
            << HttpResponse::json(R"({"token_type":"Bearer","expires_in":1,"scope":"email"})") << exchange
            << 1;
        // expires_in must be a JSON integer: a string "1" or the number 1.5 both fail.
        QTest::newRow("expires_in as text")
            << QByteArray("GET") << granted
            << HttpResponse::json(
                   R"({"access_token":"a","token_type":"Bearer","expires_in":"1","scope":"email"})")
            << exchange << 1;
        QTest::newRow("expires_in a fraction")
            << QByteArray("GET") << granted
            << HttpResponse::json(
                   R"({"access_token":"a","token_type":"Bearer","expires_in":1.5,"scope":"email"})")
            << exchange << 1;
        // A missing or non-string scope has its own message rather than the general exchange
        // error.
        QTest::newRow("no scope") << QByteArray("GET") << granted
                                  << HttpResponse::json(
                                         R"({"access_token":"a","token_type":"Bearer","expires_in":1})")
                                  << noScope << 1;
        QTest::newRow("scope not text")
            << QByteArray("GET") << granted
            << HttpResponse::json(R"({"access_token":"a","token_type":"Bearer","expires_in":1,"scope":[]})")
            << noScope << 1;
        // A response with drop set has the service close the connection before answering.
        HttpResponse dropped;
        dropped.drop = true;
        // One exchange sends one request, also when its connection closes before any answer.
        QTest::newRow("token connection dropped") << QByteArray("GET") << granted << dropped << exchange << 1;
    }
    void failedRedirectOrExchangeAnswers500()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, query);
        QFETCH(HttpResponse, tokenAnswer);
        QFETCH(QString, error);
        QFETCH(int, tokenRequests);

        Fixture f;
        // The row's token answer replaces the granting default before the flow starts.
        f.app.service.setResponse(QStringLiteral("/oauth/token"), tokenAnswer);
        // STATE is replaced with the flow's real state, while "other" stays a mismatch; the lambda
        // captures the row's values by reference, which outlive the flow.
        f.browser.redirect = [&](const QString& consent) {
            QString text = query;
            text.replace(QStringLiteral("STATE"), param(consent, QStringLiteral("state")));
            return qMakePair(method, QUrlQuery(text));
        };
        LogCapture log;
        GoogleConsentFlow flow(nullptr, f.config);
        auto run = flow.run(scopes);
        // A failed flow completes with an empty optional.
        QVERIFY(!QCoro::waitFor(run));

        QCOMPARE(flow.errorText(), error);
        // The same error text is also logged.
        QVERIFY(log.contains(error));
        QCOMPARE(f.tokenRequests().size(), tokenRequests);
        // The browser gets a 500 with an empty body even in the token-failure rows, so the
        // listener keeps the redirect's connection open until the exchange has an outcome.
        QTRY_COMPARE(f.browser.answers.size(), 1);
        QCOMPARE(f.browser.answers.first().status, 500);
        QVERIFY(f.browser.answers.first().body.isEmpty());
        QVERIFY(!flow.isListening());
        // The port refuses afterwards, whatever failed.
        QVERIFY(
            portRefuses(QUrl(param(f.browser.consentUrls.first(), QStringLiteral("redirect_uri"))).port()));
        f.verifyNoSecretLogged(log);
    }

    void idleAndPartialConnectionsAreWaitedOut()
    {
        Fixture f;
        // Held so that the idle, partial and oversized connections reach the listener before the
        // redirect does.
        f.browser.hold = true;
        GoogleConsentFlow flow(nullptr, f.config);
        auto run = flow.run(scopes);
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        const quint16 port =
            QUrl(param(f.browser.consentUrls.first(), QStringLiteral("redirect_uri"))).port();

        // A pre-connection that never sends, and one that sends half a head, come first.
        QTcpSocket idle;
        QTcpSocket partial;
        // Both connect before any redirect; neither may make the flow finish or fail.
        idle.connectToHost(QHostAddress::LocalHost, port);
        partial.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(idle.waitForConnected(2000) && partial.waitForConnected(2000));
        // Half a request head with no terminating blank line.
        partial.write("GET /?state=x HTTP/1.1\r\nHost: local");
        QVERIFY(partial.waitForBytesWritten(2000));
        // A head that never ends is cut off at the size cap.
        QTcpSocket flood;
        flood.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(flood.waitForConnected(2000));
        // 20000 bytes with no end of line; the listener drops this connection, so the size cap
        // sits below that count.
        flood.write("GET /?" + QByteArray(20000, 'a'));
        QTRY_COMPARE(flood.state(), QAbstractSocket::UnconnectedState);
        // Runs pending events so that any reaction to the three connections has happened before
        // run is checked.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!run.isReady());

        // The real redirect is still accepted with the idle and partial connections open.
        f.browser.follow(f.browser.consentUrls.first());
        QVERIFY2(QCoro::waitFor(run), qPrintable(flow.errorText()));
        QTRY_COMPARE(f.browser.answers.size(), 1);
        QCOMPARE(f.browser.answers.first().status, 200);
        // Once the flow has ended, the idle and partial connections are closed as well.
        QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(partial.state(), QAbstractSocket::UnconnectedState);
    }

    // A browser asks for its icon, and other programs may knock on the port, before the redirect comes:
    // a request for another path gets a 404 and the flow waits on, up to ten of them; one more ends the
    // flow. A request for another path never counts as the redirect, whatever its query says.
    void requestsForOtherPathsGet404_data()
    {
        QTest::addColumn<QStringList>("strays"); // "METHOD target"; STATE stands for the flow's state
        QTest::addColumn<bool>("signsIn");
        // Ten strays of different methods and paths; some carry a code or the flow's real state in
        // their query, and none may count as the redirect.
        const QStringList assorted{QStringLiteral("GET /favicon.ico"),
                                   QStringLiteral("GET /robots.txt"),
                                   QStringLiteral("POST /api/login"),
                                   QStringLiteral("GET /callback?code=abc&state=STATE"),
                                   QStringLiteral("HEAD /index.html"),
                                   QStringLiteral("GET /favicon.ico"),
                                   QStringLiteral("GET /oauth2/callback?state=STATE"),
                                   QStringLiteral("PUT /x"),
                                   QStringLiteral("GET /apple-touch-icon.png"),
                                   QStringLiteral("GET /favicon.ico?state=STATE")};
        QTest::newRow("the browser's icon first") << QStringList{QStringLiteral("GET /favicon.ico")} << true;
        QTest::newRow("ten requests for other paths") << assorted << true;
        // The eleventh stray is the one that ends the flow.
        QTest::newRow("an eleventh ends the flow")
            << assorted + QStringList{QStringLiteral("GET /favicon.ico")} << false;
    }
    void requestsForOtherPathsGet404()
    {
        QFETCH(QStringList, strays);
        QFETCH(bool, signsIn);
        Fixture f;
        f.browser.hold = true;
        LogCapture log;
        GoogleConsentFlow flow(nullptr, f.config);
        auto run = flow.run(scopes);
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        const QString consent = f.browser.consentUrls.first();
        // The strays go to the IPv4 listener on the flow's port.
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(redirectPort(consent));

        QList<int> statuses;
        int sent = 0;
        // Each stray is a copy, so replacing STATE leaves the row's list unchanged.
        for (QString stray : std::as_const(strays)) {
            stray.replace(QStringLiteral("STATE"), param(consent, QStringLiteral("state")));
            const QByteArray method = stray.section(QLatin1Char(' '), 0, 0).toLatin1();
            // fromEncoded keeps the target exactly as written, query included.
            const QUrl target = QUrl::fromEncoded((origin + stray.section(QLatin1Char(' '), 1)).toLatin1());
            QNetworkReply* reply = f.browser.network.sendCustomRequest(QNetworkRequest(target), method);
            // The lambda captures statuses by reference; the QTRY below keeps the function alive
            // until it has run.
            connect(reply, &QNetworkReply::finished, this, [&statuses, reply] {
                statuses << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                reply->deleteLater();
            });
            // One after the other, each answered before the next is sent.
            ++sent;
            QTRY_COMPARE(statuses.size(), sent);
        }
        // The first ten strays, or all of them if there are fewer, get 404.
        QCOMPARE(statuses.mid(0, 10), QList<int>(qMin(strays.size(), 10), 404));
        QVERIFY(f.tokenRequests().isEmpty());

        // Ten strays leave the flow waiting, and the real redirect then signs in with one token
        // exchange.
        if (signsIn) {
            QVERIFY(!run.isReady());
            f.browser.follow(consent);
            QVERIFY2(QCoro::waitFor(run), qPrintable(flow.errorText()));
            QTRY_COMPARE(f.browser.answers.size(), 1);
            QCOMPARE(f.browser.answers.first().status, 200);
            QCOMPARE(f.tokenRequests().size(), 1);
        } else {
            // The eleventh stray is answered 500 and ends the flow with its own error.
            QCOMPARE(statuses.last(), 500);
            QTRY_VERIFY(run.isReady());
            QVERIFY(!QCoro::waitFor(run));
            QCOMPARE(flow.errorText(),
                     QStringLiteral("Invalid response from server (too many requests for other paths)."));
            QVERIFY(portRefuses(redirectPort(consent)));
            // A redirect sent after the flow has ended finds no listener and makes no token
            // request.
            f.browser.follow(consent);
            QTRY_COMPARE(f.browser.answers.size(), 1);
            QCOMPARE(f.browser.answers.first().status, 0); // nobody listens any more
            QVERIFY(f.tokenRequests().isEmpty());
        }
        QVERIFY(!flow.isListening());
        f.verifyNoSecretLogged(log);
    }

    // Where the student meets it: the browser's icon request before the redirect leaves the sign-in
    // going, on the desktop flow and on the phone page on a desktop.
    void signInSurvivesTheBrowsersIconRequest_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop sign-in") << false;
        QTest::newRow("phone login page on a desktop") << true;
    }
    void signInSurvivesTheBrowsersIconRequest()
    {
        QFETCH(bool, phone);
        Fixture f;
        // The LoginScreen row runs with the Android device type, the desktop row with Windows.
        session().deviceType = phone ? QStringLiteral("Android") : QStringLiteral("Windows");
        f.browser.hold = true;
        // This userinfo carries a sub, which the loopback client needs to give an account; the
        // desktop row reads only the email.
        f.app.service.setResponse(
            QStringLiteral("/oauth/userinfo"),
            HttpResponse::json(R"({"sub":"1098","email":"asha@example.com","name":"A R"})"));
        f.app.service.setResponse(
            QStringLiteral("/api/google-login"),
            HttpResponse::json(R"({"success":true,"message":"Welcome","api_token":"session-token-1",)"
                               R"("user_data":[{"id":42,"email":"asha@example.com","first_name":"Asha",)"
                               R"("mobile":"9876543210"}]})"));
        // The slot is passed to signInOnDesktop in the desktop row.
        GoogleConsentSlot slot;
        // The desktop sign-in task is kept in the optional so it stays alive until the end of the
        // slot.
        std::optional<QCoro::Task<>> desktopSignIn;
        if (phone) {
            LoginScreen* page = f.openPhoneLogin(412);
            QVERIFY(page);
            page->findChild<QPushButton*>(QStringLiteral("googleButton"))->click();
        } else {
            desktopSignIn.emplace(GoogleSignIn::signInOnDesktop(
                &slot, [] { return TypedCredentials{}; }, f.config));
        }
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        const QString consent = f.browser.consentUrls.first();

        // The icon request goes straight to the redirect port before the redirect, outside
        // FakeBrowser's answers.
        QNetworkReply* icon = f.browser.network.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/favicon.ico").arg(redirectPort(consent)))));
        QTRY_VERIFY(icon->isFinished());
        QCOMPARE(icon->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        icon->deleteLater();
        f.browser.follow(consent);

        // The service login request comes after the token exchange and the userinfo call, so it is
        // awaited.
        QTRY_COMPARE(f.app.service.requestsTo(QStringLiteral("/api/google-login")).size(), 1);
        QTRY_VERIFY(!f.app.openedPages.isEmpty());
        // The phone page ends on Home and the desktop flow on LayoutScreen.
        QCOMPARE(f.app.openedPages.last().page,
                 phone ? QStringLiteral("Home") : QStringLiteral("LayoutScreen"));
        QCOMPARE(session().apiToken, QStringLiteral("session-token-1"));
        // Only the redirect is among the browser's answers, and it got 200.
        QCOMPARE(f.browser.answers.size(), 1);
        QCOMPARE(f.browser.answers.first().status, 200);
    }

    void twoFlowsKeepTheirOwnValues()
    {
        Fixture f;
        f.browser.hold = true;
        LogCapture log;
        GoogleConsentFlow first(nullptr, f.config);
        GoogleConsentFlow second(nullptr, f.config);
        // Both flows are started before either redirect; held, both wait with their own listeners.
        auto firstRun = first.run(scopes);
        auto secondRun = second.run(scopes);
        QTRY_COMPARE(f.browser.consentUrls.size(), 2);
        const QString firstUrl = f.browser.consentUrls.at(0);
        const QString secondUrl = f.browser.consentUrls.at(1);
        // Port, state and challenge all differ between the two flows.
        QVERIFY(param(firstUrl, QStringLiteral("redirect_uri")) !=
                param(secondUrl, QStringLiteral("redirect_uri")));
        QVERIFY(param(firstUrl, QStringLiteral("state")) != param(secondUrl, QStringLiteral("state")));
        QVERIFY(param(firstUrl, QStringLiteral("code_challenge")) !=
                param(secondUrl, QStringLiteral("code_challenge")));

        // The first flow's redirect sent to the second listener is refused there ...
        f.browser.follow(firstUrl, secondUrl);
        // The second flow fails on state and makes no token request; the first flow is not
        // affected.
        QVERIFY(!QCoro::waitFor(secondRun));
        QCOMPARE(second.errorText(), QStringLiteral("Invalid response from server (state did not match)."));
        QVERIFY(f.tokenRequests().isEmpty());
        QVERIFY(!firstRun.isReady());

        // ... and leaves the first flow waiting for its own.
        f.browser.follow(firstUrl);
        // The first flow then completes with its own redirect.
        QVERIFY2(QCoro::waitFor(firstRun), qPrintable(first.errorText()));
        QCOMPARE(f.tokenRequests().size(), 1);
        const FakeService::Request token = f.tokenRequests().first();
        // The exchange uses the first flow's redirect URI and verifier, not the second's.
        QCOMPARE(token.field(QStringLiteral("redirect_uri")),
                 param(firstUrl, QStringLiteral("redirect_uri")));
        QCOMPARE(GoogleConsentFlow::challengeFor(token.field(QStringLiteral("code_verifier"))),
                 param(firstUrl, QStringLiteral("code_challenge")));
        // Two answers: 500 from the second listener, 200 from the first.
        QTRY_COMPARE(f.browser.answers.size(), 2);
        f.verifyNoSecretLogged(log);
    }

    // The browser may send the redirect to [::1] for "localhost": that listener takes it just as well.
    void redirectToTheIpv6LoopbackIsTaken()
    {
        if (!machineHasIpv6Loopback())
            QSKIP("this machine has no ::1");
        Fixture f;
        // The redirect is sent to the IPv6 listener; with no ::1 on the machine the slot is
        // skipped above.
        f.browser.host = QStringLiteral("::1");
        GoogleConsentFlow flow(nullptr, f.config);
        auto run = flow.run(scopes);
        QVERIFY2(QCoro::waitFor(run), qPrintable(flow.errorText()));
        QTRY_COMPARE(f.browser.answers.size(), 1);
        QCOMPARE(f.browser.answers.first().status, 200);
        const quint16 port = redirectPort(f.browser.consentUrls.first());
        // After completion neither address listens any longer.
        QVERIFY(portRefuses(port));
        QVERIFY(portRefuses(port, QHostAddress(QHostAddress::LocalHostIPv6)));
    }

    // A second tap ends the earlier attempt: its listener closes at once, and only the newer one signs
    // in, with the login fields as they stand at its end.
    void secondTapEndsTheEarlierFlow()
    {
        Fixture f;
        session().deviceType = QStringLiteral("Windows");
        f.browser.hold = true;
        f.app.service.setResponse(
            QStringLiteral("/api/google-login"),
            HttpResponse::json(R"({"success":true,"message":"Welcome","api_token":"session-token-1",)"
                               R"("user_data":[{"id":42,"email":"asha@example.com","first_name":"Asha",)"
                               R"("mobile":"9876543210"}]})"));
        QStringList shown;
        connect(&f.app.messenger, &Messenger::shown, this, [&](const QString& text) { shown << text; });
        GoogleConsentSlot slot;
        // The reader lambda reads fields by reference, so the values used are those at the moment
        // the attempt asks for them.
        TypedCredentials fields{QStringLiteral("at-tap@example.com"), QStringLiteral("pw-at-tap")};
        const auto reader = [&fields] { return fields; };

        // Both attempts share one slot and one reader.
        auto first = GoogleSignIn::signInOnDesktop(&slot, reader, f.config);
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        const quint16 firstPort = redirectPort(f.browser.consentUrls.first());
        auto second = GoogleSignIn::signInOnDesktop(&slot, reader, f.config);
        QTRY_COMPARE(f.browser.consentUrls.size(), 2);
        // Starting the second attempt completes the first task and closes its listener on both
        // addresses.
        QTRY_VERIFY(first.isReady());
        QVERIFY(portRefuses(firstPort));
        if (machineHasIpv6Loopback())
            QVERIFY(portRefuses(firstPort, QHostAddress(QHostAddress::LocalHostIPv6)));
        // The earlier consent page answered late reaches no listener.
        f.browser.follow(f.browser.consentUrls.first());

        // Changed after both taps but before the second redirect; the saved email and password
        // must be these later values.
        fields = {QStringLiteral("at-end@example.com"), QStringLiteral("pw-at-end")};
        f.browser.follow(f.browser.consentUrls.at(1));
        QCoro::waitFor(second);
        // One token request and one service login, both from the second attempt only.
        QCOMPARE(f.tokenRequests().size(), 1);
        QCOMPARE(f.app.service.requestsTo(QStringLiteral("/api/google-login")).size(), 1);
        QTRY_COMPARE(f.app.openedPages.size(), 1);
        QCOMPARE(f.app.preferences.textValue(QStringLiteral("email")),
                 std::optional<QString>(QStringLiteral("at-end@example.com")));
        QCOMPARE(f.app.credentials.entries.value(QStringLiteral("pass")), QStringLiteral("pw-at-end"));
        // Ending an attempt is not a failure the student needs to hear about.
        QCOMPARE(shown, QStringList{QStringLiteral("Welcome")});
        QVERIFY(!slot.isCurrent(1));
    }

    // Leaving a desktop page with a Google row (another page pushed over it, or the page closed) ends
    // its flow and closes its listener; the late redirect signs nobody in.
    void leavingThePageEndsItsFlow_data()
    {
        QTest::addColumn<bool>("registration");
        QTest::addColumn<bool>("closed");
        QTest::newRow("login page covered") << false << false;
        QTest::newRow("login page closed") << false << true;
        QTest::newRow("sign-up page covered") << true << false;
    }
    void leavingThePageEndsItsFlow()
    {
        QFETCH(bool, registration);
        QFETCH(bool, closed);
        Fixture f;
        session().deviceType = QStringLiteral("Windows");
        f.browser.hold = true;
        f.app.navigator.push(new Page);
        // The cast lets one expression choose either page type.
        Page* page = registration ? static_cast<Page*>(new NewSignUpScreen) : new NewLoginScreen;
        f.app.navigator.push(page);
        f.app.navigator.resize(1000, 800);
        f.app.navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.app.navigator));
        // The spy counts every message shown after the tap.
        QSignalSpy shown(&f.app.messenger, &Messenger::shown);
        page->findChild<QPushButton*>(QStringLiteral("googleButton"))->click();
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        const quint16 port = redirectPort(f.browser.consentUrls.first());
        // The listener is up before the page is left.
        QVERIFY(!portRefuses(port));

        // Popping closes the page; pushing another page covers it. Either ends its flow.
        if (closed)
            f.app.navigator.pop();
        else
            f.app.navigator.push(new Page);
        // The listener may close after the navigator call returns, so this is awaited.
        QTRY_VERIFY(portRefuses(port));
        f.browser.follow(f.browser.consentUrls.first());
        QTRY_COMPARE(f.browser.answers.size(), 1);
        QCOMPARE(f.browser.answers.first().status, 0); // nobody listens any more
        QVERIFY(f.tokenRequests().isEmpty());
        // No message is shown when the flow ends this way.
        QCOMPARE(shown.count(), 0);
    }

    // Each tap on a Google button writes its consent address to the log once, whether the browser
    // opens it or not.
    void consentAddressIsLoggedOncePerTap_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("desktop login") << "NewLoginScreen" << false;
        QTest::newRow("desktop registration") << "NewSignUpScreen" << false;
        QTest::newRow("phone login on a desktop") << "LoginScreen" << false;
        QTest::newRow("phone registration on a desktop") << "RegisterScreen" << false;
        QTest::newRow("desktop login, no browser") << "NewLoginScreen" << true;
        QTest::newRow("phone login on a desktop, no browser") << "LoginScreen" << true;
    }
    void consentAddressIsLoggedOncePerTap()
    {
        QFETCH(QString, page);
        QFETCH(bool, refuse);
        Fixture f;
        // Phone pages are the ones without the "New" prefix; they get the Android device type and
        // a narrow window.
        const bool phone = !page.startsWith(QLatin1String("New"));
        session().deviceType = phone ? QStringLiteral("Android") : QStringLiteral("Windows");
        f.browser.hold = true;
        f.browser.refuse = refuse;
        // The desktop pages use the flow of the build settings; the held browser never follows it.
        auto* client = new LoopbackGoogleSignInClient(&f.app.navigator, f.config);
        if (phone)
            f.app.registry.provide<GoogleSignInClient>(client);
        LogCapture log;
        f.app.navigator.push(new Page);
        Page* shown = nullptr;
        if (page == QLatin1String("NewLoginScreen"))
            shown = new NewLoginScreen;
        else if (page == QLatin1String("NewSignUpScreen"))
            shown = new NewSignUpScreen;
        else if (page == QLatin1String("LoginScreen"))
            shown = new LoginScreen;
        else
            shown = new RegisterScreen;
        f.app.navigator.push(shown);
        f.app.navigator.resize(phone ? QSize(412, 860) : QSize(1000, 800));
        f.app.navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.app.navigator));
        auto* google = shown->findChild<QPushButton*>(QStringLiteral("googleButton"));
        // Two taps per row, each expected to open one more consent URL.
        for (int tap = 1; tap <= 2; ++tap) {
            google->click();
            QTRY_COMPARE(f.browser.consentUrls.size(), tap);
            if (phone) // the pick waits in the browser; the button comes back once it is ended
                client->cancel();
            // Each tap must bring the button back before the next one is made.
            QTRY_VERIFY(google->isVisible());
        }
        // Each tap's consent URL carries its own state, so each URL can be counted on its own.
        for (const QString& consent : std::as_const(f.browser.consentUrls)) {
            // Exactly one log line holds the URL, whether or not the browser opens it.
            QCOMPARE(log.lines().count(consent), 1);
            // The launch-failure line is there exactly when the opener refuses.
            QCOMPARE(log.contains(QStringLiteral("Could not launch the URL: ") + consent), refuse);
        }
    }

    // A redirect that fails its checks ends the flow: the browser gets the error answer and the page
    // says the sign-in did not complete; no request reaches the service.
    void failedRedirectSaysSoOnThePage_data()
    {
        QTest::addColumn<bool>("registration");
        QTest::addColumn<QString>("query"); // STATE stands for the flow's state
        QTest::newRow("sign-in, wrong state") << false << "code=abc&state=other";
        QTest::newRow("sign-in, consent refused") << false << "error=access_denied&state=STATE";
        QTest::newRow("registration, no code") << true << "state=STATE";
    }
    void failedRedirectSaysSoOnThePage()
    {
        QFETCH(bool, registration);
        QFETCH(QString, query);
        Fixture f;
        session().deviceType = QStringLiteral("Windows");
        // The redirect is always a GET; only the query varies per row.
        f.browser.redirect = [&](const QString& consent) {
            QString text = query;
            text.replace(QStringLiteral("STATE"), param(consent, QStringLiteral("state")));
            return qMakePair(QByteArray("GET"), QUrlQuery(text));
        };
        QStringList shown;
        connect(&f.app.messenger, &Messenger::shown, this, [&](const QString& text) { shown << text; });
        GoogleConsentSlot slot;
        if (registration) {
            auto signUp = GoogleRegistration::signUpOnDesktop(&slot, f.config);
            // The registration path is awaited to its end, just like the sign-in path.
            QCoro::waitFor(signUp);
        } else {
            auto signIn = GoogleSignIn::signInOnDesktop(
                &slot, [] { return TypedCredentials{}; }, f.config);
            QCoro::waitFor(signIn);
        }
        // The browser gets the 500 answer.
        QTRY_COMPARE(f.browser.answers.size(), 1);
        QCOMPARE(f.browser.answers.first().status, 500);
        // The page shows exactly one message, GoogleAccount's not-completed text.
        QCOMPARE(shown, QStringList{QLatin1String(GoogleAccount::notCompletedText)});
        // No token exchange, no login or registration request and no page opened.
        QVERIFY(f.tokenRequests().isEmpty());
        QVERIFY(f.app.service.requestsTo(QStringLiteral("/api/google-login")).isEmpty());
        QVERIFY(f.app.service.requestsTo(QStringLiteral("/api/google-registration")).isEmpty());
        QVERIFY(f.app.openedPages.isEmpty());
    }

    // The phone set on a desktop: the account comes from the same consent and userinfo.
    void loopbackClientGivesTheAccount_data()
    {
        QTest::addColumn<HttpResponse>("userinfo");
        QTest::addColumn<bool>("gives");
        QTest::newRow("full profile")
            << HttpResponse::json(R"({"sub":"1098","email":"asha@example.com","name":"Asha Rao"})") << true;
        QTest::newRow("no sub") << HttpResponse::json(R"({"email":"asha@example.com","name":"Asha Rao"})")
                                << false;
        // A 401 from userinfo gives no account either.
        QTest::newRow("userinfo refused") << HttpResponse::json("{}", 401) << false;
    }
    void loopbackClientGivesTheAccount()
    {
        QFETCH(HttpResponse, userinfo);
        QFETCH(bool, gives);
        Fixture f;
        f.app.service.setResponse(QStringLiteral("/oauth/userinfo"), userinfo);
        LoopbackGoogleSignInClient client(nullptr, f.config);
        // signIn is called with no scopes; the client asks for "email profile" itself, as the last
        // check shows.
        auto signIn = client.signIn();
        const std::optional<GoogleSignInAccount> account = QCoro::waitFor(signIn);
        QCOMPARE(account.has_value(), gives);
        if (gives) {
            QCOMPARE(account->id, QStringLiteral("1098"));
            QCOMPARE(account->email, QStringLiteral("asha@example.com"));
            QCOMPARE(account->displayName, QStringLiteral("Asha Rao"));
        } else {
            // A failed sign-in leaves a non-empty lastError.
            QVERIFY(!client.lastError().isEmpty());
        }
        QCOMPARE(param(f.browser.consentUrls.first(), QStringLiteral("scope")),
                 QStringLiteral("email profile"));
    }

    // A second sign-in through the loopback client ends the first one's listener.
    void loopbackClientKeepsOneListener()
    {
        Fixture f;
        f.browser.hold = true;
        f.app.service.setResponse(
            QStringLiteral("/oauth/userinfo"),
            HttpResponse::json(R"({"sub":"1098","email":"asha@example.com","name":"A R"})"));
        LoopbackGoogleSignInClient client(nullptr, f.config);
        auto first = client.signIn();
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        // The second sign-in on the same client ends the first one.
        auto second = client.signIn();
        QTRY_VERIFY(first.isReady());
        // The ended first sign-in gives no account, and its port refuses afterwards.
        QVERIFY(!QCoro::waitFor(first));
        QVERIFY(portRefuses(redirectPort(f.browser.consentUrls.first())));
        f.browser.follow(f.browser.consentUrls.at(1));
        // The second sign-in completes normally with its own redirect.
        QVERIFY(QCoro::waitFor(second));
    }

    // The phone set on a desktop: leaving the phone page while the browser still waits ends the pick,
    // so its Google button comes back and its listener closes.
    void leavingThePhonePageEndsThePick()
    {
        Fixture f;
        session().deviceType = QStringLiteral("Android");
        f.browser.hold = true;
        LoginScreen* page = f.openPhoneLogin(420);
        QVERIFY(page);
        page->findChild<QPushButton*>(QStringLiteral("googleButton"))->click();
        QTRY_COMPARE(f.browser.consentUrls.size(), 1);
        // While the browser waits, the page shows its Google loading state.
        QVERIFY(page->isGoogleLoading());
        const quint16 port = redirectPort(f.browser.consentUrls.first());

        // Covering the page with another ends the pick.
        f.app.navigator.push(new Page);
        // The loading state clears, the listener closes and no login request is sent.
        QTRY_VERIFY(!page->isGoogleLoading());
        QVERIFY(portRefuses(port));
        QVERIFY(f.app.service.requestsTo(QStringLiteral("/api/google-login")).isEmpty());
    }

    void userInfoReadsTheProfile_data()
    {
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200") << HttpResponse::json(R"({"email":"asha@example.com","name":"Asha Rao"})")
                             << true;
        QTest::newRow("refused") << HttpResponse::json(R"({"error":"unauthorized"})", 401) << false;
        QTest::newRow("not json") << HttpResponse::text("oops") << false;
        QTest::newRow("json array") << HttpResponse::json("[]") << false;
    }
    void userInfoReadsTheProfile()
    {
        QFETCH(HttpResponse, answer);
        QFETCH(bool, accepted);
        Fixture f;
        f.app.service.setResponse(QStringLiteral("/oauth/userinfo"), answer);
        LogCapture log;
        // userInfo is static and needs only a token and the config.
        auto info = GoogleConsentFlow::userInfo(accessToken, f.config);
        const std::optional<QJsonObject> profile = QCoro::waitFor(info);

        QCOMPARE(profile.has_value(), accepted);
        const auto requests = f.app.service.requestsTo(QStringLiteral("/oauth/userinfo"));
        QCOMPARE(requests.size(), 1);
        // A single GET, carrying the access token as a Bearer authorization header.
        QCOMPARE(requests.first().method, QStringLiteral("GET"));
        QCOMPARE(requests.first().headers.value("authorization"), "Bearer " + accessToken.toUtf8());
        if (accepted) {
            QCOMPARE(profile->value(QStringLiteral("email")).toString(), QStringLiteral("asha@example.com"));
            // A success logs a USERDATA line; a failure logs the failed-email line.
            QVERIFY(log.indexOf(QStringLiteral("USERDATA: ")) >= 0);
        } else {
            QVERIFY(log.contains(QStringLiteral("Failed to get user email")));
        }
        // The access token is never logged, although it is in the request header.
        QVERIFY(!log.joined().contains(accessToken));
    }

    void desktopSignInSendsTokenAndUserinfoEmail()
    {
        Fixture f;
        session().deviceType = QStringLiteral("Windows");
        // The device IP and type go into the login form unchanged.
        session().deviceIp = QStringLiteral("203.0.113.7");
        f.app.service.setResponse(
            QStringLiteral("/api/google-login"),
            HttpResponse::json(R"({"success":true,"message":"Welcome","api_token":"session-token-1",)"
                               R"("user_data":[{"id":42,"email":"asha@example.com","first_name":"Asha",)"
                               R"("mobile":"9876543210"}]})"));
        LogCapture log;
        // This overload takes typed credentials directly instead of a slot and a reader.
        auto signIn = GoogleSignIn::signInOnDesktop(
            {QStringLiteral("typed@example.com"), QStringLiteral("pw")}, f.config);
        QCoro::waitFor(signIn);

        const auto logins = f.app.service.requestsTo(QStringLiteral("/api/google-login"));
        QCOMPARE(logins.size(), 1);
        QVERIFY(logins.first().contentType.startsWith(QStringLiteral("application/x-www-form-urlencoded")));
        // The email is the one from userinfo, not the typed one; access_token is the OAuth access
        // token; device_token repeats whatever session().fcmToken holds.
        const FormFields expected{{QStringLiteral("access_token"), accessToken},
                                  {QStringLiteral("device_type"), QStringLiteral("Windows")},
                                  {QStringLiteral("email"), QStringLiteral("asha@example.com")},
                                  {QStringLiteral("device_ip"), QStringLiteral("203.0.113.7")},
                                  {QStringLiteral("device_token"), session().fcmToken}};
        QCOMPARE(logins.first().fields, expected);
        QCOMPARE(f.app.service.requestsTo(QStringLiteral("/oauth/userinfo"))
                     .first()
                     .headers.value("authorization"),
                 "Bearer " + accessToken.toUtf8());
        // The accepted reply went through the desktop Google completion.
        QCOMPARE(session().apiToken, QStringLiteral("session-token-1"));
        // The user's mobile from user_data is stored in the session as well.
        QCOMPARE(session().userMobile, QStringLiteral("9876543210"));
        QTRY_VERIFY(!f.app.openedPages.isEmpty());
        QCOMPARE(f.app.openedPages.last().page, QStringLiteral("LayoutScreen"));
        // No secret of the flow is logged along the way.
        f.verifyNoSecretLogged(log);
    }

    void desktopSignInStopsWithoutTheProfile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<HttpResponse>("answer");
        // A failure at either step, or a profile without an email, stops before the service.
        QTest::newRow("token refused") << "/oauth/token" << HttpResponse::json(R"({"error":"x"})", 400);
        QTest::newRow("userinfo refused") << "/oauth/userinfo" << HttpResponse::json("{}", 403);
        QTest::newRow("userinfo without email")
            << "/oauth/userinfo" << HttpResponse::json(R"({"name":"A B"})");
    }
    void desktopSignInStopsWithoutTheProfile()
    {
        QFETCH(QString, path);
        QFETCH(HttpResponse, answer);
        Fixture f;
        session().deviceType = QStringLiteral("Windows");
        f.app.service.setResponse(path, answer);
        auto signIn = GoogleSignIn::signInOnDesktop({}, f.config);
        QCoro::waitFor(signIn);
        // No login request is sent and no page is opened.
        QVERIFY(f.app.service.requestsTo(QStringLiteral("/api/google-login")).isEmpty());
        QVERIFY(f.app.openedPages.isEmpty());
    }

    void phoneSignIn_data()
    {
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<bool>("serviceDown");
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("account chosen") << true << false;
        QTest::newRow("service unreachable") << true << true;
    }
    void phoneSignIn()
    {
        QFETCH(bool, chooses);
        QFETCH(bool, serviceDown);
        Fixture f;
        session().deviceType = QStringLiteral("Android");
        session().deviceIp = QStringLiteral("198.51.100.4");
        session().fcmToken = QStringLiteral("PHONEPUSHTOKEN1");
        // The scripted client hands out the queued account; with none queued, its sign-in gives no
        // account.
        ScriptedGoogleSignInClient client;
        if (chooses)
            client.enqueue(GoogleSignInAccount{QStringLiteral("108234567890123456789"),
                                               QStringLiteral("asha@example.com"),
                                               QStringLiteral("Asha Rao")});
        f.app.registry.provide<GoogleSignInClient>(&client);
        HttpResponse answer = HttpResponse::json(R"({"success":false,"message":"Not registered"})");
        // With drop set, the login connection closes before any answer, standing for an
        // unreachable service.
        answer.drop = serviceDown;
        f.app.service.setResponse(QStringLiteral("/api/google-login"), answer);
        QStringList shown;
        connect(&f.app.messenger, &Messenger::shown, this, [&](const QString& text) { shown << text; });
        LogCapture log;
        auto signIn =
            GoogleSignIn::signInOnPhone({QStringLiteral("typed@example.com"), QStringLiteral("pw")});
        QCoro::waitFor(signIn);

        // One platform sign-in per call, whatever follows.
        QCOMPARE(client.signIns(), 1);
        const auto logins = f.app.service.requestsTo(QStringLiteral("/api/google-login"));
        // With no account chosen, an error is logged, nothing is sent and nothing is shown.
        if (!chooses) {
            QVERIFY(logins.isEmpty());
            QVERIFY(log.indexOf(QStringLiteral("Google Sign-In error: ")) >= 0);
            QVERIFY(shown.isEmpty());
            return;
        }
        // One tap, one request: also when its connection closed before any answer.
        QCOMPARE(logins.size(), 1);
        // On the phone path, access_token carries the account id, not an OAuth token.
        const FormFields expected{{QStringLiteral("access_token"), QStringLiteral("108234567890123456789")},
                                  {QStringLiteral("device_type"), QStringLiteral("Android")},
                                  {QStringLiteral("email"), QStringLiteral("asha@example.com")},
                                  {QStringLiteral("device_ip"), QStringLiteral("198.51.100.4")},
                                  {QStringLiteral("device_token"), QStringLiteral("PHONEPUSHTOKEN1")}};
        QCOMPARE(logins.first().fields, expected);
        // The account id is never logged.
        QVERIFY(!log.joined().contains(QStringLiteral("108234567890123456789")));
        if (serviceDown) {
            QVERIFY(log.indexOf(QStringLiteral("Google Sign-In error: ")) >= 0);
            // A dropped connection shows AccountRequest's unreachable text; an answer with success
            // false shows the service's own message.
            QCOMPARE(shown, QStringList{QLatin1String(AccountRequest::unreachableText)});
        } else {
            QCOMPARE(shown, QStringList{QStringLiteral("Not registered")});
        }
    }

    void machineWithoutPlatformAccountSendsNothing()
    {
        Fixture f;
        session().deviceType = QStringLiteral("iOS");
        // This client offers no account at all on this platform.
        UnavailableGoogleSignInClient client;
        f.app.registry.provide<GoogleSignInClient>(&client);
        LogCapture log;
        auto signIn = GoogleSignIn::signInOnPhone({});
        QCoro::waitFor(signIn);
        // Not a single request reaches the service; only the platform error is logged.
        QVERIFY(f.app.service.requests().isEmpty());
        QVERIFY(log.contains(QStringLiteral("Google Sign-In error: this platform offers no Google account")));
    }
};

QTEST_MAIN(TestGoogleFlow)
#include "tst_google_flow.moc"
