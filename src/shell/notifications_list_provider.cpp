#include "notifications_list_provider.h"

#include "core/holder_load.h"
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
    const int generation = m_loads.next();
    m_fallback.begin(m_notifications);
    clearData();
    m_isLoading = true;
    notify();

    FormFields fields{{QStringLiteral("page"), QStringLiteral("1")}};
    co_await HolderLoad::run(
        this, m_loads, generation, QStringLiteral("/notifications"), std::move(fields),
        [this](const QJsonValue& reply) {
            // Read the whole reply before anything changes, so a bad element leaves no partial list.
            QList<shell::NotificationsModel> fresh =
                json::listFromJson<shell::NotificationsModel>(reply, "notifications");
            log(QStringLiteral("notifications: %1").arg(fresh.size()));
            m_notifications = std::move(fresh);
            m_fallback.done();
            m_notificationCount = int(m_notifications.size());
            m_isLoading = false;
            notify();
        },
        [this](const QString&) { restoreAfterFailure(); });
}

void NotificationsListProvider::restoreAfterFailure()
{
    m_notifications = m_fallback.takeBack();
    m_isLoading = false;
    notify();
}
