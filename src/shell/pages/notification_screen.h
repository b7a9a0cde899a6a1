#pragma once

#include "widgets/page.h"

#include <QPointer>

class LoadingStack;
class NotificationListModel;
class NotificationsListProvider;
class ProgressRing;
class QListView;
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
    ProgressRing* spinner() const;
    QToolButton* backButton() const { return m_back; }
    bool showsSpinner() const;

private:
    QWidget* buildAppBar();
    QWidget* buildList();
    void refresh();

    bool m_desktop;
    QPointer<NotificationsListProvider> m_holder;
    NotificationListModel* m_model;
    LoadingStack* m_body = nullptr;
    QListView* m_list = nullptr;
    QToolButton* m_back = nullptr;
};
