#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Keeps the screen awake while it exists (a video playing on the phone player), through the desktop
// session's screen-saver inhibit on D-Bus. Without a session bus, or without a screen saver that
// answers, it logs that the screen may dim and carries on: playback never depends on it. An inhibit
// that the screen saver grants only after the lock has gone is released as soon as it is granted.
class WakeLock : public QObject {
    Q_OBJECT
public:
    explicit WakeLock(const QString& reason, QObject* parent = nullptr);
    // On the given bus instead of the session bus.
    WakeLock(const QString& reason, const QDBusConnection& bus, QObject* parent = nullptr);
    ~WakeLock() override;

    // True once the screen saver granted the inhibit.
    bool isHeld() const { return m_cookie != 0; }
    // True once the request has been answered, granted or not.
    bool isSettled() const { return m_settled; }

signals:
    void settled(bool held);

private:
    void releaseWhenGranted();

    QDBusConnection m_bus;
    QDBusPendingCallWatcher* m_request = nullptr; // the inhibit not answered yet
    quint32 m_cookie = 0;
    bool m_settled = false;
};
