// The phone home's pictures at both phone sizes: loading, the demo student's page (top and foot), the
// same record with a purchase (no course offers), the drawer open with its "Practice Test" sub-list,
// and the exit dialog.
#include "shots.h"

#include "core/session.h"
#include "shell/home_screen_provider.h"
#include "shell/mobile/home.h"
#include "shell/mobile/main_drawer.h"
#include "shell/pages/menue_row.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace shots;

QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

Home* openHome(ShotApp& app)
{
    app.showNavigator();
    auto* home = qobject_cast<Home*>(app.navigator.open(QStringLiteral("Home")));
    if (!home)
        qFatal("no phone home page");
    return home;
}

void scrollToEnd(Home* home)
{
    QScrollBar* bar = home->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void shootHome(const Shots& shots, ShotApp& app)
{
    const QString look = sizeName(app.look.size);
    HomeScreenProvider& holder = app.registry.get<HomeScreenProvider>();
    // A record that never comes shows the spinner; the demo's record follows.
    HttpResponse silent;
    silent.silent = true;
    app.service.setResponse(QStringLiteral("/api/index"), silent);
    const QString demoApi = session().apiBaseUrl;
    session().apiBaseUrl = app.service.apiBaseUrl();
    QCoro::Task<> pending = holder.loadHomeScreenDetails();
    session().apiBaseUrl = demoApi;
    Home* home = openHome(app);
    wait(300);
    shots.save(app.navigator, QStringLiteral("home-loading-") + look);
    QCoro::Task<> loading = holder.loadHomeScreenDetails();
    waitUntil([&] { return !holder.isLoading(); }, 5000);
    wait(1500); // the banners and course pictures arrive from the demo service
    shots.save(app.navigator, QStringLiteral("home-") + look);
    home->scrollArea()->verticalScrollBar()->setValue(home->scrollArea()->viewport()->height() - 60);
    wait(300);
    shots.save(app.navigator, QStringLiteral("home-middle-") + look);
    scrollToEnd(home);
    wait(300);
    shots.save(app.navigator, QStringLiteral("home-end-") + look);
    home->scrollArea()->verticalScrollBar()->setValue(0);

    MainDrawer* drawer = home->openDrawer();
    wait(400);
    MenueRow* practiceTest = drawer->row(QStringLiteral("Practice Test"));
    QTest::mouseClick(practiceTest, Qt::LeftButton, {}, QPoint(practiceTest->width() - 5, 10));
    wait(200);
    shots.save(app.navigator, QStringLiteral("home-drawer-") + look);
    drawer->dismiss();
    wait(400);

    home->showExitPopup();
    wait(400);
    shots.save(app.navigator, QStringLiteral("home-exit-dialog-") + look);
    app.navigator.back();
    wait(300);
}

// The demo record with one purchase, served by the fixture's own service; the pictures still come from
// the demo service.
void shootWithPurchases(const Shots& shots, ShotApp& app)
{
    QFile file(QStringLiteral(QUORVIA_DEMO_DATA_DIR) + QStringLiteral("/index.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo record");
    QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    record.insert(QStringLiteral("purchase"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}});
    app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(QJsonDocument(record).toJson()));
    const QString demoApi = session().apiBaseUrl;
    session().apiBaseUrl = app.service.apiBaseUrl();
    QCoro::waitFor(app.registry.get<HomeScreenProvider>().loadHomeScreenDetails());
    session().apiBaseUrl = demoApi;
    Home* home = openHome(app);
    wait(1500);
    const QString look = sizeName(app.look.size);
    shots.save(app.navigator, QStringLiteral("home-purchases-") + look);
    scrollToEnd(home);
    wait(300);
    shots.save(app.navigator, QStringLiteral("home-purchases-end-") + look);
}

void shootPhoneShell(const Shots& shots)
{
    for (const Look& look : looks()) {
        if (!look.isPhone())
            continue;
        {
            auto app = shots.app(look);
            shootHome(shots, *app);
        }
        auto app = shots.app(look);
        shootWithPurchases(shots, *app);
    }
}

const Shooter shooter{"shell-phone", shootPhoneShell};

} // namespace
