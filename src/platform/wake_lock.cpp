#include "wake_lock.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <limits>

namespace {

constexpr QLatin1String service{"org.freedesktop.ScreenSaver"};
constexpr QLatin1String path{"/org/freedesktop/ScreenSaver"};
constexpr QLatin1String interface {
    "org.freedesktop.ScreenSaver"
};
// What libdbus reads as no time-out at all (DBUS_TIMEOUT_INFINITE).
constexpr int noDBusTimeout = std::numeric_limits<int>::max();

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

void uninhibit(const QDBusConnection& bus, quint32 cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    bus.call(call, QDBus::NoBlock);
}

} // namespace

WakeLock::WakeLock(const QString& reason, QObject* parent)
    : WakeLock(reason, QDBusConnection::sessionBus(), answerTimeout, parent)
{}

WakeLock::WakeLock(const QString& reason, const QDBusConnection& bus, std::chrono::milliseconds wait,
                   QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected()) {
        log(QStringLiteral("No session bus: the screen may dim while the video plays"));
        m_settled = true;
        QMetaObject::invokeMethod(
            this, [this] { emit settled(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
    const QString application = QCoreApplication::applicationName().isEmpty()
                                    ? QStringLiteral("Quorvia Student")
                                    : QCoreApplication::applicationName();
    inhibit << application << reason;
    // Asked without waiting: a slow screen saver never holds up the page. D-Bus itself waits for the
    // answer for good, so that a grant that comes after the lock stopped waiting is still seen, and
    // given back.
    m_request = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibit, noDBusTimeout), this);
    connect(m_request, &QDBusPendingCallWatcher::finished, this, &WakeLock::granted);
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &WakeLock::stopWaiting);
    m_wait.start(wait);
}

WakeLock::~WakeLock()
{
    if (m_request)
        releaseWhenGranted();
    if (m_cookie != 0)
        uninhibit(m_bus, m_cookie);
}

void WakeLock::granted(QDBusPendingCallWatcher* call)
{
    const QDBusPendingReply<quint32> reply = *call;
    call->deleteLater();
    m_request = nullptr;
    m_wait.stop();
    m_settled = true;
    if (reply.isError() || reply.value() == 0) {
        log(QStringLiteral("The screen saver did not keep the screen awake: ") + reply.error().message());
        emit settled(false);
        return;
    }
    m_cookie = reply.value();
    emit settled(true);
}

void WakeLock::stopWaiting()
{
    log(QStringLiteral("The screen saver did not answer in time: the screen may dim while the video plays"));
    releaseWhenGranted();
    m_request = nullptr;
    m_settled = true;
    emit settled(false);
}

void WakeLock::releaseWhenGranted()
{
    // The screen saver has not answered yet: whatever it grants from now on is given back.
    m_request->disconnect(this);
    m_request->setParent(nullptr);
    // The watcher, now on its own, is the context: the answer is handled for as long as it lives.
    connect(m_request, &QDBusPendingCallWatcher::finished, m_request,
            [bus = m_bus](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<quint32> reply = *call;
                call->deleteLater();
                if (!reply.isError() && reply.value() != 0)
                    uninhibit(bus, reply.value());
            });
}
