/*
 * Builds the start-up notification channel and records channels by id. Creating a channel whose id
 * is already held only logs a line, so the first settings given for an id are the ones kept.
 */
#include "local_notifications.h"
#include "core/log.h"

#include <algorithm>

AndroidNotificationChannel AndroidNotificationChannel::highImportance()
{
    AndroidNotificationChannel channel;
    channel.id = QStringLiteral("high_importance_channel");
    channel.name = QStringLiteral("High Importance Notifications");
    channel.showBadge = true;
    channel.importance = 4;
    channel.playSound = true;
    channel.enableVibration = true;
    channel.enableLights = false;
    return channel;
}

// The channel is taken by value so that it can be moved into the list when it is new.
QCoro::Task<> LocalNotifications::createNotificationChannel(AndroidNotificationChannel channel)
{
    // Like the platform, an existing channel of the same id is kept as it is.
    const bool exists = std::any_of(m_channels.cbegin(), m_channels.cend(),
                                    [&](const AndroidNotificationChannel& c) { return c.id == channel.id; });
    if (exists) {
        log(QStringLiteral("Notification channel ") + channel.id + QStringLiteral(" exists already"));
        co_return;
    }
    // Only an id not yet in the list reaches here, so the list never holds two channels with one
    // id.
    log(QStringLiteral("Notification channel ") + channel.id + QStringLiteral(" created"));
    m_channels.append(std::move(channel));
}
