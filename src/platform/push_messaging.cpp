#include "push_messaging.h"

#include "core/log.h"

void PushMessaging::onBackgroundMessage(BackgroundHandler handler)
{
    m_backgroundHandler = std::move(handler);
    log(QStringLiteral("Push messaging: background message handler registered"));
}

QCoro::Task<> PushMessaging::setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound)
{
    m_alert = alert;
    m_badge = badge;
    m_sound = sound;
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    log(QStringLiteral("Push messaging: foreground presentation alert %1 badge %2 sound %3")
            .arg(flag(alert), flag(badge), flag(sound)));
    co_return;
}

QCoro::Task<std::optional<QString>> PushMessaging::getToken()
{
    // The token is a secret of the device: the log says only whether there is one.
    log(QStringLiteral("Push messaging: registration token ") +
        (m_token ? QStringLiteral("available") : QStringLiteral("not available")));
    co_return m_token;
}

QCoro::Task<> PushMessaging::deliverInBackground(PushMessage message)
{
    if (!m_backgroundHandler)
        co_return;
    // A copy keeps the handler alive even if a new one is registered while this one runs.
    const BackgroundHandler handler = m_backgroundHandler;
    co_await handler(std::move(message));
}
