/*
 * Checks the application's start-up sequence against real platform layer objects and a fake web
 * service: which lines it logs and in what order, what it leaves in the session, and how each
 * layer ends up configured on Windows, Android and iOS. IP look-up failures are produced through
 * the fake service or a closed local port, with a short timeout so the test can bound the wait.
 * The last two tests cover the holder table's lazy creation order and the root window's splash
 * inset. init() resets the shared session before each test, because start-up writes into it.
 */
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "app/holder_table.h"
#include "build_settings.h"
#include "core/session.h"
#include "platform/firebase_layer.h"
#include "platform/ip_echo.h"
#include "platform/local_notifications.h"
#include "platform/push_messaging.h"
#include "platform/video_engine.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/notifications_list_provider.h"
#include "shell/pages/my_app.h"
#include "shell/pages/splash_home_page.h"
#include "shell/start_up.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QtTest>

using namespace std::chrono_literals;

namespace {
// One instance of each platform layer, built fresh in every test so no layer state from an earlier
// test reaches StartUp; IpEcho sends its request through this network manager.
struct Platform {
    FirebaseLayer firebase;
    PushMessaging push;
    LocalNotifications notifications;
    QNetworkAccessManager network;
    VideoEngine video;
};

// The lines the start-up itself writes, in order, among everything the platform layers add.
QStringList startUpLines(const LogCapture& log)
{
    // Only these exact lines, plus any line with the test address prefix, pass the filter, so
    // output the layers add does not upset the order comparisons. The token line passes only as
    // the bare "fcmToken: " with nothing after it.
    static const QStringList known = {QStringLiteral("FirebaseOptions"), QStringLiteral("fcmToken: "),
                                      QStringLiteral("object"),
                                      QStringLiteral("Not able to find the Ip Address.")};
    QStringList lines;
    for (const QString& line : log.lines())
        if (known.contains(line) || line.startsWith(QLatin1String("203.0.113.")))
            lines << line;
    return lines;
}
} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    // Start-up writes the device IP and the token into the process-wide session, so each test
    // begins from a reset one; otherwise the empty deviceIp checked in ipLookUpFailures could
    // carry over from an earlier test.
    void init() { session().reset(); }

    void desktopOrder()
    {
        PageTestApp app;
        // The body ends in a newline, but the session is expected to hold the address without it,
        // so the look-up must trim what it receives.
        app.service.setResponse(QStringLiteral("/ip"), HttpResponse::text("203.0.113.9\n"));
        Platform p;
        IpEcho echo(&p.network, QUrl(app.service.baseUrl().toString() + QStringLiteral("/ip")));
        LogCapture log;
        QCoro::waitFor(
            StartUp({p.firebase, p.push, p.notifications, echo, p.video}, DeviceInfo::Platform::Windows)
                .run());

        // On Windows the options line comes first, no token line is logged, and the IP line comes
        // last.
        QCOMPARE(startUpLines(log), (QStringList{QStringLiteral("FirebaseOptions"), QStringLiteral("object"),
                                                 QStringLiteral("203.0.113.9")}));
        // This checks the raw log too, so the options line must come before anything any layer
        // writes.
        QCOMPARE(log.lines().value(0), QStringLiteral("FirebaseOptions"));
        QVERIFY(p.video.isBackendRegistered());
        QVERIFY(p.firebase.isInitialized());
        QVERIFY(p.firebase.options().has_value());
        // Windows gets no background push handler and no notification channels.
        QVERIFY(!p.push.hasBackgroundHandler());
        QVERIFY(p.notifications.channels().isEmpty());
        // The libVLC instance is left to the first frame: start-up only checks the library.
        QVERIFY(VideoEngine::isLibraryPresent());
        // Neither initialising nor initialised: start-up registers the video backend but must not
        // start the engine.
        QVERIFY(!p.video.isInitialising() && !p.video.isInitialised());
        QCOMPARE(session().deviceIp, QStringLiteral("203.0.113.9"));
        // On Windows the token comes from the build settings, not from the push layer.
        QCOMPARE(session().fcmToken, QString::fromUtf8(buildsettings::deviceToken));
    }

    void phoneOrder_data()
    {
        QTest::addColumn<DeviceInfo::Platform>("platform");
        QTest::addColumn<bool>("withOptions");
        QTest::addColumn<int>("channels");
        // Android expects one notification channel and no Firebase options; iOS expects the
        // reverse.
        QTest::newRow("Android") << DeviceInfo::Platform::Android << false << 1;
        QTest::newRow("iOS") << DeviceInfo::Platform::iOS << true << 0;
    }
    void phoneOrder()
    {
        QFETCH(DeviceInfo::Platform, platform);
        QFETCH(bool, withOptions);
        QFETCH(int, channels);
        PageTestApp app;
        app.service.setResponse(QStringLiteral("/ip"), HttpResponse::text("203.0.113.5"));
        Platform p;
        // The push layer hands out this token; the test later checks that it reaches the session
        // and never the log.
        p.push.setTokenForDevice(QStringLiteral("SECRET-PUSH-TOKEN-123"));
        IpEcho echo(&p.network, QUrl(app.service.baseUrl().toString() + QStringLiteral("/ip")));
        LogCapture log;
        QCoro::waitFor(StartUp({p.firebase, p.push, p.notifications, echo, p.video}, platform).run());

        // Phones log the token line in place of the options line, with the token itself left out.
        QCOMPARE(startUpLines(log), (QStringList{QStringLiteral("fcmToken: "), QStringLiteral("object"),
                                                 QStringLiteral("203.0.113.5")}));
        QCOMPARE(p.firebase.options().has_value(), withOptions);
        QVERIFY(p.push.hasBackgroundHandler());
        QVERIFY(p.push.alert() && p.push.badge() && p.push.sound());
        QCOMPARE(p.notifications.channels().size(), channels);
        // iOS has zero channels, so the id is read only when a channel exists.
        if (channels)
            QCOMPARE(p.notifications.channels().first().id, QStringLiteral("high_importance_channel"));
        QCOMPARE(session().fcmToken, QStringLiteral("SECRET-PUSH-TOKEN-123"));
        // contains() fails on any log line that holds the token anywhere, not only on an exact
        // match.
        QVERIFY(!log.contains(QStringLiteral("SECRET-PUSH-TOKEN-123")));
        // Only the Windows path registers the video backend.
        QVERIFY(!p.video.isBackendRegistered());
    }

    void missingPushTokenIsNull()
    {
        PageTestApp app;
        Platform p;
        IpEcho echo(&p.network, QUrl(app.service.baseUrl().toString() + QStringLiteral("/ip")));
        QCoro::waitFor(
            StartUp({p.firebase, p.push, p.notifications, echo, p.video}, DeviceInfo::Platform::Android)
                .run());
        // No token is set on the push layer, and the session then holds the text "null" rather
        // than an empty string. No /ip answer is set either, so the fake service answers that
        // request with 404.
        QCOMPARE(session().fcmToken, QStringLiteral("null"));
    }

    void backgroundHandler()
    {
        Platform p;
        LogCapture log;
        // The handler runs without a StartUp object: it initialises Firebase with no options and
        // logs the message id.
        QCoro::waitFor(
            StartUp::firebaseMessagingBackgroundHandler(p.firebase, PushMessage{QStringLiteral("m-17")}));
        QVERIFY(p.firebase.isInitialized());
        QVERIFY(!p.firebase.options().has_value());
        QVERIFY(log.lines().contains(QStringLiteral("A bg message just showed up :  m-17")));
    }

    // Every failure of the IP look-up is logged and ignored, and none holds the start-up for long.
    void ipLookUpFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("non-200") << "404";
        QTest::newRow("refused") << "refused";
        QTest::newRow("silent") << "silent";
    }
    void ipLookUpFailures()
    {
        QFETCH(QString, kind);
        PageTestApp app;
        QUrl address(app.service.baseUrl().toString() + QStringLiteral("/ip"));
        if (kind == QStringLiteral("404")) {
            // The body looks like an address, but the 404 status must make the look-up ignore it.
            app.service.setResponse(QStringLiteral("/ip"), HttpResponse::text("203.0.113.1", 404));
        } else if (kind == QStringLiteral("silent")) {
            HttpResponse silent;
            // The fake service leaves a silent request unanswered, so only IpEcho's timeout can
            // end the look-up.
            silent.silent = true;
            app.service.setResponse(QStringLiteral("/ip"), silent);
        } else {
            // The listener only reserves a free port: it is destroyed at the end of this block, so
            // a later connection to that port is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            address.setPort(closed.serverPort());
        }
        Platform p;
        // A 300 ms timeout, well below the 3000 ms limit checked below.
        IpEcho echo(&p.network, address, 300ms);
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(
            StartUp({p.firebase, p.push, p.notifications, echo, p.video}, DeviceInfo::Platform::Windows)
                .run());
        // On failure the message shows the elapsed milliseconds.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // Each failure kind logs the same single line and leaves deviceIp empty, and start-up
        // still completes.
        QCOMPARE(startUpLines(log), (QStringList{QStringLiteral("FirebaseOptions"), QStringLiteral("object"),
                                                 QStringLiteral("Not able to find the Ip Address.")}));
        QCOMPARE(session().deviceIp, QString());
        QVERIFY(!p.video.isInitialising() && !p.video.isInitialised());
    }

    void holderTable()
    {
        PageTestApp app;
        // registerAll records the holders without building them; none exists until its first
        // get<>().
        HolderTable::registerAll(app.registry);
        const QStringList order{
            QStringLiteral("HomeScreenProvider"),        QStringLiteral("MenueProveder"),
            QStringLiteral("BlogListProvider"),          QStringLiteral("LectureProveder"),
            QStringLiteral("TestSeriesProveder"),        QStringLiteral("AllTestListProveder"),
            QStringLiteral("CoursesDetailsProveder"),    QStringLiteral("StartTestProveder"),
            QStringLiteral("OrderListProvider"),         QStringLiteral("OrderDetailsProvider"),
            QStringLiteral("StateAndCityProvider"),      QStringLiteral("ScoreTestResultProveder"),
            QStringLiteral("NotificationsListProvider"), QStringLiteral("VocabularyTestProvider"),
            QStringLiteral("SpeedMathTestProvider"),     QStringLiteral("MenusProveder")};
        // The registration order is fixed, so any change to it in HolderTable must also change
        // this list.
        QCOMPARE(app.registry.registeredNames(), order);
        QVERIFY(app.registry.createdNames().isEmpty());
        HomeScreenProvider& first = app.registry.get<HomeScreenProvider>();
        // A second get returns the object built by the first call; nothing new is created.
        QCOMPARE(&app.registry.get<HomeScreenProvider>(), &first);
        QCOMPARE(app.registry.createdNames(), QStringList{QStringLiteral("HomeScreenProvider")});

        // A pane switch stops both drills' question timers, which creates the two drill holders.
        app.registry.get<MenueProveder>().updateScreen(QStringLiteral("Blog"));
        // createdNames lists holders in the order they were first used, not the order they were
        // registered.
        QCOMPARE(
            app.registry.createdNames(),
            (QStringList{QStringLiteral("HomeScreenProvider"), QStringLiteral("MenueProveder"),
                         QStringLiteral("VocabularyTestProvider"), QStringLiteral("SpeedMathTestProvider")}));
    }

    // The window shows the splash at the bottom of the stack, inset by an eighth of its width.
    void rootWindow()
    {
        PageTestApp app;
        HolderTable::registerAll(app.registry);
        MyApp window(app.registry);
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvia Student"));
        // The stack starts with just the splash page, and the registry hands out this same
        // navigator as its Navigator service.
        QCOMPARE(window.navigator()->depth(), 1);
        QCOMPARE(app.registry.service<Navigator>(), window.navigator());
        window.resize(800, 600);
        window.show();
        // QTRY waits for the event loop to apply the resize before the margin is read; both the
        // left and top margins follow width / 8.
        QTRY_COMPARE(window.homePage()->layout()->contentsMargins().left(), window.homePage()->width() / 8);
        window.resize(1600, 900);
        QTRY_COMPARE(window.homePage()->layout()->contentsMargins().top(), window.homePage()->width() / 8);
        // The home page is 1600 px wide here, so the inset is 1600 / 8 = 200.
        QCOMPARE(window.homePage()->width() / 8, 200);
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
