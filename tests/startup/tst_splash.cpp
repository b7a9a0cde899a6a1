/*
 * Runs the splash page at the bottom of a test navigator and checks where it leads. With nothing
 * saved, it opens the device's login page once the splash time has passed. With a saved signed-in
 * session, it restores the session, sends the dashboard and notifications loads at once, and opens
 * the layout page after the same wait. With LoginUser false, it opens the login page at once.
 * SplashRun registers all holders, gives canned answers to the two loads and starts a clock before
 * building the page.
 */
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "app/holder_table.h"
#include "core/session.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"
#include "shell/pages/splash_home_page.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

using namespace std::chrono_literals;

namespace {
// The clock checks below use 790 ms, just under 800, as the bound for "after the splash time" and
// 600 ms as the bound for "at once".
const SplashTimings shortTimings{800ms, 2ms, 800ms};

// A splash at the bottom of the test's navigator, as the root window places it.
struct SplashRun {
    // The answers are set before the page is built, so any load the splash starts finds them. The
    // clock starts just before the page is built, so elapsed times count from its creation.
    explicit SplashRun(PageTestApp& app)
    {
        HolderTable::registerAll(app.registry);
        app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(R"({"banners": []})"));
        app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
        clock.start();
        page = new SplashHomePage(shortTimings);
        app.navigator.push(page);
        app.navigator.resize(800, 600);
        app.navigator.show();
    }
    SplashHomePage* page;
    QElapsedTimer clock;
};

