#include "demo_service.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "accounts/account_request.h"
#include "accounts/google_registration.h"
#include "accounts/google_sign_in.h"
#include "accounts/sign_in_completion.h"
#include "core/session.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {
// Plays the browser on the demo service's consent page, which redirects at once to the client's
// loopback listener.
class Browser : public QObject {
public:
    Browser()
        : opener(nullptr, [this](const QUrl& url) {
            QMetaObject::invokeMethod(
                this, [this, url] { visit(url); }, Qt::QueuedConnection);
            return true;
        })
    {}
    void visit(const QUrl& url)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = network.get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
            if (location.host() == QLatin1String("localhost"))
                location.setHost(QStringLiteral("127.0.0.1"));
            if (location.isValid())
                network.get(QNetworkRequest(location));
        });
    }
    LinkOpener opener;
    QNetworkAccessManager network;
};

struct DemoClient {
    DemoClient()
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        QVERIFY(demo.listen(0));
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().deviceType = QStringLiteral("Windows");
        config = {origin + "/oauth/authorize", origin + "/oauth/token", origin + "/oauth/userinfo",
                  QStringLiteral("demo-client-id"), QStringLiteral("demo-client-secret")};
        app.registry.provide<LinkOpener>(&browser.opener);
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
    }
    WebOutcome post(const QString& endpoint, const FormFields& fields)
    {
        return QCoro::waitFor(AccountRequest::post(endpoint, fields));
    }
    QString lastPage() const
    {
        return app.openedPages.isEmpty() ? QString() : app.openedPages.last().page;
    }

    PageTestApp app;
    DemoService demo;
    Browser browser;
    GoogleConsentConfig config;
};
} // namespace

class TestDemoServiceAccounts : public QObject {
    Q_OBJECT
private slots:
    void init() { session().reset(); }

    void emailLoginAndPasswordReset()
    {
        DemoClient client;
        const FormFields wrong{{"email", "student@example.com"}, {"password", "nope"}};
        QCOMPARE(client.post("/login", wrong).object().value("success").toBool(), false);

        const WebOutcome login = client.post("/login", {{"email", "student@example.com"},
                                                        {"password", "demo1234"},
                                                        {"device_type", "Windows"},
                                                        {"device_ip", ""},
                                                        {"device_token", "X"}});
        QCOMPARE(int(login.kind), int(WebOutcome::Kind::Reply));
        QCOMPARE(SignInCompletion::complete(Completion::DesktopEmailLogin, login.object(),
                                            {"student@example.com", "demo1234"}),
                 SignInCompletion::Result::Completed);
        QCOMPARE(session().userName, QStringLiteral("Asha"));
        QCOMPARE(client.lastPage(), QStringLiteral("LayoutScreen"));

        const WebOutcome code = client.post("/forget-password", {{"email", "student@example.com"}});
        QVERIFY(code.object().value("otp").isDouble());
        const WebOutcome reset =
            client.post("/reset-password", {{"email", "student@example.com"}, {"password", "fresh-pw"}});
        QCOMPARE(reset.object().value("success").toBool(), true);
        const FormFields again{{"email", "student@example.com"}, {"password", "fresh-pw"}};
        QCOMPARE(client.post("/login", again).object().value("success").toBool(), true);
    }

    // The desktop Google flows run end to end against the demo's stand-in of Google.
    void googleRegistrationThenSignIn()
    {
        DemoClient client;
        LogCapture log;
        QCoro::waitFor(GoogleSignIn::signInOnDesktop({}, client.config));
        QTRY_VERIFY(log.indexOf("API Response: ") >= 0);
        QVERIFY(client.lastPage().isEmpty()); // no account yet for the Google identity

        QCoro::waitFor(GoogleRegistration::signUpOnDesktop(client.config));
        QTRY_COMPARE(client.lastPage(), QStringLiteral("NewGoogleSignUpScreen"));
        const QVariantMap profile = client.app.openedPages.last().args;
        QCOMPARE(profile.value("email").toString(), QStringLiteral("google.student@example.com"));
        const WebOutcome completed = QCoro::waitFor(
            GoogleRegistration::updateRegistration("google.student@example.com", "Meera", "Iyer",
                                                   "9123456780", profile.value("apiToken").toString()));
        QCOMPARE(completed.object().value("success").toBool(), true);

        QCoro::waitFor(GoogleSignIn::signInOnDesktop({}, client.config));
        QTRY_COMPARE(client.lastPage(), QStringLiteral("LayoutScreen"));
        QCOMPARE(session().userEmail, QStringLiteral("google.student@example.com"));
        QVERIFY(!session().apiToken.isEmpty());
    }
};

QTEST_MAIN(TestDemoServiceAccounts)
#include "tst_demo_service_accounts.moc"
