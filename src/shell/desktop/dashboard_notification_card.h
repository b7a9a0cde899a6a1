#pragma once

#include "shell/records.h"

#include "widgets/card_frame.h"

#include <QList>

class DashboardNotificationRow;
class TextButton;

// The notification card: a white card (elevation 3, corners of radius 10) with the title bar, one row
// per notification in record order and without a limit, 80 of empty space and the link
// "View All Notification".
class DashboardNotificationCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr int emptySpace = 80;

    explicit DashboardNotificationCard(const QList<shell::Notifications>& notifications,
                                       QWidget* parent = nullptr);

    const QList<DashboardNotificationRow*>& rows() const { return m_rows; }
    TextButton* viewAllLink() const { return m_viewAll; }

private:
    QList<DashboardNotificationRow*> m_rows;
    TextButton* m_viewAll;
};
