// Renders the client's pages offscreen against the demo service and writes one PNG per page and screen
// set, for review: quorvia-shots [output folder].
#include "demo_service.h"
#include "support/test_app.h"

#include "accounts/account_pages.h"
#include "app/holder_table.h"
#include "core/session.h"
#include "shell/desktop/desktop_pages.h"
#include "shell/desktop/layout_app_bar.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_table.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/mobile/mobile_pages.h"
#include "shell/my_app.h"
#include "shell/notification_screen.h"
#include "shell/notifications_list_provider.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonValue>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace {
// Checks done() before each pass and then runs events for at most 20 ms, until done() holds or
// timeoutMs has passed. It does not say which ended it, so callers check the result themselves
// where it matters. A done() already true returns without running any event.
void waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // As in the event loop proper: the pane host builds its pages after the deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void wait(int ms)
{
    // A condition that never holds, so events run for the full time.
    waitUntil([] { return false; }, ms);
}

void save(QWidget& widget, const QDir& out, const QString& name)
{
    // The file is the name plus ".png" inside the output folder; a grab that cannot be written
    // stops the program with the path.
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path))
        qFatal("could not write %s", qPrintable(path));
    qInfo().noquote() << "wrote" << path;
}

struct Look {
    QString name;
    // Also put into QUORVIA_DEVICE_TYPE before each fixture is made.
    QString deviceType; // empty: the desktop
    QSize size;
};

void shootSplash(TestApp& app, const Look& look, const QDir& out)
{
    // The root window is built on the fixture's registry and destroyed on return, after its one
    // picture.
    MyApp window(app.registry);
    window.resize(look.size);
    window.show();
    wait(2300); // the logo's slide ends after 2 s
    save(window, out, QStringLiteral("splash-") + look.name);
}

void shootNotifications(TestApp& app, const Look& look, const QDir& out)
{
    auto& holder = app.registry.get<NotificationsListProvider>();
    // The load is started before the page is pushed and shown, so the first picture catches it
    // still loading; the second waits until loading ends, up to 5 s.
    QCoro::Task<> loading = holder.loadNotificationsList();
    auto* page = new NotificationScreen;
    app.navigator.push(page);
    app.navigator.resize(look.size);
    app.navigator.show();
    save(app.navigator, out, QStringLiteral("notifications-loading-") + look.name);
    waitUntil([&] { return !holder.isLoading(); }, 5000);
    wait(300);
    save(app.navigator, out, QStringLiteral("notifications-") + look.name);
    // Shows the load-failure text through the fixture's messenger for the snack-bar picture.
    app.messenger.show(QString::fromLatin1(Messenger::loadFailedText));
    wait(100);
    save(app.navigator, out, QStringLiteral("snack-bar-") + look.name);
    app.navigator.pop();
}
// Every account page of the look's screen set, opened by name as the flows open them.
void shootAccountPages(TestApp& app, const Look& look, const QDir& out)
{
    const QVariantMap profile{{QStringLiteral("email"), QStringLiteral("asha.rao@example.com")},
                              {QStringLiteral("firstName"), QStringLiteral("Asha")},
                              {QStringLiteral("lastName"), QStringLiteral("Rao")},
                              {QStringLiteral("apiToken"), QStringLiteral("demo")}};
    // The code is held as a number inside a QJsonValue rather than as a plain integer.
    const QVariantMap code{{QStringLiteral("otp"), QVariant::fromValue(QJsonValue(4821))},
                           {QStringLiteral("email"), QStringLiteral("asha.rao@example.com")}};
    const QVariantMap email{{QStringLiteral("email"), QStringLiteral("asha.rao@example.com")}};
    // An empty device type takes the desktop page names, otherwise the phone ones: six pages each,
    // given the same arguments in the same order.
    const QList<std::pair<QString, QVariantMap>> pages =
        look.deviceType.isEmpty()
            ? QList<std::pair<QString, QVariantMap>>{{QStringLiteral("NewLoginScreen"), {}},
                                                     {QStringLiteral("NewSignUpScreen"), {}},
                                                     {QStringLiteral("NewGoogleSignUpScreen"), profile},
                                                     {QStringLiteral("NewForgetPassword"), {}},
                                                     {QStringLiteral("NewVerificationScreen"), code},
                                                     {QStringLiteral("ChangePasswordScreen"), email}}
            : QList<std::pair<QString, QVariantMap>>{{QStringLiteral("LoginScreen"), {}},
                                                     {QStringLiteral("RegisterScreen"), {}},
                                                     {QStringLiteral("GooglRegisterScreen"), profile},
                                                     {QStringLiteral("ForegtPasswordScreen"), {}},
                                                     {QStringLiteral("VerificationScreen"), code},
                                                     {QStringLiteral("NewPasswordScreen"), email}};
    AccountPages::registerAll(app.navigator);
    app.navigator.resize(look.size);
    app.navigator.show();
    for (const auto& [name, args] : pages) {
        // open gives null when no page of that name is registered, which stops the run with the
        // name.
        if (!app.navigator.open(name, args))
            qFatal("no page %s", qPrintable(name));
        wait(300);
        save(app.navigator, out, name + QLatin1Char('-') + look.name);
        app.navigator.pop();
    }
}

