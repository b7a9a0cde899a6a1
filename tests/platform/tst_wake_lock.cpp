#include "platform/wake_lock.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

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

// The fake registered on the session bus for one test: on the test's own connection, or on a
// connection of its own, where the lock's calls go through the bus daemon as to a real screen saver.
struct ScreenSaverOnBus {
    explicit ScreenSaverOnBus(const QString& peer = {})
        : peerName(peer)
        , bus(peer.isEmpty() ? QDBusConnection::sessionBus()
                             : QDBusConnection::connectToBus(QDBusConnection::SessionBus, peer))
        , registered(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) &&
                     bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                        QDBusConnection::ExportAllSlots))
    {}
    ~ScreenSaverOnBus()
    {
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        if (!peerName.isEmpty())
            QDBusConnection::disconnectFromBus(peerName);
    }

    FakeScreenSaver saver;
    QString peerName;
    QDBusConnection bus;
    bool registered;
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

    // A screen saver that grants the inhibit only after the lock stopped waiting for it: the lock
    // carries on without it, and the late grant is given back whenever it comes.
    void aGrantAfterTheWaitIsReleased_data()
    {
        QTest::addColumn<bool>("lockStays");
        QTest::newRow("the lock still on the page") << true;
        QTest::newRow("the lock gone before the grant") << false;
    }
    void aGrantAfterTheWaitIsReleased()
    {
        QFETCH(bool, lockStays);
        ScreenSaverOnBus onBus(QStringLiteral("screen-saver"));
        QVERIFY(onBus.registered);
        FakeScreenSaver& saver = onBus.saver;
        saver.answerMs = 1200;
        auto lock = std::make_unique<WakeLock>(QStringLiteral("A lecture video is playing"),
                                               QDBusConnection::sessionBus(), 300ms);
        QSignalSpy settled(lock.get(), &WakeLock::settled);
        QVERIFY(settled.wait(1000));
        QCOMPARE(settled.first().first().toBool(), false);
        QCOMPARE(saver.inhibited.size(), 1);
        QVERIFY(saver.released.isEmpty());
        if (!lockStays)
            lock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(saver.released, QList<uint>{41}, 5000);
        if (lock) {
            QVERIFY(!lock->isHeld());
            QCOMPARE(settled.size(), 1);
            lock.reset();
            QTest::qWait(200);
            QCOMPARE(saver.released, QList<uint>{41});
        }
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
