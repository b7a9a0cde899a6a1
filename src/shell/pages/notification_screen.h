#pragma once

#include "widgets/page.h"

#include <QPointer>

class ProgressRing;
class NotificationListModel;
class NotificationsListProvider;
class QListView;
class QStackedWidget;
class QToolButton;

// The notification list, one page for both looks (chosen by the device type when it is built): a
// spinner while the holder loads, otherwise one card per notification. It rebuilds when the holder
// notifies.
class NotificationScreen : public Page {
    Q_OBJECT
public:
    static constexpr int desktopInset = 50;

    explicit NotificationScreen(QWidget* parent = nullptr);

    bool isDesktopLook() const { return m_desktop; }
    QListView* listView() const { return m_list; }
    ProgressRing* spinner() const { return m_spinner; }
    QToolButton* backButton() const { return m_back; }
    bool showsSpinner() const;

private:
    QWidget* buildAppBar();
    QWidget* buildList();
    void refresh();

    bool m_desktop;
    QPointer<NotificationsListProvider> m_holder;
    NotificationListModel* m_model;
    QStackedWidget* m_body = nullptr;
    ProgressRing* m_spinner = nullptr;
    QListView* m_list = nullptr;
    QToolButton* m_back = nullptr;
};
