#include "notifications_list_provider.h"

#include "load_failure.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/web_service.h"

#include <QPointer>
#include <QtDebug>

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
    // Overlapping loads all fall back to the list shown before the first of them started.
    if (!m_isLoading)
        m_beforeLoad = m_notifications;
    clearData();
    m_isLoading = true;
    notify();

    WebService* web = holders().service<WebService>();
    if (!web) {
        finishWithFailure(QStringLiteral("no web service"));
        co_return;
    }
    QPointer<NotificationsListProvider> self(this);
    FormFields fields{{QStringLiteral("page"), QStringLiteral("1")}};
    const WebReply reply =
        co_await web->postForm(QStringLiteral("/notifications"), std::move(fields), LogFamily::Loader);
    if (!self || !m_loads.isCurrent(generation))
        co_return; // a newer load will set the list

    QList<shell::NotificationsModel> fresh;
    try {
        if (!reply.arrived())
            throw DecodeError(reply.failure());
        fresh = json::listFromJson<shell::NotificationsModel>(reply.json(), "notifications");
    } catch (const std::exception& error) {
        finishWithFailure(QString::fromUtf8(error.what()));
        co_return;
    }
    qInfo().noquote() << QStringLiteral("notifications: %1").arg(fresh.size());
    m_notifications = std::move(fresh);
    m_beforeLoad.clear();
    m_notificationCount = int(m_notifications.size());
    m_isLoading = false;
    notify();
}

void NotificationsListProvider::finishWithFailure(const QString& reason)
{
    reportLoadFailure(reason);
    m_notifications = std::exchange(m_beforeLoad, {});
    m_isLoading = false;
    notify();
}
