#include "secret_files.h"
#include "support/fake_service.h"
#include "support/log_capture.h"

#include "build_settings.h"
#include "platform/device_info.h"
#include "platform/firebase_layer.h"
#include "platform/ip_echo.h"
#include "platform/keychain_credential_store.h"
#include "platform/link_opener.h"
#include "platform/local_notifications.h"
#include "platform/push_messaging.h"
#include "platform/video_engine.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Puts an environment variable back as it was (set or unset) when the test ends.
auto restoreEnvironment(const char* name)
{
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray value = qgetenv(name);
    return qScopeGuard([=] {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    });
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void deviceType_data();
    void deviceType();

    void linkOpener_data();
    void linkOpener();
    void linkOpenerRefusesCredentials_data();
    void linkOpenerRefusesCredentials();
    void linkOpenerSystemRefusal();

    void ipEcho_data();
    void ipEcho();
    void ipEchoRefusedPort();
    void ipEchoDroppedConnection();
    void ipEchoSilentServerTimesOut();

    void androidChannelProperties();
    void androidChannelKeptOncePerId();

    void pushTokenAndBackgroundDelivery();
    void firebaseNeverLogsTheApiKey();

    void videoEngineInitialisesOnce();

    void credentialsWithoutSecretService();
};

void TestPlatform::deviceType_data()
{
    QTest::addColumn<QByteArray>("value"); // a null value leaves the variable unset
    QTest::addColumn<QString>("expected");

    QTest::newRow("unset") << QByteArray() << "Windows";
    QTest::newRow("empty") << QByteArray("") << "Windows";
    QTest::newRow("Android") << QByteArray("Android") << "Android";
    QTest::newRow("android") << QByteArray("android") << "Android";
    QTest::newRow("iOS") << QByteArray("iOS") << "iOS";
    QTest::newRow("ios") << QByteArray("ios") << "iOS";
    QTest::newRow("Linux") << QByteArray("Linux") << "Windows";
    QTest::newRow("macOS") << QByteArray("macOS") << "Windows";
    QTest::newRow("Windows") << QByteArray("Windows") << "Windows";
}

void TestPlatform::deviceType()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const auto restore = restoreEnvironment("QUORVIA_DEVICE_TYPE");
    if (value.isNull())
        qunsetenv("QUORVIA_DEVICE_TYPE");
    else
        qputenv("QUORVIA_DEVICE_TYPE", value);

    QCOMPARE(DeviceInfo::platformName(DeviceInfo::platform()), expected);
    QCOMPARE(DeviceInfo::isPhone(), expected != QLatin1String("Windows"));
}

