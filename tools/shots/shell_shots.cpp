// The shell's pictures: the splash, the notification list and its snack bar, the phone help page, and
// the signed-in desktop layout with its dashboard, side menu, avatar menu, profile sheet and support
// pane.
#include "shots.h"

#include "core/session.h"
#include "shell/desktop/layout_app_bar.h"
#include "shell/desktop/layout_screen.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/notifications_list_provider.h"
#include "shell/pages/my_app.h"
#include "shell/pages/notification_screen.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace shots;

void shootSplash(const Shots& shots, ShotApp& app)
{
    MyApp window(app.registry);
    window.resize(app.look.size);
    window.show();
    wait(2300); // the logo's slide ends after 2 s
    shots.save(window, QStringLiteral("splash-") + app.look.name);
    // The root window made its own navigator and messenger current; the pages below go on the fixture's.
    app.registry.provide<Navigator>(&app.navigator);
    app.registry.provide<Messages>(&app.messages);
}

void shootNotifications(const Shots& shots, ShotApp& app)
{
    auto& holder = app.registry.get<NotificationsListProvider>();
    QCoro::Task<> loading = holder.loadNotificationsList();
    app.navigator.push(new NotificationScreen);
    app.showNavigator();
    shots.save(app.navigator, QStringLiteral("notifications-loading-") + app.look.name);
    waitUntil([&] { return !holder.isLoading(); }, 5000);
    wait(300);
    shots.save(app.navigator, QStringLiteral("notifications-") + app.look.name);
    app.messenger.show(QString::fromLatin1(Messages::loadFailedText));
    wait(100);
    shots.save(app.navigator, QStringLiteral("snack-bar-") + app.look.name);
    app.navigator.pop();
}

void shootHelp(const Shots& shots, ShotApp& app)
{
    app.showNavigator();
    app.navigator.open(QStringLiteral("HelpScreen"));
    wait(300);
    shots.save(app.navigator, QStringLiteral("HelpScreen-") + app.look.name);
    app.navigator.pop();
}

// The signed-in desktop layout: the dashboard of the demo student, the side menu with the Test
// sub-menu open, the avatar menu, the profile sheet and the support pane.
void shootDesktopShell(const Shots& shots, ShotApp& app)
{
    const QSize size = app.look.size;
    const QString look = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    HomeScreenProvider& home = app.registry.get<HomeScreenProvider>();
    MenueProveder& menu = app.registry.get<MenueProveder>();
    menu.updateScreen(QStringLiteral("Home"));
    QCoro::waitFor(home.loadHomeScreenDetails());
    app.showNavigator();
    auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
    if (!layout)
        qFatal("no layout page");
    wait(1500); // the banners and course pictures arrive from the demo service
    shots.save(app.navigator, QStringLiteral("layout-dashboard-") + look);
    // Further down the dashboard: the foot of the Daily Test and notification row, then the lectures
    // and the course offers.
    auto* scroll = layout->findChild<QScrollArea*>(QStringLiteral("dashboardScroll"));
    auto* row = layout->findChild<QWidget*>(QStringLiteral("dailyTestAndNotifications"));
    if (scroll && row) {
        const int rowFoot = row->mapTo(scroll->widget(), QPoint(0, row->height())).y();
        scroll->verticalScrollBar()->setValue(rowFoot + 20 - scroll->viewport()->height());
        wait(300);
        shots.save(app.navigator, QStringLiteral("layout-dashboard-row-") + look);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        wait(300);
        shots.save(app.navigator, QStringLiteral("layout-dashboard-end-") + look);
        scroll->verticalScrollBar()->setValue(0);
    }

    menu.updateScreen(QStringLiteral("Test"));
    menu.updateData();
    wait(500);
    shots.save(app.navigator, QStringLiteral("layout-test-menu-") + look);
    menu.updateScreen(QStringLiteral("support"));
    wait(300);
    shots.save(app.navigator, QStringLiteral("layout-support-") + look);
    menu.updateScreen(QStringLiteral("Home"));
    wait(300);
    QMenu* avatarMenu = layout->appBar()->avatarMenu();
    avatarMenu->popup(app.navigator.mapToGlobal(QPoint(size.width() - 200, 80)));
    wait(300);
    shots.save(*avatarMenu, QStringLiteral("layout-avatar-menu-") + look);
    avatarMenu->hide();
    layout->openProfileSheet();
    wait(600);
    shots.save(app.navigator, QStringLiteral("layout-profile-sheet-") + look);
    app.navigator.back();
    wait(300);
    app.navigator.pop();
}

void shootShell(const Shots& shots)
{
    for (const Look& look : looks()) {
        auto app = shots.app(look);
        // The splash shows the saved-session-less start; no student is signed in yet.
        session().forgetStudent();
        shootSplash(shots, *app);
        shootNotifications(shots, *app);
        if (look.isPhone())
            shootHelp(shots, *app);
    }
    for (const QSize& size : {QSize(1400, 900), QSize(900, 700), QSize(680, 700)}) {
        auto app = shots.app({QStringLiteral("desktop"), QString(), size});
        shootDesktopShell(shots, *app);
    }
}

const Shooter shooter{"shell", shootShell};

} // namespace