// The signed-in desktop layout: the dashboard of the demo student, the side menu with the Test
// sub-menu open, the avatar menu, the profile sheet and the support pane.
void shootDesktopShell(TestApp& app, const QSize& size, const QDir& out)
{
    // The table lives until the function returns; the registry is given only its address.
    PaneTable panes;
    app.registry.provide<PaneTable>(&panes);
    DesktopPages::registerAll(app.navigator, panes);
    session().deviceType = QStringLiteral("Windows");
    session().userEmail = QStringLiteral("student@example.com");
    // The picture suffix is the size, e.g. "1400x900".
    const QString look = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    HomeScreenProvider& home = app.registry.get<HomeScreenProvider>();
    MenueProveder& menu = app.registry.get<MenueProveder>();
    menu.updateScreen(QStringLiteral("Home"));
    // The dashboard details are loaded before the layout opens, so its first build has them.
    QCoro::waitFor(home.loadHomeScreenDetails());
    app.navigator.resize(size);
    app.navigator.show();
    auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
    if (!layout)
        qFatal("no layout page");
    wait(1500); // the banners and course pictures arrive from the demo service
    save(app.navigator, out, QStringLiteral("layout-dashboard-") + look);

    // Given only after the dashboard picture; the Test sub-menu and the panes after it are shot
    // with it in the registry.
    app.registry.provide<Navigator>(&app.navigator);
    menu.updateScreen(QStringLiteral("Test"));
    menu.updateData();
    wait(500);
    save(app.navigator, out, QStringLiteral("layout-test-menu-") + look);
    menu.updateScreen(QStringLiteral("support"));
    wait(300);
    save(app.navigator, out, QStringLiteral("layout-support-") + look);
    menu.updateScreen(QStringLiteral("Home"));
    wait(300);
    QMenu* avatarMenu = layout->appBar()->avatarMenu();
    // Popped up 200 px from the right and 80 px from the top of the window. The menu is a window
    // of its own, so it is grabbed by itself rather than through the navigator.
    avatarMenu->popup(app.navigator.mapToGlobal(QPoint(size.width() - 200, 80)));
    wait(300);
    save(*avatarMenu, out, QStringLiteral("layout-avatar-menu-") + look);
    avatarMenu->hide();
    layout->openProfileSheet();
    wait(600);
    save(app.navigator, out, QStringLiteral("layout-profile-sheet-") + look);
    // back closes the profile sheet first; the pop then removes the layout page.
    app.navigator.back();
    wait(300);
    app.navigator.pop();
}
} // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication is made, so the platform is chosen without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    // The first argument is the output folder, "shots" if none; mkpath also makes missing parent
    // folders.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots"));
    QDir().mkpath(out.path());

    DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
    // Port 0 lets the service take any free port, which port() reads for each origin below.
    if (!demo.listen(0))
        qFatal("the demo service could not listen");

    // Two desktop looks with no device type and two Android ones; each gets splash, notifications
    // and account pictures, and the phones also the help page.
    const QList<Look> looks = {{QStringLiteral("desktop-wide"), QString(), QSize(1400, 900)},
                               {QStringLiteral("desktop-narrow"), QString(), QSize(860, 700)},
                               {QStringLiteral("phone"), QStringLiteral("Android"), QSize(412, 860)},
                               {QStringLiteral("phone-narrow"), QStringLiteral("Android"), QSize(360, 640)}};
    for (const Look& look : looks) {
        // Set before the fixture is made, for each look in turn.
        qputenv("QUORVIA_DEVICE_TYPE", look.deviceType.toLatin1());
        TestApp app;
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
        HolderTable::registerAll(app.registry);
        shootSplash(app, look, out);
        // The root window made its own navigator current; the pages below go on the fixture's.
        app.registry.provide<Navigator>(&app.navigator);
        app.registry.provide<Messenger>(&app.messenger);
        shootNotifications(app, look, out);
        shootAccountPages(app, look, out);
        if (!look.deviceType.isEmpty()) {
            MobilePages::registerAll(app.navigator);
            app.navigator.open(QStringLiteral("HelpScreen"));
            wait(300);
            save(app.navigator, out, QStringLiteral("HelpScreen-") + look.name);
            app.navigator.pop();
        }
    }
    // Cleared so the shells below are made as desktop ones.
    qputenv("QUORVIA_DEVICE_TYPE", QByteArray());
    // One fresh fixture per size. The session is set again each time and points the student,
    // customer and exam category at record 1 for the dashboard.
    for (const QSize& size : {QSize(1400, 900), QSize(900, 700), QSize(680, 700)}) {
        TestApp app;
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
        session().customersId = session().studentId = 1;
        session().examCategoryId = 1;
        HolderTable::registerAll(app.registry);
        shootDesktopShell(app, size, out);
    }
    return 0;
}
