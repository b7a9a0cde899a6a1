#pragma once

#include "shell/records.h"

#include <QList>
#include <QWidget>

class DashboardNotificationRow;
class DashboardTextButton;

// The notification card: a white card (elevation 3, corners of radius 10) with the title bar, one row
// per notification in record order and without a limit, 80 of empty space and the link
// "View All Notification".
class DashboardNotificationCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int emptySpace = 80;

    explicit DashboardNotificationCard(const QList<shell::Notifications>& notifications,
                                       QWidget* parent = nullptr);

    const QList<DashboardNotificationRow*>& rows() const { return m_rows; }
    DashboardTextButton* viewAllLink() const { return m_viewAll; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<DashboardNotificationRow*> m_rows;
    DashboardTextButton* m_viewAll;
};
