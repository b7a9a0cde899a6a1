/*
 * Exposes notification records to a list view. setRows replaces every row in one model reset and
 * formats each date once. data returns the title for the display and accessibility roles and the
 * stored date for DateRole.
 */
#include "notification_list_model.h"

#include "core/date_formats.h"

NotificationListModel::NotificationListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

void NotificationListModel::setRows(const QList<shell::NotificationsModel>& rows)
{
    beginResetModel();
    m_rows = rows;
    // m_dates stays index-aligned with m_rows, and data reads both with the same row number.
    m_dates.clear();
    m_dates.reserve(m_rows.size());
    for (const shell::NotificationsModel& row : m_rows)
        m_dates << dateOf(row);
    endResetModel();
}

int NotificationListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const shell::NotificationsModel& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return titleOf(row);
    case DateRole:
        return m_dates.at(index.row());
    default:
        return {};
    }
}

// Enabled without the selectable flag, so a view cannot select or edit a row.
Qt::ItemFlags NotificationListModel::flags(const QModelIndex& index) const
{
    // Rows are read only: nothing to select or open.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString NotificationListModel::titleOf(const shell::NotificationsModel& row)
{
    return row.message.value_or(QStringLiteral("null"));
}

QString NotificationListModel::dateOf(const shell::NotificationsModel& row)
{
    // A missing createdAt gives an empty string, which the row delegate treats as no date line.
    return row.createdAt ? DateFormats::notificationDate(*row.createdAt) : QString();
}
