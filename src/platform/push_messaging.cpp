#include "push_messaging.h"

#include <QDebug>

void PushMessaging::onBackgroundMessage(BackgroundHandler handler)
{
    m_backgroundHandler = std::move(handler);
    qInfo().noquote() << "Push messaging: background message handler registered";
}

QCoro::Task<> PushMessaging::setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound)
{
    m_alert = alert;
    m_badge = badge;
    m_sound = sound;
    qInfo().noquote() << "Push messaging: foreground presentation alert" << alert << "badge" << badge
                      << "sound" << sound;
    co_return;
}

QCoro::Task<std::optional<QString>> PushMessaging::getToken()
{
    // The token is a secret of the device: the log says only whether there is one.
    qInfo().noquote() << "Push messaging: registration token" << (m_token ? "available" : "not available");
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
