#pragma once

#include "shell/records.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The notification list as rows for a list view: the title is the message ("null" when absent), the
// date the "created_at" time in the notification pattern, empty when it is not a date-time.
class NotificationListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { DateRole = Qt::UserRole + 1 };

    explicit NotificationListModel(QObject* parent = nullptr);

    // Takes a snapshot of the rows (cheap: the list is shared until the holder replaces it).
    void setRows(const QList<shell::NotificationsModel>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static QString titleOf(const shell::NotificationsModel& row);
    static QString dateOf(const shell::NotificationsModel& row);

private:
    QList<shell::NotificationsModel> m_rows;
    QStringList m_dates; // formatted once per load: rows are measured and painted many times
};