// Writes a signed-in session: LoginUser as given, plus id 42 and the user fields in preferences,
// then syncs them. The token goes into the credential store, not into preferences.
void saveSession(Preferences& prefs, MemoryCredentialStore& credentials, const QVariant& loginUser)
{
    prefs.setValue(QStringLiteral("LoginUser"), loginUser);
    prefs.setValue(QStringLiteral("customers_id"), 42);
    prefs.setValue(QStringLiteral("user_email"), QStringLiteral("asha@example.com"));
    prefs.setValue(QStringLiteral("user_name"), QStringLiteral("Asha"));
    prefs.setValue(QStringLiteral("mobile"), QStringLiteral("9876543210"));
    prefs.sync();
    credentials.entries.insert(QStringLiteral("api_token"), QStringLiteral("tok-SECRET-777"));
}
} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void init() { session().reset(); }

    void nothingSavedOpensLoginAfterTwoSeconds_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("loginPage");
        // The empty device type is expected to become "Windows", as checked below, and to lead to
        // NewLoginScreen. Android leads to LoginScreen.
        QTest::newRow("desktop") << ""
                                 << "NewLoginScreen";
        QTest::newRow("phone") << "Android"
                               << "LoginScreen";
    }
    void nothingSavedOpensLoginAfterTwoSeconds()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, loginPage);
        qputenv("QUORVIA_DEVICE_TYPE", deviceType.toLatin1());
        PageTestApp app;
        LogCapture log;
        SplashRun run(app);
        QCOMPARE(session().deviceType, deviceType.isEmpty() ? QStringLiteral("Windows") : deviceType);
        QVERIFY(log.lines().contains(QStringLiteral("Device type: ") + session().deviceType));
        // Exactly one page opens, no earlier than 790 ms, and no request is sent.
        QTRY_COMPARE(app.openedPages.size(), 1);
        QVERIFY2(run.clock.elapsed() >= 790, qPrintable(QString::number(run.clock.elapsed())));
        QCOMPARE(app.openedPages.first().page, loginPage);
        QVERIFY(!log.contains(QStringLiteral("SSSSSSS1")));
        QVERIFY(app.service.requests().isEmpty());
        qunsetenv("QUORVIA_DEVICE_TYPE");
    }

    void savedSessionRestoresAndOpensHome()
    {
        PageTestApp app;
        saveSession(app.preferences, app.credentials, true);
        // Set to 0 so that the check that the restore sets it to 1 means something.
        session().examCategoryId = 0;
        LogCapture log;
        SplashRun run(app);

        // Both loads are sent within 600 ms, well before the splash time ends.
        QTRY_COMPARE(app.service.requests().size(), 2);
        QVERIFY2(run.clock.elapsed() < 600, qPrintable(QString::number(run.clock.elapsed())));
        QCOMPARE(app.service.requests().at(0).path, QStringLiteral("/api/index"));
        QCOMPARE(app.service.requests().at(1).path, QStringLiteral("/api/notifications"));
        // The dashboard load carries the token from the credential store.
        QCOMPARE(app.service.requests().at(0).field(QStringLiteral("api_token")),
                 QStringLiteral("tok-SECRET-777"));
        QCOMPARE(session().customersId, 42);
        // studentId takes the same saved customers_id, 42.
        QCOMPARE(session().studentId, 42);
        QCOMPARE(session().userEmail, QStringLiteral("asha@example.com"));
        QCOMPARE(session().userName, QStringLiteral("Asha"));
        QCOMPARE(session().userMobile, QStringLiteral("9876543210"));
        QCOMPARE(session().apiToken, QStringLiteral("tok-SECRET-777"));
        QCOMPARE(session().examCategoryId, 1);
        // No page is open yet. The layout page opens only after the splash time.
        QVERIFY(app.openedPages.isEmpty());

        QTRY_COMPARE(app.openedPages.size(), 1);
        QVERIFY2(run.clock.elapsed() >= 790, qPrintable(QString::number(run.clock.elapsed())));
        QCOMPARE(app.openedPages.first().page, QStringLiteral("LayoutScreen"));
        QVERIFY(run.page->splash()->isLogin());
        // The restore line must come before the id line and the GetDatatrue line, and the token
        // itself must not appear anywhere in the log.
        const int restored = log.indexOf(QStringLiteral("SSSSSSS1"));
        QVERIFY(restored >= 0);
        QVERIFY(log.indexOf(QStringLiteral("customers_id: 42"), restored) > restored);
        QVERIFY(log.indexOf(QStringLiteral("GetDatatrue"), restored) > restored);
        QVERIFY(!log.contains(QStringLiteral("tok-SECRET-777")));
    }

    // LoginUser false skips the wait and sends no loads.
    void loginUserFalseOpensLoginAtOnce()
    {
        PageTestApp app;
        saveSession(app.preferences, app.credentials, false);
        LogCapture log;
        SplashRun run(app);
        QTRY_COMPARE(app.openedPages.size(), 1);
        QVERIFY2(run.clock.elapsed() < 600, qPrintable(QString::number(run.clock.elapsed())));
        QCOMPARE(app.openedPages.first().page, QStringLiteral("NewLoginScreen"));
        QVERIFY(log.lines().contains(QStringLiteral("GetDatafalse")));
        QVERIFY(app.service.requests().isEmpty());
    }

    // Missing or mistyped entries read as their defaults instead of failing the restore.
    void restoreDefaults_data()
    {
        QTest::addColumn<QVariantMap>("entries");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("login");
        // With only LoginUser saved, the id reads 0 and there is no token. A non-numeric id also
        // reads 0, but the session still counts as signed in. A flag stored as the string "yes"
        // reads as not signed in, even with id 9 and a token saved.
        QTest::newRow("only LoginUser")
            << QVariantMap{{QStringLiteral("LoginUser"), true}} << false << 0 << true;
        QTest::newRow("mistyped id") << QVariantMap{{QStringLiteral("LoginUser"), true},
                                                    {QStringLiteral("customers_id"), QStringLiteral("abc")}}
                                     << true << 0 << true;
        QTest::newRow("mistyped flag") << QVariantMap{{QStringLiteral("LoginUser"), QStringLiteral("yes")},
                                                      {QStringLiteral("customers_id"), 9}}
                                       << true << 9 << false;
    }
    void restoreDefaults()
    {
        QFETCH(QVariantMap, entries);
        QFETCH(bool, withToken);
        QFETCH(int, id);
        QFETCH(bool, login);
        PageTestApp app;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            app.preferences.setValue(it.key(), it.value());
        app.preferences.sync();
        if (withToken)
            app.credentials.entries.insert(QStringLiteral("api_token"), QStringLiteral("t"));
        // A name left over from before must end up empty when the saved entries contain none.
        session().userName = QStringLiteral("previous");
        SplashRun run(app);
        QTRY_COMPARE(app.openedPages.size(), 1);
        QCOMPARE(session().customersId, id);
        QCOMPARE(session().studentId, id);
        QCOMPARE(session().userName, QString());
        QCOMPARE(session().apiToken, withToken ? QStringLiteral("t") : QString());
        QCOMPARE(run.page->splash()->isLogin(), login);
    }

    // No back key leads from the first page to the splash, which would open nothing again.
    void noKeyLeadsBackToTheSplash_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void noKeyLeadsBackToTheSplash()
    {
        QFETCH(QString, device);
        // Android for the phone row and empty for the desktop row.
        qputenv("QUORVIA_DEVICE_TYPE", device == QLatin1String("Android") ? "Android" : "");
        PageTestApp app;
        SplashRun run(app);
        // Both login pages are registered as blank pages, so whichever one the device needs can be
        // pushed.
        for (const QString& login : {QStringLiteral("NewLoginScreen"), QStringLiteral("LoginScreen")})
            app.navigator.registerPage(login, [](const QVariantMap&) { return new Page; });
        QTRY_COMPARE(app.navigator.depth(), 2);
        Page* login = app.navigator.top();
        auto* field = new QLineEdit(login);
        field->show();
        // Escape and Alt+Left are both tried as back keys. Neither of them, nor navigator.back(),
        // leaves the login page, and no second page opens.
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_Left, Qt::AltModifier);
        QVERIFY(!app.navigator.back());
        QCOMPARE(app.navigator.top(), login);
        QCOMPARE(app.openedPages.size(), 1);
        qunsetenv("QUORVIA_DEVICE_TYPE");
    }

    void logoSlides()
    {
        PageTestApp app;
        SplashRun run(app);
        // The slide lasts 2000 ms. The logo starts above its resting point, with a negative y, and
        // ends at (0, 0.6). The 4000 ms timeout leaves room beyond the slide.
        QCOMPARE(run.page->splash()->duration(), 2000ms);
        QVERIFY(run.page->splash()->logoOffset().y() < 0);
        QTRY_COMPARE_WITH_TIMEOUT(run.page->splash()->logoOffset(), QPointF(0, 0.6), 4000);
    }

    // Logout ends the session for real and the back action cannot return to a signed-in page.
    void logoutEndsTheSession()
    {
        PageTestApp app;
        saveSession(app.preferences, app.credentials, true);
        // An extra credential and a preference outside the session are saved, so the test shows
        // that logout empties the whole credential store and removes more than the session keys.
        app.credentials.entries.insert(QStringLiteral("pass"), QStringLiteral("pw-SECRET"));
        app.preferences.setValue(QStringLiteral("speed_score"), 4);
        SplashRun run(app);
        app.navigator.registerPage(QStringLiteral("LayoutScreen"),
                                   [](const QVariantMap&) { return new Page; });
        app.navigator.registerPage(QStringLiteral("NewLoginScreen"),
                                   [](const QVariantMap&) { return new Page; });
        QTRY_COMPARE(app.navigator.depth(), 2);
        // Waits for the dashboard load to finish, so the check after logout shows the banners were
        // actually cleared.
        QTRY_VERIFY(!app.registry.get<HomeScreenProvider>().isLoading());
        QVERIFY(app.registry.get<HomeScreenProvider>().model().banners.has_value());

        // Called with false here. The phone test calls it with true on Android and expects
        // category 0 instead of 1.
        QCoro::waitFor(SessionEnder::endSession(false));

        QVERIFY(app.credentials.entries.isEmpty());
        app.preferences.sync();
        QVERIFY(!app.preferences.contains(QStringLiteral("LoginUser")));
        QVERIFY(!app.preferences.contains(QStringLiteral("speed_score")));
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
        QCOMPARE(session().studentId, 0);
        QCOMPARE(session().userEmail, QString());
        QCOMPARE(session().userName, QString());
        QCOMPARE(session().userMobile, QString());
        QCOMPARE(session().examCategoryId, 1);
        QVERIFY(!app.registry.get<HomeScreenProvider>().model().banners.has_value());
        // Depth is still 2 after the login page opens.
        QCOMPARE(app.navigator.depth(), 2);
        QCOMPARE(app.openedPages.last().page, QStringLiteral("NewLoginScreen"));
        // Back neither returns to a signed-in page nor strands the student on the splash.
        QVERIFY(!app.navigator.back());
        QCOMPARE(app.navigator.top()->pageName(), QStringLiteral("Page"));
        QCOMPARE(app.navigator.depth(), 2);
    }

    void phoneLogoutClearsTheCategory()
    {
        qputenv("QUORVIA_DEVICE_TYPE", "Android");
        PageTestApp app;
        SplashRun run(app);
        // Called with true on Android: the category drops to 0 and the phone login page opens.
        QCoro::waitFor(SessionEnder::endSession(true));
        QCOMPARE(session().examCategoryId, 0);
        QCOMPARE(app.openedPages.last().page, QStringLiteral("LoginScreen"));
        qunsetenv("QUORVIA_DEVICE_TYPE");
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
