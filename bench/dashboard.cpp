// The dashboard figures: a record with 50 banners, 200 lectures, 200 notifications and 100 course offers
// arrives from a FakeService; timed from the holder's announcement to the painted page at 1400x900, then
// the frames of the carousel moving on. With "--shots OUT INDEX MEDIA" it instead renders a record file
// (the demo service's index.json with its media folder) to PNGs in OUT: 1400x900 with and without
// purchases, 900x700 and 700x700 beside the side menu, and 680x700 without it.
#include "bench.h"

#include "support/pages/page_test_app.h"

#include "courses/courses_details_proveder.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "lectures/lecture_proveder.h"
#include "shell/desktop/dashboard.h"
#include "shell/desktop/dashboard_content.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/pages/my_app.h"
#include "widgets/carousel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QScrollArea>

#include <cstdio>
#include <functional>

namespace {

using bench::elapsedMs;
using bench::waitUntil;

// The record's table sizes: bigRecord builds exactly this many banners, lectures, notifications
// and course offers, and runFigures prints the same numbers in its heading line.
constexpr int bannerCount = 50;
constexpr int lectureCount = 200;
constexpr int notificationCount = 200;
constexpr int courseCount = 100;
// Carousel steps timed by carouselFrames; one next() call can give several frames, one for each
// event-loop pass in which a slide moved.
constexpr int transitions = 6;
// Upper bound for the wait on the load and on the column build; when either runs out, runFigures
// prints that the record did not arrive and returns 1.
constexpr int timeoutMs = 60000;
// It is also the left margin of the window's layout, so at the figures' size the dashboard gets
// 1400 - 220 = 1180 px; runShots sets its own margin for each shot.
constexpr int sideMenuWidth = 220; // the side menu and its rule beside the pane
const QSize windowSize(1400, 900);

// Wraps bytes that are already encoded in a reply labelled image/png; the bytes are not checked,
// so every file serveMedia finds goes out with that type.
HttpResponse picture(const QByteArray& bytes)
{
    HttpResponse response;
    response.body = bytes;
    response.contentType = "image/png";
    return response;
}

// The big record; every picture it names is served.
QJsonObject bigRecord(FakeService& service)
{
    // Each picture is encoded once, and the same bytes are served under every banner path and
    // every course path, so no encoding happens inside the loops.
    const QByteArray banner = bench::samplePng({1200, 400}, QColor(0x23, 0x36, 0x68));
    const QByteArray course = bench::samplePng({200, 200}, QColor(0xF5, 0x9E, 0x0B));
    QJsonArray banners, lectures, notifications, courses;
    // Ids and paths count from 1; the record holds the relative path while the service answers at
    // "/media/" plus that path, so every picture the record names has a reply.
    for (int i = 1; i <= bannerCount; ++i) {
        const QString path = QStringLiteral("banners/b%1.png").arg(i);
        service.setResponse(QStringLiteral("/media/") + path, picture(banner));
        banners << QJsonObject{{QStringLiteral("id"), i}, {QStringLiteral("banner_image"), path}};
    }
    for (int i = 1; i <= lectureCount; ++i)
        lectures << bench::liveLectureRecord(i);
    // Every seventh notice (i % 7 == 0, e.g. 7, 14, 21) gets the long tail, so the message lengths
    // vary; the test number is i % 90, so notice 95 names test 5.
    for (int i = 1; i <= notificationCount; ++i)
        notifications << QJsonObject{
            {QStringLiteral("id"), i},
            {QStringLiteral("message"),
             QStringLiteral("Notice %1: the results of mock test %2 are out now%3")
                 .arg(i)
                 .arg(i % 90)
                 .arg(i % 7 ? QString()
                            : QStringLiteral(", with the section scores and the rank among "
                                             "all students"))},
            {QStringLiteral("created_at"), QStringLiteral("2026-12-14T08:30:00Z")}};
    for (int i = 1; i <= courseCount; ++i) {
        const QString path = QStringLiteral("courses/c%1.png").arg(i);
        service.setResponse(QStringLiteral("/media/") + path, picture(course));
        courses << bench::courseRecord(i, path);
    }
    // The purchase list is empty here; runShots makes the case with purchases by inserting one
    // entry.
    return {{QStringLiteral("access"), 1},          {QStringLiteral("banners"), banners},
            {QStringLiteral("lectures"), lectures}, {QStringLiteral("notifications"), notifications},
            {QStringLiteral("courses"), courses},   {QStringLiteral("purchase"), QJsonArray{}}};
}

// One application with its holders, and a window that holds the dashboard behind the side-menu
// margin; runShots builds a fresh Client for each shot, so nothing carries over from one shot to
// the next.
struct Client {
    Client()
    {
        session().deviceType = QStringLiteral("Windows");
        // Registers the holders in app's registry; home() later fetches the HomeScreenProvider
        // from the same registry.
        app.registry.add<HomeScreenProvider>();
        app.registry.add<MenueProveder>();
        app.registry.add<LectureProveder>();
        app.registry.add<CoursesDetailsProveder>();
        app.registry.add<VocabularyTestProvider>();
        app.registry.add<SpeedMathTestProvider>();
        // The layout is created on window, and addWidget puts the dashboard under window, so both
        // are deleted with window; the left margin leaves the side menu's width empty.
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(sideMenuWidth, 0, 0, 0);
        dashboard = new Dashboard;
        layout->addWidget(dashboard);
    }
    HomeScreenProvider& home() { return app.registry.get<HomeScreenProvider>(); }
    // Serves the record as the "/api/index" reply, starts the home holder's load, then runs the
    // event loop until isLoading() is false; returns false if timeoutMs passes first.
    bool load(const QJsonObject& record)
    {
        app.service.setResponse(QStringLiteral("/api/index"),
                                HttpResponse::json(QJsonDocument(record).toJson()));
        // The returned task is kept in loading while waitUntil below runs the event loop that
        // drives the load.
        QCoro::Task<> loading = home().loadHomeScreenDetails();
        return waitUntil([this] { return !home().isLoading(); }, timeoutMs);
    }

