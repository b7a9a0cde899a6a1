#include "platform/wake_lock.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// A screen saver on the test's private session bus that records what it is asked; it grants cookies
// 41, 42, ... after answerMs.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibited;
    QList<uint> released;
    int answerMs = 0;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        inhibited << application + QLatin1Char('|') + reason;
        const uint cookie = 40 + uint(inhibited.size());
        if (answerMs > 0) {
            setDelayedReply(true);
            QTimer::singleShot(answerMs, this, [bus = connection(), reply = message().createReply(cookie)] {
                bus.send(reply);
            });
        }
        return cookie;
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

// The fake registered on the session bus for one test.
struct ScreenSaverOnBus {
    FakeScreenSaver saver;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bool registered = bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) &&
                      bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                         QDBusConnection::ExportAllSlots);
    ~ScreenSaverOnBus()
    {
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
};

} // namespace

// Runs inside a private D-Bus session (dbus-run-session).
class TestWakeLock : public QObject {
    Q_OBJECT
private slots:
    void heldWhileItLivesAndReleasedAfter()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.registered);
        FakeScreenSaver& saver = onBus.saver;
        {
            WakeLock lock(QStringLiteral("A lecture video is playing"));
            QSignalSpy settled(&lock, &WakeLock::settled);
            QVERIFY(settled.wait(3000));
            QCOMPARE(settled.first().first().toBool(), true);
            QVERIFY(lock.isHeld());
            QCOMPARE(saver.inhibited.size(), 1);
            QVERIFY(saver.inhibited.first().endsWith(QStringLiteral("|A lecture video is playing")));
        }
        QTRY_COMPARE(saver.released, QList<uint>{41});
    }

    // A video replaced, then its page closed, before the screen saver answered: both grants that come
    // afterwards are released.
    void aGrantAfterTheLockWentIsReleased()
    {
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.registered);
        FakeScreenSaver& saver = onBus.saver;
        saver.answerMs = 800;
        auto first = std::make_unique<WakeLock>(QStringLiteral("A lecture video is playing"));
        QTRY_COMPARE(saver.inhibited.size(), 1);
        first.reset();
        auto second = std::make_unique<WakeLock>(QStringLiteral("A lecture video is playing"));
        QTRY_COMPARE(saver.inhibited.size(), 2);
        second.reset();
        QTRY_COMPARE_WITH_TIMEOUT(saver.released.size(), 2, 5000);
        std::sort(saver.released.begin(), saver.released.end());
        QCOMPARE(saver.released, (QList<uint>{41, 42}));
    }

    void withoutAScreenSaverItCarriesOn()
    {
        WakeLock lock(QStringLiteral("video"));
        QSignalSpy settled(&lock, &WakeLock::settled);
        QVERIFY(settled.wait(6000));
        QCOMPARE(settled.first().first().toBool(), false);
        QVERIFY(!lock.isHeld());
    }

    void withoutABusItCarriesOn()
    {
        WakeLock lock(QStringLiteral("video"), QDBusConnection(QStringLiteral("not connected")));
        QVERIFY(lock.isSettled());
        QVERIFY(!lock.isHeld());
        QSignalSpy settled(&lock, &WakeLock::settled);
        QVERIFY(settled.wait(1000));
        QCOMPARE(settled.first().first().toBool(), false);
    }
};

QTEST_MAIN(TestWakeLock)
#include "tst_wake_lock.moc"
