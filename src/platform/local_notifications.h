#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

struct AndroidNotificationChannel {
    QString id;
    QString name;
    std::optional<QString> description;
    std::optional<QString> groupId;
    bool showBadge = true;
    int importance = 4;
    bool playSound = true;
    bool enableVibration = true;
    bool enableLights = false;

    // The one channel the client creates at start-up.
    static AndroidNotificationChannel highImportance();
};

// The platform's local-notification service; only its Android side does anything, and the client only
// creates channels with it. The platform keeps an existing channel of the same id.
class LocalNotifications {
public:
    QCoro::Task<> createNotificationChannel(AndroidNotificationChannel channel);
    const QList<AndroidNotificationChannel>& channels() const { return m_channels; }

private:
    QList<AndroidNotificationChannel> m_channels;
};
