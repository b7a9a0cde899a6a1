#include "platform/wake_lock.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A screen saver on the test's private session bus that records what it is asked.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibited;
    QList<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        inhibited << application + QLatin1Char('|') + reason;
        return 41;
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

} // namespace

// Runs inside a private D-Bus session (dbus-run-session).
class TestWakeLock : public QObject {
    Q_OBJECT
private slots:
    void heldWhileItLivesAndReleasedAfter()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        FakeScreenSaver saver;
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                   QDBusConnection::ExportAllSlots));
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
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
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
