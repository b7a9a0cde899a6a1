/*
 * A holder for the notification list. Each load takes a new generation from ListLoad, empties the
 * list, raises the loading flag and hands a page-1 request with both callbacks to m_load.run.
 * Success replaces the list and its count. Failure only lowers the flag.
 */
#include "notifications_list_provider.h"

#include "core/json_record.h"
#include "core/log.h"

#include <utility>

NotificationsListProvider::NotificationsListProvider(QObject* parent)
    : Holder(parent)
{}

void NotificationsListProvider::clearData()
{
    m_notifications.clear();
    notify();
}

QCoro::Task<> NotificationsListProvider::loadNotificationsList()
{
    // The generation is taken before any state changes and is passed to run with this load's
    // callbacks.
    const int generation = m_load.begin();
    clearData();
    m_isLoading = true;
    notify();

    FormFields fields{{QStringLiteral("page"), QStringLiteral("1")}};
    co_await m_load.run(
        this, generation, QStringLiteral("/notifications"), std::move(fields),
        [this](const QJsonValue& reply) {
            // Read the whole reply before anything changes, so a bad element leaves no partial list.
            QList<shell::NotificationsModel> fresh =
                json::listFromJson<shell::NotificationsModel>(reply, "notifications");
            log(QStringLiteral("notifications: %1").arg(fresh.size()));
            m_notifications = std::move(fresh);
            // The count changes only after a successful parse, so it keeps its value while a load
            // is in flight and after a failure.
            m_notificationCount = int(m_notifications.size());
            m_isLoading = false;
            notify();
        },
        [this] {
            m_isLoading = false;
            notify();
        });
}
