#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QDBusPendingCallWatcher;

// Keeps the screen awake while it exists (a video playing on the phone player), through the desktop
// session's screen-saver inhibit on D-Bus. Without a session bus, or without a screen saver that
// answers within answerTimeout, it logs that the screen may dim and carries on: playback never depends
// on it. An inhibit that the screen saver grants only after the lock has gone, or after the lock
// stopped waiting for it, is released as soon as it is granted, however late that is.
class WakeLock : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds answerTimeout{5000};

    explicit WakeLock(const QString& reason, QObject* parent = nullptr);
    // On the given bus instead of the session bus; wait: how long the screen saver may take to answer.
    WakeLock(const QString& reason, const QDBusConnection& bus,
             std::chrono::milliseconds wait = answerTimeout, QObject* parent = nullptr);
    ~WakeLock() override;

    // True once the screen saver granted the inhibit.
    bool isHeld() const { return m_cookie != 0; }
    // True once the request has been answered, granted or not.
    bool isSettled() const { return m_settled; }

signals:
    void settled(bool held);

private:
    void granted(QDBusPendingCallWatcher* call);
    void stopWaiting();
    void releaseWhenGranted();

    QDBusConnection m_bus;
    QDBusPendingCallWatcher* m_request = nullptr; // the inhibit not answered yet
    QTimer m_wait;
    quint32 m_cookie = 0;
    bool m_settled = false;
};
