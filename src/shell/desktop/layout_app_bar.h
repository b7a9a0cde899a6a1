#pragma once

#include <QPointer>
#include <QWidget>

class Badge;
class NotificationsListProvider;
class QAction;
class QLabel;
class QMenu;
class QToolButton;

// The desktop layout's app bar: the logo at the left; at the right the notification bell with its count
// and the avatar button whose menu leads to the profile sheet and the password change.
class LayoutAppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 90;
    static constexpr int logoHeight = 70;
    static constexpr int bellIconSize = 35;
    static constexpr int avatarRadius = 14;
    static constexpr int menuRowHeight = 48;

    explicit LayoutAppBar(QWidget* parent = nullptr);

    QToolButton* bell() const { return m_bell; }
    Badge* badge() const { return m_badge; }
    QToolButton* avatar() const { return m_avatar; }
    QMenu* avatarMenu() const { return m_menu; }
    QAction* editAction() const { return m_edit; }
    QAction* changePasswordAction() const { return m_changePassword; }
    QAction* closeAction() const { return m_close; }

signals:
    void editChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBell();
    QToolButton* buildAvatar();
    void buildMenu();
    void placeBadge();
    void refreshBadge();
    void openNotifications();
    void openChangePassword();

    QPointer<NotificationsListProvider> m_notifications;
    QToolButton* m_bell = nullptr;
    Badge* m_badge = nullptr;
    QToolButton* m_avatar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_changePassword = nullptr;
    QAction* m_close = nullptr;
};