void TestPlatform::linkOpener_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("handedOn"); // what the system is given; empty: the link as parsed

    QTest::newRow("http") << "http://example.com/page" << true << "";
    QTest::newRow("https") << "https://example.com/course?id=3" << true << "";
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << true << "";
    QTest::newRow("tel") << "tel:+910000000000" << true << "";
    QTest::newRow("mailto") << "mailto:support@example.com" << true << "";
    QTest::newRow("chat link") << "https://api.whatsapp.com/send?phone=%2B910000000000" << true << "";
    QTest::newRow("short chat link") << "https://wa.me/910000000000" << true << "";
    QTest::newRow("chat scheme") << "whatsapp://send?phone=%2B910000000000" << true << "";
    QTest::newRow("blank in the path") << "https://meet.example.com/room 12" << true << "";
    QTest::newRow("braces and bar") << "https://example.com/join/{id}|2" << true << "";
    QTest::newRow("file") << "file:///etc/passwd" << false << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("ftp") << "ftp://x" << false << "";
    QTest::newRow("intent") << "intent://x" << false << "";
    QTest::newRow("relative") << "/courses/3" << false << "";
    QTest::newRow("http without host") << "http:///etc/passwd" << false << "";
    QTest::newRow("bare tel") << "tel:" << false << "";
    QTest::newRow("not a url") << "https://exa mple.com/%zz" << false << "";

    // A mail link keeps its address, subject, body, cc and bcc, and nothing else.
    QTest::newRow("mail attachment dropped") << "mailto:a@b.c?attach=/etc/passwd" << true << "mailto:a@b.c";
    QTest::newRow("mail attachment in other spellings")
        << "mailto:a@b.c?Attach=/etc/passwd&ATTACHMENT=file:///etc/passwd&attachment=~/.ssh/id_rsa" << true
        << "mailto:a@b.c";
    QTest::newRow("mail fields kept in order")
        << "mailto:a@b.c?subject=Join%20now&attach=/etc/passwd&body=Line%201%0ALine%202&cc=c@d.e&bcc=f@g.h"
        << true << "mailto:a@b.c?subject=Join%20now&body=Line%201%0ALine%202&cc=c@d.e&bcc=f@g.h";
    QTest::newRow("mail field names in any case")
        << "mailto:a@b.c?Subject=Hi&BODY=x" << true << "mailto:a@b.c?subject=Hi&body=x";
    QTest::newRow("mail other headers dropped")
        << "mailto:a@b.c?to=x@y.z&from=me@y.z&in-reply-to=1&subject=Hi" << true << "mailto:a@b.c?subject=Hi";
    QTest::newRow("mail attachment hidden in a subject stays a subject")
        << "mailto:a@b.c?subject=a%26attach%3D%2Fetc%2Fpasswd" << true
        << "mailto:a@b.c?subject=a%26attach%3D%2Fetc%2Fpasswd";
    QTest::newRow("mail to two addresses") << "mailto:a@b.c,d@e.f" << true << "mailto:a@b.c,d@e.f";
    QTest::newRow("mail without an address") << "mailto:?attach=/etc/passwd&cc=c@d.e" << false << "";

    // A telephone link keeps its number only.
    QTest::newRow("tel with separators") << "tel:+91 (000) 000-00.00" << true << "tel:+910000000000";
    QTest::newRow("tel parameters dropped")
        << "tel:+910000000000;ext=12;phone-context=example.com?attach=x" << true << "tel:+910000000000";
    QTest::newRow("tel with letters") << "tel:1-800-FLOWERS" << false << "";
    QTest::newRow("tel with a dialling code") << "tel:*99%23" << false << "";
    QTest::newRow("tel plus in the middle") << "tel:91+0000" << false << "";
    QTest::newRow("tel plus only") << "tel:+" << false << "";
}

void TestPlatform::linkOpener()
{
    QFETCH(QString, link);
    QFETCH(bool, allowed);
    QFETCH(QString, handedOn);
    QList<QUrl> opened;
    LinkOpener opener(nullptr, [&](const QUrl& url) {
        opened << url;
        return true;
    });
    QSignalSpy launched(&opener, &LinkOpener::launched);
    QSignalSpy refused(&opener, &LinkOpener::refused);
    LogCapture log;

    QCOMPARE(opener.launchURL(link), allowed);

    // The link is logged before the system is asked; a refusal says so once.
    QCOMPARE(log.lines().value(0), link);
    QCOMPARE(log.lines().count(QStringLiteral("Could not launch ") + link), allowed ? 0 : 1);
    const bool logged = log.lines().contains(QStringLiteral("Could not launch ") + link);
    if (allowed) {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(launched.size(), 1);
        QCOMPARE(refused.size(), 0);
        QVERIFY(!logged);
        const QString expected = handedOn.isEmpty()
                                     ? QUrl(link.trimmed(), QUrl::TolerantMode).toString(QUrl::FullyEncoded)
                                     : handedOn;
        QCOMPARE(opened.first().toString(QUrl::FullyEncoded), expected);
        // The chat link's encoded '+' must reach the system as it was written, or the number loses it.
        if (link.contains(QLatin1String("%2B")))
            QVERIFY(opened.first().toEncoded().contains("%2B"));
        // A blank reaches the system encoded, never as a break in the address.
        QVERIFY(!opened.first().toEncoded().contains(' '));
    } else {
        QVERIFY(opened.isEmpty());
        QCOMPARE(launched.size(), 0);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), link);
        QVERIFY2(logged, qPrintable(log.joined()));
    }
}