    // app is declared before window, so it is constructed first and destroyed last, after the
    // window and the dashboard inside it.
    PageTestApp app;
    QWidget window;
    Dashboard* dashboard;
};

// Per-frame times from carouselFrames, plus the column's widget count and the dashboard's build
// count taken before and after the steps, so runFigures can check that animating builds and
// creates nothing.
struct Frames {
    QList<double> ms;
    int widgetsBefore = 0;
    int widgetsAfter = 0;
    int buildsBefore = 0;
    int buildsAfter = 0;
};

// A frame is the event-loop work from one step of the animation (the slides move) to the paint that
// shows it: the pass in which the slides moved and the passes after it until the carousel has painted.
class FrameWatch : public QObject {
public:
    // Its parent is the carousel, so the watch is deleted with it.
    explicit FrameWatch(QObject* parent)
        : QObject(parent)
    {}
    // carouselFrames clears both flags before each pass; eventFilter sets them during the pass.
    bool moved = false;
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            moved = true;
        else if (event->type() == QEvent::Paint)
            painted = true;
        // Returning false passes every event on to its widget; the filter only observes.
        return false;
    }
};

Frames carouselFrames(Client& client)
{
    Frames frames;
    DashboardContent* content = client.dashboard->content();
    Carousel* carousel = content->carousel();
    // A single watch is installed on the carousel and on every slide, so a Move or Paint on any of
    // them sets the shared flags.
    auto* watch = new FrameWatch(carousel);
    carousel->installEventFilter(watch);
    for (int i = 0; i < carousel->count(); ++i)
        carousel->slide(i)->installEventFilter(watch);
    // Counts every widget under the column before the steps; the count after them shows how many
    // widgets were created while animating.
    frames.widgetsBefore = int(content->findChildren<QWidget*>().size());
    frames.buildsBefore = client.dashboard->buildCount();
    QElapsedTimer clock;
    for (int step = 0; step < transitions; ++step) {
        carousel->next();
        // Each pass through the event loop is a candidate frame, and the clock restarts just
        // before it.
        while (carousel->isAnimating()) {
            watch->moved = watch->painted = false;
            clock.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // A pass in which nothing moved is not a frame and is not recorded.
            if (!watch->moved)
                continue;
            // After a move, up to three more passes are allowed for the paint; if none of them
            // paints, the time is recorded anyway and covers all four passes.
            for (int pass = 0; pass < 3 && !watch->painted; ++pass)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            frames.ms << elapsedMs(clock);
        }
    }
    frames.widgetsAfter = int(content->findChildren<QWidget*>().size());
    frames.buildsAfter = client.dashboard->buildCount();
    return frames;
}

