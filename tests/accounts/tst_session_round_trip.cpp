/*
 * Runs one whole session on a single PageTestApp's stores: sign in through the login page, start a
 * new client on the same stores and check that it restores the session without a login, then end
 * the session. Client builds the page stack for each start: it registers the account pages and two
 * named home pages, answers both reload paths and pushes the splash page that decides where to go.
 * The global session is reset between the two clients, so only the preferences and credential
 * stores carry the session across the restart.
 */
#include "support/pages/named_page.h"
#include "support/pages/page_test_app.h"

#include "accounts/registration/accounts_pages.h"
#include "app/holder_table.h"
#include "core/session.h"
#include "shell/pages/splash_home_page.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QLineEdit>
#include <QtTest>

using namespace std::chrono_literals;

namespace {
// Short splash timings keep each start within the default QTRY wait.
const SplashTimings quick{50ms, 2ms, 50ms};

// The token is a parameter so the test can find that exact value in the credential store and in
// later requests; the record's id 42 is what customersId becomes after the restart.
QByteArray accepted(const char* token)
{
    return QByteArray(R"({"success": true, "message": "Welcome", "api_token": ")") + token +
           R"(", "user_data": [{"id": 42, "email": "asha@example.com", "first_name": "Asha", "mobile": "9876543210"}]})";
}

// A client on the test's stores: the splash at the bottom, the account pages and a stand-in home page.
struct Client {
    explicit Client(PageTestApp& testApp)
        : app(testApp)
    {
        app.registerPages<AccountsPages>();
        for (const QString& name : {QStringLiteral("LayoutScreen"), QStringLiteral("Home")})
            app.navigator.registerPage(name, [name](const QVariantMap&) { return new NamedPage(name); });
        // Empty replies for the reload paths requested once a session reaches its home page, so
        // those requests are answered.
        app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json("{}"));
        app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
        splash = new SplashHomePage(quick);
        app.navigator.push(splash);
        app.navigator.resize(1000, 800);
        app.navigator.show();
    }
    // Fills the top page's fields by object name and clicks login, so the login page must already
    // be on top; the caller waits for that first.
    void signIn(const char* token)
    {
        app.service.setResponse(QStringLiteral("/api/login"), HttpResponse::json(accepted(token)));
        Page* login = app.navigator.top();
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("emailField")),
                         QStringLiteral("asha@example.com"));
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("passwordField")),
                         QStringLiteral("pw-SECRET-1"));
        QTest::mouseClick(login->findChild<QWidget*>(QStringLiteral("loginButton")), Qt::LeftButton);
    }
    PageTestApp& app;
    SplashHomePage* splash;
};
} // namespace

class TestSessionRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        session().reset();
        qunsetenv("QUORVIA_DEVICE_TYPE");
    }

    // Sign in, start again on the same stores, log out: each step leaves exactly what it should.
    void signInRestartLogout_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("home");
        // An empty device type stands for desktop; endSession is later passed true only for the
        // phone row.
        QTest::newRow("desktop") << ""
                                 << "NewLoginScreen"
                                 << "LayoutScreen";
        QTest::newRow("phone") << "Android"
                               << "LoginScreen"
                               << "Home";
    }
    void signInRestartLogout()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, login);
        QFETCH(QString, home);
        // Set before PageTestApp and Client are built, so both starts see the same device type.
        qputenv("QUORVIA_DEVICE_TYPE", deviceType.toLatin1());
        PageTestApp app;
        HolderTable::registerAll(app.registry);
        {
            Client first(app);
            QTRY_COMPARE(app.navigator.top()->pageName(), login);
            first.signIn("tok-SECRET-1");
            QTRY_COMPARE(app.navigator.top()->pageName(), home);
            QCOMPARE(app.credentials.entries.value(QStringLiteral("api_token")),
                     QStringLiteral("tok-SECRET-1"));
            QCOMPARE(app.credentials.entries.value(QStringLiteral("pass")), QStringLiteral("pw-SECRET-1"));
            // Synced before the file is read raw, so it holds what was just written.
            app.preferences.sync();
            QFile file(app.preferences.fileName());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray saved = file.readAll();
            QVERIFY(saved.contains("LoginUser"));
            // The token and password both contain SECRET and must be in the credential store,
            // never in the preferences file.
            QVERIFY(!saved.contains("SECRET"));
            app.navigator.resetToBottom();
            app.navigator.pop();
        }

        // A new start on the same stores restores the session and goes straight home.
        session().reset();
        // Deletes leftover pages until the stack is empty, so the second client starts from the
        // splash alone.
        while (app.navigator.depth() > 0)
            delete app.navigator.widget(0);
        Client second(app);
        QTRY_COMPARE(app.navigator.top()->pageName(), home);
        QCOMPARE(session().customersId, 42);
        QCOMPARE(session().apiToken, QStringLiteral("tok-SECRET-1"));
        // The restored token is the one sent with the home page's reload.
        QCOMPARE(
            app.service.requestsTo(QStringLiteral("/api/index")).last().field(QStringLiteral("api_token")),
            QStringLiteral("tok-SECRET-1"));

        // Blocks until the coroutine that ends the session finishes.
        QCoro::waitFor(SessionEnder::endSession(!deviceType.isEmpty()));
        QCOMPARE(app.navigator.top()->pageName(), login);
        // Two pages remain after logout, with the login page on top.
        QCOMPARE(app.navigator.depth(), 2);
        QVERIFY(app.credentials.entries.isEmpty());
        app.preferences.sync();
        QVERIFY(!app.preferences.contains(QStringLiteral("LoginUser")));
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
        QCOMPARE(session().studentId, 0);
        QCOMPARE(session().userEmail, QString());
        // Back leads neither to the signed-in page nor to the splash, which would open nothing again.
        QVERIFY(!app.navigator.back());
        QCOMPARE(app.navigator.top()->pageName(), login);
        QCOMPARE(app.navigator.depth(), 2);
        qunsetenv("QUORVIA_DEVICE_TYPE");
    }
};

QTEST_MAIN(TestSessionRoundTrip)
#include "tst_session_round_trip.moc"