// A web link with a user name or password in it is refused, and neither log line carries them.
void TestPlatform::linkOpenerRefusesCredentials_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("logged");

    QTest::newRow("user and password") << "https://student:pw-Zq81x@example.com/room?id=1"
                                       << "https://example.com/room?id=1";
    QTest::newRow("user only") << "http://student@example.com/"
                               << "http://example.com/";
    QTest::newRow("host look-alike") << "https://meet.example.com:pw-Zq81x@203.0.113.9/join"
                                     << "https://203.0.113.9/join";
    QTest::newRow("'@' in the query too") << "https://student:pw-Zq81x@example.com/?mail=a@b.c"
                                          << "https://example.com/?mail=a@b.c";
    QTest::newRow("broken address") << "https://student:pw-Zq81x@exa mple.com/%zz"
                                    << "https://exa mple.com/%zz";
}

void TestPlatform::linkOpenerRefusesCredentials()
{
    QFETCH(QString, link);
    QFETCH(QString, logged);
    int calls = 0;
    LinkOpener opener(nullptr, [&](const QUrl&) {
        ++calls;
        return true;
    });
    QSignalSpy refused(&opener, &LinkOpener::refused);
    LogCapture log;

    QVERIFY(!opener.launchURL(link));

    QCOMPARE(calls, 0);
    QCOMPARE(log.lines(), (QStringList{logged, QStringLiteral("Could not launch ") + logged}));
    QVERIFY(!log.joined().contains(QLatin1String("pw-Zq81x")));
    QVERIFY(!log.joined().contains(QLatin1String("student")));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().toString(), logged);
}

void TestPlatform::linkOpenerSystemRefusal()
{
    int calls = 0;
    LinkOpener opener(nullptr, [&](const QUrl&) {
        ++calls;
        return false;
    });
    QSignalSpy launched(&opener, &LinkOpener::launched);
    QSignalSpy refused(&opener, &LinkOpener::refused);
    LogCapture log;
    const QString link = QStringLiteral("mailto:support@example.com");

    QVERIFY(!opener.launchURL(link));

    QCOMPARE(calls, 1);
    QCOMPARE(launched.size(), 0);
    QCOMPARE(refused.size(), 1);
    QVERIFY(log.lines().contains(QStringLiteral("Could not launch ") + link));
}

void TestPlatform::ipEcho_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // empty: no address

    QTest::newRow("200 with newline") << 200 << QByteArray("203.0.113.7\n") << "203.0.113.7";
    QTest::newRow("200 ipv6") << 200 << QByteArray("  2001:db8::1 ") << "2001:db8::1";
    QTest::newRow("404") << 404 << QByteArray("203.0.113.7") << "";
    QTest::newRow("500") << 500 << QByteArray("203.0.113.7") << "";
    QTest::newRow("204") << 204 << QByteArray() << "";
    QTest::newRow("200 empty") << 200 << QByteArray() << "";
    QTest::newRow("200 blank") << 200 << QByteArray(" \r\n") << "";
}

void TestPlatform::ipEcho()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    FakeService service;
    service.setResponse(QStringLiteral("/ip"), HttpResponse::text(body, status));
    QNetworkAccessManager network;
    IpEcho echo(&network, service.baseUrl().resolved(QUrl(QStringLiteral("/ip"))));

    const std::optional<QString> address = QCoro::waitFor(echo.lookUp());

    QCOMPARE(address.value_or(QString()), expected);
    QCOMPARE(address.has_value(), !expected.isEmpty());
    QCOMPARE(service.requests().size(), 1);
    QCOMPARE(service.requests().first().method, QStringLiteral("GET"));
}