// Sorts a copy and takes index p * n, capped at the last index: 20 values at 0.95 give index 19,
// the largest; 100 values give index 95, the 96th smallest. An empty list gives 0.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, qsizetype(p * values.size())));
}

int runFigures()
{
    Client client;
    // The record is built, and its pictures registered on the service, before the window is shown.
    const QJsonObject record = bigRecord(client.app.service);
    client.window.resize(windowSize);
    client.window.show();
    // Waits up to one second for the window to become visible; the result is not checked.
    waitUntil([&] { return client.window.isVisible(); }, 1000);

    // The record's arrival: the holder announces the end of the load; the page is painted when the new
    // column has been built, laid out and painted whole (the visible part) once.
    QElapsedTimer clock;
    bool arrived = false;
    // The clock starts at the first changed signal after which the holder is no longer loading,
    // that is, at the announcement that the load is done; arrived keeps later signals from
    // restarting it.
    QObject::connect(&client.home(), &Holder::changed, &client.window, [&] {
        if (!client.home().isLoading() && !arrived) {
            arrived = true;
            clock.start();
        }
    });
    // The build count before the load; the column counts as built once buildCount rises above it.
    const int builds = client.dashboard->buildCount();
    if (!client.load(record) ||
        !waitUntil([&] { return client.dashboard->buildCount() > builds; }, timeoutMs)) {
        std::fprintf(stderr, "the record did not arrive\n");
        return 1;
    }
    // Both figures read the same clock, so paintedMs is builtMs plus the synchronous repaint() in
    // between.
    const double builtMs = elapsedMs(clock);
    client.window.repaint();
    const double paintedMs = elapsedMs(clock);

    // A second paint with every picture in (they arrive over loopback meanwhile).
    waitUntil([] { return false; }, 500);
    QElapsedTimer repaint;
    repaint.start();
    client.window.repaint();
    // Only the repaint call itself is timed, not the wait before it.
    const double repaintMs = elapsedMs(repaint);

    const Frames frames = carouselFrames(client);
    DashboardContent* content = client.dashboard->content();

    using bench::number;
    std::printf("\ndashboard: %d banners, %d lectures, %d notifications, %d course offers, window %dx%d, "
                "column %dx%d\n",
                bannerCount, lectureCount, notificationCount, courseCount, windowSize.width(),
                windowSize.height(), content->width(), content->height());
    bench::printRow(QStringLiteral("record announced -> column built (ms)"), number(builtMs, 1));
    bench::printRow(QStringLiteral("record announced -> page painted (ms)"), number(paintedMs, 1));
    bench::printRow(QStringLiteral("full repaint, pictures in (ms)"), number(repaintMs, 2));
    bench::printRow(QStringLiteral("widgets in the column"), QString::number(frames.widgetsBefore));
    // The median, the 95th percentile and the maximum are each checked against 16 ms; with no
    // frames, the median and the percentile are 0.
    const double median = bench::median(frames.ms), p95 = percentile(frames.ms, 0.95),
                 max = bench::maximum(frames.ms);
    bench::printRow(QStringLiteral("carousel frames measured"), QString::number(frames.ms.size()));
    bench::printRow(QStringLiteral("carousel frame, median (ms)"), number(median, 2), QStringLiteral("< 16"),
                    median < 16);
    bench::printRow(QStringLiteral("carousel frame, 95th percentile (ms)"), number(p95, 2),
                    QStringLiteral("< 16"), p95 < 16);
    bench::printRow(QStringLiteral("carousel frame, max (ms)"), number(max, 2), QStringLiteral("< 16"),
                    max < 16);
    // Both checks pass only when the counts taken before and after the carousel steps are equal.
    bench::printRow(QStringLiteral("columns built while animating"),
                    QString::number(frames.buildsAfter - frames.buildsBefore), QStringLiteral("0"),
                    frames.buildsAfter == frames.buildsBefore);
    bench::printRow(QStringLiteral("widgets created while animating"),
                    QString::number(frames.widgetsAfter - frames.widgetsBefore), QStringLiteral("0"),
                    frames.widgetsAfter == frames.widgetsBefore);
    return 0;
}

