// The phone home's figures: a record with 50 banners, 200 lectures and 100 course offers arrives from a
// FakeService; timed from the holder's announcement to the painted page, for the phone home at 412x860
// and, in the same run, for the desktop dashboard at 1400x900 with the same record (median of a few
// rounds each), each against the lists' target of 100 ms. Then the carousel of the home moves on a few
// times, and the widgets are counted.
#include "bench.h"

#include "support/pages/page_test_app.h"

#include "app/holder_table.h"
#include "shell/desktop/dashboard.h"
#include "shell/home_screen_provider.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_content.h"
#include "shell/pages/my_app.h"
#include "widgets/carousel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cstdio>
#include <functional>

namespace {

using bench::waitUntil;

constexpr int bannerCount = 50;
constexpr int lectureCount = 200;
constexpr int courseCount = 100;
constexpr int rounds = 5;
constexpr int transitions = 4;
constexpr int timeoutMs = 60000;
const QSize phoneSize(412, 860);
const QSize desktopSize(1400, 900);

QJsonObject bigRecord()
{
    QJsonArray banners, lectures, courses;
    for (int i = 1; i <= bannerCount; ++i)
        banners << QJsonObject{{QStringLiteral("id"), i},
                               {QStringLiteral("banner_image"), QStringLiteral("banners/b%1.png").arg(i)}};
    for (int i = 1; i <= lectureCount; ++i)
        lectures << bench::liveLectureRecord(i);
    for (int i = 1; i <= courseCount; ++i)
        courses << bench::courseRecord(i, QStringLiteral("courses/c%1.png").arg(i));
    return {{QStringLiteral("access"), 1},          {QStringLiteral("banners"), banners},
            {QStringLiteral("lectures"), lectures}, {QStringLiteral("notifications"), QJsonArray{}},
            {QStringLiteral("courses"), courses},   {QStringLiteral("purchase"), QJsonArray{}}};
}

// One client with one page (the phone home or the desktop dashboard) in a window of its size.
struct Client {
    explicit Client(bool phone)
    {
        session().deviceType = phone ? QStringLiteral("Android") : QStringLiteral("Windows");
        HolderTable::registerAll(app.registry);
        app.service.setResponse(QStringLiteral("/api/index"),
                                HttpResponse::json(QJsonDocument(bigRecord()).toJson()));
        if (phone) {
            app.navigator.push(new Page);
            home = new Home;
            app.navigator.push(home);
            window = &app.navigator;
            window->resize(phoneSize);
        } else {
            window = &desktop;
            auto* layout = new QHBoxLayout(&desktop);
            layout->setContentsMargins(220, 0, 0, 0);
            dashboard = new Dashboard;
            layout->addWidget(dashboard);
            window->resize(desktopSize);
        }
        window->show();
        waitUntil([this] { return window->isVisible(); }, 1000);
    }
    int builds() const { return home ? home->buildCount() : dashboard->buildCount(); }

    // From the holder's announcement of the record to the page painted with it.
    double loadOnce()
    {
        HomeScreenProvider& holder = app.registry.get<HomeScreenProvider>();
        QElapsedTimer clock;
        bool arrived = false;
        const QMetaObject::Connection watch = QObject::connect(&holder, &Holder::changed, window, [&] {
            if (!holder.isLoading() && !arrived) {
                arrived = true;
                clock.start();
            }
        });
        const int before = builds();
        QCoro::Task<> loading = holder.loadHomeScreenDetails();
        const bool built = waitUntil([&] { return arrived && builds() > before; }, timeoutMs);
        QObject::disconnect(watch);
        if (!built)
            return -1;
        window->repaint();
        return clock.nsecsElapsed() / 1e6;
    }

    PageTestApp app;
    QWidget desktop;
    QWidget* window = nullptr;
    Home* home = nullptr;
    Dashboard* dashboard = nullptr;
};

double medianLoad(Client& client)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        const double ms = client.loadOnce();
        if (ms < 0)
            return -1;
        times << ms;
    }
    return bench::median(times);
}

int runHome(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));

    double desktopMs = 0;
    {
        Client desktop(false);
        desktopMs = medianLoad(desktop);
    }
    Client phone(true);
    const double phoneMs = medianLoad(phone);
    if (desktopMs < 0 || phoneMs < 0) {
        std::fprintf(stderr, "the record did not arrive\n");
        return 1;
    }

    // The carousel moves on; nothing is built or created meanwhile.
    Carousel* carousel = phone.home->carousel();
    const int widgetsBefore = int(phone.home->findChildren<QWidget*>().size());
    const int buildsBefore = phone.builds();
    for (int step = 0; step < transitions; ++step) {
        carousel->next();
        waitUntil([carousel] { return !carousel->isAnimating(); }, 5000);
    }
    const int widgetsCreated = int(phone.home->findChildren<QWidget*>().size()) - widgetsBefore;
    const int builds = phone.builds() - buildsBefore;

    using bench::number;
    std::printf(
        "\nhome: %d banners, %d lectures, %d course offers; phone %dx%d, desktop %dx%d, median of %d\n",
        bannerCount, lectureCount, courseCount, phoneSize.width(), phoneSize.height(), desktopSize.width(),
        desktopSize.height(), rounds);
    // The two pages hold different things: each has its own target, and their ratio says nothing.
    bench::printRow(QStringLiteral("desktop: record announced -> page painted (ms)"), number(desktopMs, 1),
                    QStringLiteral("< 100"), desktopMs < 100);
    bench::printRow(QStringLiteral("phone: record announced -> page painted (ms)"), number(phoneMs, 1),
                    QStringLiteral("< 100"), phoneMs < 100);
    bench::printRow(QStringLiteral("widgets in the phone page"), QString::number(widgetsBefore));
    bench::printRow(QStringLiteral("columns built while the carousel moves"), QString::number(builds),
                    QStringLiteral("0"), builds == 0);
    bench::printRow(QStringLiteral("widgets created while the carousel moves"),
                    QString::number(widgetsCreated), QStringLiteral("0"), widgetsCreated == 0);
    return 0;
}

const bench::Mode homeMode{"home", runHome};

} // namespace
