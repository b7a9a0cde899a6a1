#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

struct PushMessage {
    QString messageId;
};

// Push messaging of phones. This machine has no push service: the layer records the handler and the
// presentation options and yields no registration token unless one is set (tests, a device port).
class PushMessaging {
public:
    using BackgroundHandler = std::function<QCoro::Task<>(PushMessage)>;

    void onBackgroundMessage(BackgroundHandler handler);
    QCoro::Task<> setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound);
    QCoro::Task<std::optional<QString>> getToken();

    // What a device's push service would deliver; runs the background handler.
    QCoro::Task<> deliverInBackground(PushMessage message);
    void setTokenForDevice(std::optional<QString> token) { m_token = std::move(token); }

    bool hasBackgroundHandler() const { return bool(m_backgroundHandler); }
    bool alert() const { return m_alert; }
    bool badge() const { return m_badge; }
    bool sound() const { return m_sound; }

private:
    BackgroundHandler m_backgroundHandler;
    std::optional<QString> m_token;
    bool m_alert = false;
    bool m_badge = false;
    bool m_sound = false;
};