// Serves every file of the media folder under "/media/".
void serveMedia(FakeService& service, const QString& mediaDir)
{
    // Walks one level only: each subfolder's files are served as "/media/folder/file". Files
    // directly in mediaDir and deeper folders are not served, and files that fail to open are
    // skipped.
    QDir root(mediaDir);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : QDir(root.filePath(folder)).entryList(QDir::Files)) {
            QFile source(root.filePath(folder + QStringLiteral("/") + file));
            if (source.open(QIODevice::ReadOnly))
                service.setResponse(QStringLiteral("/media/") + folder + QStringLiteral("/") + file,
                                    picture(source.readAll()));
        }
}

int runShots(const QString& outDir, const QString& indexFile, const QString& mediaDir)
{
    QFile file(indexFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(indexFile));
        return 1;
    }
    // An index that cannot be parsed, or is not an object, gives an empty object, which is still
    // served; no error is reported for it.
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    // A copy of the record whose purchase list holds one entry, replacing any list the file had,
    // for the shot with purchases.
    QJsonObject purchased = record;
    purchased.insert(QStringLiteral("purchase"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}});
    struct Shot {
        QString name;
        QSize size;
        QJsonObject record;
        int sideMenu;
    };
    // The last shot has margin 0, so all 680 px go to the dashboard; at 700x700 with the menu, the
    // dashboard gets 700 - 220 = 480 px.
    const QList<Shot> shots{
        {QStringLiteral("dashboard-1400x900"), windowSize, record, sideMenuWidth},
        {QStringLiteral("dashboard-1400x900-purchases"), windowSize, purchased, sideMenuWidth},
        {QStringLiteral("dashboard-900x700"), {900, 700}, record, sideMenuWidth},
        {QStringLiteral("dashboard-700x700"), {700, 700}, record, sideMenuWidth},
        {QStringLiteral("dashboard-680x700"), {680, 700}, record, 0}};
    QDir().mkpath(outDir);
    for (const Shot& shot : shots) {
        // Each shot gets its own Client, and the media is served to it again.
        Client client;
        serveMedia(client.app.service, mediaDir);
        // Replaces the margin that Client's constructor set, before the window is sized and shown.
        client.window.layout()->setContentsMargins(shot.sideMenu, 0, 0, 0);
        client.window.resize(shot.size);
        client.window.show();
        // The result of load is not checked; the pictures are taken either way after the 800 ms
        // wait.
        client.load(shot.record);
        waitUntil([] { return false; }, 800); // the pictures arrive
        // This grab covers only the visible window; the "-full.png" picture below holds the whole
        // column.
        client.window.grab().save(QDir(outDir).filePath(shot.name + QStringLiteral(".png")));
        // The whole column: a first paint makes the course texts of the cards below the fold.
        client.dashboard->content()->grab();
        waitUntil([] { return false; }, 100);
        // The second grab, taken after 100 ms of events, is the one saved.
        client.dashboard->content()->grab().save(
            QDir(outDir).filePath(shot.name + QStringLiteral("-full.png")));
    }
    return 0;
}

} // namespace

// Runs the shots only when argv[2] is "--shots" and at least three arguments follow it, as OUT
// INDEX MEDIA; otherwise it runs the figures.
int runDashboard(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    // Silences info messages of the default category so they do not mix with the printed table.
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    if (argc >= 6 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--shots"))
        return runShots(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                        QString::fromLocal8Bit(argv[5]));
    return runFigures();
}

namespace {
// Registers the "dashboard" mode at static initialisation.
const bench::Mode dashboardMode{"dashboard", runDashboard};
} // namespace