void TestPlatform::ipEchoRefusedPort()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QNetworkAccessManager network;
    IpEcho echo(&network, QUrl(QStringLiteral("http://127.0.0.1:%1/ip").arg(port)));

    QCOMPARE(QCoro::waitFor(echo.lookUp()), std::nullopt);
}

void TestPlatform::ipEchoDroppedConnection()
{
    FakeService service;
    HttpResponse dropped;
    dropped.drop = true;
    service.setResponse(QStringLiteral("/ip"), dropped);
    QNetworkAccessManager network;
    IpEcho echo(&network, service.baseUrl().resolved(QUrl(QStringLiteral("/ip"))));

    QCOMPARE(QCoro::waitFor(echo.lookUp()), std::nullopt);
}

void TestPlatform::ipEchoSilentServerTimesOut()
{
    FakeService service;
    HttpResponse silent;
    silent.silent = true;
    service.setResponse(QStringLiteral("/ip"), silent);
    QNetworkAccessManager network;
    IpEcho echo(&network, service.baseUrl().resolved(QUrl(QStringLiteral("/ip"))), 300ms);
    QElapsedTimer clock;
    clock.start();
    // Waited for with a bound of its own, so a missing time-out fails here instead of hanging the test.
    auto outcome = std::make_shared<std::optional<std::optional<QString>>>();
    auto lookUp = echo.lookUp().then([outcome](std::optional<QString> address) { *outcome = address; });

    QTRY_VERIFY_WITH_TIMEOUT(outcome->has_value(), 3000);
    QCOMPARE(**outcome, std::nullopt);
    QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(IpEcho::defaultTimeout, 5000ms);
}

void TestPlatform::androidChannelProperties()
{
    const AndroidNotificationChannel channel = AndroidNotificationChannel::highImportance();
    QCOMPARE(channel.id, QStringLiteral("high_importance_channel"));
    QCOMPARE(channel.name, QStringLiteral("High Importance Notifications"));
    QVERIFY(!channel.description);
    QVERIFY(!channel.groupId);
    QVERIFY(channel.showBadge);
    QCOMPARE(channel.importance, 4);
    QVERIFY(channel.playSound);
    QVERIFY(channel.enableVibration);
    QVERIFY(!channel.enableLights);
}

void TestPlatform::androidChannelKeptOncePerId()
{
    LocalNotifications notifications;
    QCoro::waitFor(notifications.createNotificationChannel(AndroidNotificationChannel::highImportance()));
    AndroidNotificationChannel renamed = AndroidNotificationChannel::highImportance();
    renamed.name = QStringLiteral("Renamed");
    renamed.importance = 2;
    QCoro::waitFor(notifications.createNotificationChannel(renamed));

    QCOMPARE(notifications.channels().size(), 1);
    QCOMPARE(notifications.channels().first().name, QStringLiteral("High Importance Notifications"));
    QCOMPARE(notifications.channels().first().importance, 4);

    AndroidNotificationChannel other = AndroidNotificationChannel::highImportance();
    other.id = QStringLiteral("other_channel");
    QCoro::waitFor(notifications.createNotificationChannel(other));
    QCOMPARE(notifications.channels().size(), 2);
}

