#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/list_load.h"

#include <QCoroTask>
#include <QList>

// Loads the notification list of "/notifications", the same for every student, so it survives the end
// of a session.
class NotificationsListProvider : public Holder {
    Q_OBJECT
public:
    explicit NotificationsListProvider(QObject* parent = nullptr);

    // The records of the last completed load, in reply order; empty while a load is in flight.
    const QList<shell::NotificationsModel>& notifications() const { return m_notifications; }
    // The length of the list after the last completed load; it keeps its value during a load.
    int notificationCount() const { return m_notificationCount; }
    bool isLoading() const { return m_isLoading; }

    // Empties the list and notifies; the count stays.
    void clearData();
    // Empties the list, sets the loading flag and sends the request before it returns. A failed load
    // puts back the list the holder had before and shows the load-failed message.
    QCoro::Task<> loadNotificationsList();

private:
    QList<shell::NotificationsModel> m_notifications;
    ListLoad<QList<shell::NotificationsModel>> m_load{m_notifications};
    int m_notificationCount = 0;
    bool m_isLoading = false;
};