void TestPlatform::pushTokenAndBackgroundDelivery()
{
    PushMessaging push;
    LogCapture log;
    QCOMPARE(QCoro::waitFor(push.getToken()), std::nullopt);
    QCoro::waitFor(push.deliverInBackground(PushMessage{QStringLiteral("ignored")})); // no handler: nothing

    QStringList received;
    push.onBackgroundMessage([&received](PushMessage message) -> QCoro::Task<> {
        QTimer later;
        later.setSingleShot(true);
        later.start(10ms);
        co_await later;
        received << message.messageId;
    });
    QVERIFY(push.hasBackgroundHandler());
    QCoro::waitFor(push.deliverInBackground(PushMessage{QStringLiteral("msg-1")}));
    // Delivery waits for the handler to finish, including its own awaits.
    QCOMPARE(received, QStringList{QStringLiteral("msg-1")});

    QCoro::waitFor(push.setForegroundNotificationPresentationOptions(true, true, true));
    QVERIFY(push.alert() && push.badge() && push.sound());

    const QString token = QStringLiteral("device-secret-token-42");
    push.setTokenForDevice(token);
    QCOMPARE(QCoro::waitFor(push.getToken()), std::optional<QString>(token));
    QVERIFY(!log.joined().contains(token));
}

void TestPlatform::firebaseNeverLogsTheApiKey()
{
    LogCapture log;
    FirebaseLayer withOptions;
    const FirebaseOptions options = FirebaseOptions::fromBuildSettings();
    QCOMPARE(options.apiKey, QString::fromUtf8(buildsettings::firebaseApiKey));
    QCOMPARE(options.appId, QString::fromUtf8(buildsettings::firebaseAppId));
    QCOMPARE(options.messagingSenderId, QString::fromUtf8(buildsettings::firebaseSenderId));
    QCOMPARE(options.projectId, QString::fromUtf8(buildsettings::firebaseProjectId));

    QCoro::waitFor(withOptions.initializeApp(options));
    QVERIFY(withOptions.isInitialized());
    QCOMPARE(withOptions.options()->projectId, options.projectId);
    QVERIFY(log.contains(options.projectId));
    QVERIFY(!log.joined().contains(options.apiKey));

    FirebaseLayer byDefault;
    QCoro::waitFor(byDefault.initializeApp(std::nullopt));
    QVERIFY(byDefault.isInitialized());
    QVERIFY(!byDefault.options());
    QVERIFY(log.contains(QStringLiteral("default configuration")));
}

void TestPlatform::videoEngineInitialisesOnce()
{
    const QStringList args = VideoEngine::arguments();
    QVERIFY(args.contains(QStringLiteral("--quiet")));
    QVERIFY(args.contains(QStringLiteral("--no-video-title-show")));
    QCOMPARE(args.contains(QStringLiteral("--no-audio")), qEnvironmentVariableIsSet("QUORVIA_TEST"));
    QVERIFY(qEnvironmentVariableIsSet("QUORVIA_TEST")); // ctest sets it for every test

    VideoEngine engine;
    QVERIFY(!engine.isInitialised());
    QVERIFY(QCoro::waitFor(engine.initialise()));
    libvlc_instance_t* const first = engine.instance();
    QVERIFY(first);
    QVERIFY(QCoro::waitFor(engine.initialise()));
    QCOMPARE(engine.instance(), first);

    // An engine that goes while its instance is still being made on the worker thread waits for it.
    {
        VideoEngine leaving;
        leaving.startInitialising();
        leaving.startInitialising();
    }
}

void TestPlatform::credentialsWithoutSecretService()
{
    // No session bus can be reached: the store must refuse rather than fall back to a plain file.
    const auto restore = restoreEnvironment("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    LogCapture log;
    KeychainCredentialStore store(QStringLiteral("Quorvia Student Tests"));
    const QString secret = QStringLiteral("no-bus-secret-7f3a9c");
    QElapsedTimer clock;
    clock.start();

    QCOMPARE(QCoro::waitFor(store.write(QStringLiteral("pass"), secret)), false);
    QCOMPARE(QCoro::waitFor(store.read(QStringLiteral("pass"))), std::nullopt);

    qInfo("without a secret service write and read took %lld ms", clock.elapsed());
    QVERIFY2(log.contains(QStringLiteral("\"pass\"")), qPrintable(log.joined()));
    QVERIFY(!log.joined().contains(secret));
    QCOMPARE(filesHoldingSecret(userFolders(), secret), QStringList());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
