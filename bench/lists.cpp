// The desktop list figures at 1400x900: 200 courses ("CourseList"), 200 orders ("My Course") and 300
// articles ("Blog") arrive from a FakeService, every picture served. "lists courses orders blog" names
// the panes to measure; without names all three are. Each pane is timed from the holder's
// notification with the list to the pane painted with it, then, once the pictures are there, scrolled
// from top to bottom in wheel steps, each step timed to the viewport painted. "lists pictures" (also
// part of the run without names) shows 40 course pictures of 5600x5600 as PNG and 40 camera photos of
// 6000x4000 as JPEG, each distinct, in the catalogue, in a child process of its own, and compares its
// peak memory with that of the same catalogue without pictures in another.
#include "bench.h"

#include "support/pages/page_test_app.h"

#include "app/holder_table.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/desktop/blog_screen.h"
#include "courses/desktop/courses_list_screen.h"
#include "courses/desktop/popular_coures_screen.h"
#include "courses/order_list_provider.h"
#include "shell/pages/my_app.h"
#include "widgets/image_loader.h"
#include "widgets/remote_image.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

using bench::elapsedMs;
using bench::waitUntil;

// Each pane's wait ends only when its card count equals the matching figure here, so a pane
// showing fewer cards within the timeout is reported as a list that did not arrive.
constexpr int courseCount = 200;
constexpr int orderCount = 200;
constexpr int postCount = 300;
constexpr int scrollStep = 120; // one wheel notch
// One limit is shared by the wait for the list and the wait for its pictures; the picture wait's
// result is not checked, so the scroll still starts after it runs out.
constexpr int timeoutMs = 60000;
const QSize windowSize(1400, 900);
// Pictures alternate by index parity (even PNG, odd JPEG), so these two counts must stay equal for
// pictureName to produce 40 of each over indices 0 to 79.
constexpr int hugePngCount = 40;
constexpr int photoCount = 40;
const QSize hugePngSize(5600, 5600);
const QSize photoSize(6000, 4000);
// 200 MB expressed in KB (204800), compared with the peak memory of the run with pictures minus
// that of the run without.
constexpr qint64 pictureTargetKb = 200 * 1024;
// Five minutes per child; a child still running then is killed and its run comes back with no
// peak, which reportPictures treats as not finished.
constexpr int childTimeoutMs = 300000;

// One PNG response built from bench::samplePng; serveLists builds one per pane kind and sets the
// same response for every path of that kind.
HttpResponse picture(const QSize& size, const QColor& colour)
{
    HttpResponse response;
    response.body = bench::samplePng(size, colour);
    response.contentType = "image/png";
    return response;
}

// Course record shared by the catalogue, the orders and the picture child; the subtitle carries
// HTML markup, and the image is a relative path that the service answers under "/media/".
QJsonObject course(int i, const QString& image)
{
    return {{QStringLiteral("id"), i},
            {QStringLiteral("course_name"), QStringLiteral("Banking Complete Pack %1").arg(i)},
            {QStringLiteral("subtitle"),
             QStringLiteral("<p><b>120+</b> mock tests with <b>live</b> doubt sessions, sectional tests and "
                            "full mocks for every exam of the year</p>")},
            {QStringLiteral("image"), image},
            {QStringLiteral("full_price"), QStringLiteral("4999")}};
}

// Compact JSON keeps the served list bodies small; the indented form would only add whitespace.
QByteArray text(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Registers every list endpoint and every picture path on the fake service before any pane loads,
// so no request of the run goes unanswered.
void serveLists(FakeService& service)
{
    const HttpResponse coursePicture = picture({400, 300}, QColor(0xF5, 0x9E, 0x0B));
    const HttpResponse blogPicture = picture({600, 400}, QColor(0x23, 0x36, 0x68));
    QJsonArray courses, orders, posts;
    for (int i = 1; i <= courseCount; ++i) {
        const QString path = QStringLiteral("courses/c%1.png").arg(i);
        service.setResponse(QStringLiteral("/media/") + path, coursePicture);
        courses << course(i, path);
    }
    // Orders embed courses with the same picture paths the course loop already registered, so no
    // separate responses are set for them.
    for (int i = 1; i <= orderCount; ++i)
        orders << QJsonObject{{QStringLiteral("id"), i},
                              {QStringLiteral("course"), course(i, QStringLiteral("courses/c%1.png").arg(i))},
                              {QStringLiteral("total_price"), 4999},
                              {QStringLiteral("created_at"), QStringLiteral("2026-11-20T10:15:00.000000Z")}};
    for (int i = 1; i <= postCount; ++i) {
        const QString path = QStringLiteral("blog/b%1.png").arg(i);
        service.setResponse(QStringLiteral("/media/") + path, blogPicture);
        posts << QJsonObject{
            {QStringLiteral("id"), i},
            {QStringLiteral("category_id"), 0},
            {QStringLiteral("blog_title"),
             QStringLiteral("How to plan the last %1 days before the exam").arg(i)},
            {QStringLiteral("blog_image"), path},
            {QStringLiteral("blog_discription"), QStringLiteral("<p>A plan for every <b>section</b>.</p>")},
            {QStringLiteral("blog_status"), QStringLiteral("published")},
            {QStringLiteral("slug"), QStringLiteral("exam-tips")},
            {QStringLiteral("created_at"), QStringLiteral("2026-05-10T23:30:00.000000Z")}};
    }
    service.setResponse(QStringLiteral("/api/get-courses"), HttpResponse::json(text(courses)));
    service.setResponse(QStringLiteral("/api/my-orders"), HttpResponse::json(text(orders)));
    service.setResponse(QStringLiteral("/api/blogs/"), HttpResponse::json(text(posts)));
    // The blog categories are served as an empty array.
    service.setResponse(QStringLiteral("/api/blog_category"), HttpResponse::json(text({})));
}

// Notes paint events anywhere inside the watched viewport.
class PaintWatch : public QObject {
public:
    // Left null, the filter notes nothing.
    QWidget* viewport = nullptr;
    bool painted = false;
    // Installed on the application, this sees events of every object; returning false lets each
    // paint go on normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget-type check comes before the static_cast, so a non-widget object is never
        // cast.
        if (event->type() == QEvent::Paint && viewport && watched->isWidgetType() &&
            (watched == viewport || viewport->isAncestorOf(static_cast<QWidget*>(watched))))
            painted = true;
        return false;
    }
};

// A value of -1 means the phase was not reached; report reads paintedMs below zero as the list not
// arriving.
struct Figures {
    double paintedMs = -1;
    double picturesMs = -1;
    QList<double> stepMs;
    // Appended in the same step as stepMs, so both lists share one index per scroll step.
    QList<bool> stepOffCore; // whether the scheduler took the UI thread off its core during the step
    int cards = 0;
    qsizetype fetchedAgain = 0; // pictures asked for again while the list was scrolled
};

// Counts every request for a "/media/" path; measure takes the difference of two calls to get the
// pictures requested during the scroll.
qsizetype pictureRequests(const FakeService& service)
{
    const QList<FakeService::Request>& requests = service.requests();
    return std::count_if(requests.begin(), requests.end(), [](const FakeService::Request& request) {
        return request.path.startsWith(QLatin1String("/media/"));
    });
}

// One pane in a window of the desktop layout's size beside the side menu. `load` starts the holder's
// load; `count` says how many cards the pane shows.
Figures measure(const FakeService& service, QWidget* pane, Holder& holder,
                const std::function<bool()>& holderDone, const std::function<int()>& count, int expected,
                const std::function<QCoro::Task<>()>& load,
                const std::function<void(QWidget*)>& scrolled = {})
{
    // Returned as it stands when the list does not show in time, leaving paintedMs at -1.
    Figures figures;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // The 220-pixel left margin keeps the space of the side menu, so the pane gets the width it
    // has in the desktop layout.
    layout->setContentsMargins(220, 0, 0, 0);
    layout->addWidget(pane);
    window.resize(windowSize);
    window.show();
    waitUntil([&] { return window.isVisible(); }, 1000);
    // A condition that never holds simply waits out 100 ms, letting the first show settle before
    // the clock can start.
    waitUntil([] { return false; }, 100);

    QElapsedTimer clock;
    // The clock starts at the first change after which holderDone holds; the isValid check keeps
    // later notifications from restarting it.
    const QMetaObject::Connection watch = QObject::connect(&holder, &Holder::changed, &window, [&] {
        if (holderDone() && !clock.isValid())
            clock.start();
    });
    // The returned task is held in a local for the rest of the function.
    QCoro::Task<> loading = load();
    // Both must hold: the holder has announced the complete list and the pane shows exactly the
    // expected number of cards.
    const bool shown = waitUntil([&] { return clock.isValid() && count() == expected; }, timeoutMs);
    QObject::disconnect(watch);
    if (!shown)
        return figures;
    // repaint paints synchronously, so the time taken includes the pane painted with the list.
    window.repaint();
    figures.paintedMs = elapsedMs(clock);
    figures.cards = count();

    // The pictures arrive over loopback from the fake service, which answers in this same thread: the
    // scroll is timed once every one has come (so it measures the scroll, not the service), while the
    // cards below the fold have not been painted yet.
    const QList<RemoteImage*> pictures = pane->findChildren<RemoteImage*>();
    // Timed from after that paint, so picturesMs counts only the wait for pictures, not the list
    // load.
    QElapsedTimer arrival;
    arrival.start();
    waitUntil(
        [&] {
            return std::none_of(pictures.begin(), pictures.end(), [](const RemoteImage* picture) {
                return picture->state() == RemoteImage::State::Loading;
            });
        },
        timeoutMs);
    figures.picturesMs = elapsedMs(arrival);
    auto* scroll = pane->findChild<QScrollArea*>();
    QScrollBar* bar = scroll->verticalScrollBar();
    PaintWatch paints;
    paints.viewport = scroll->viewport();
    qApp->installEventFilter(&paints);
    // Snapshot taken after the pictures settled, so only requests made during the scroll count as
    // fetched again.
    const qsizetype requestsBefore = pictureRequests(service);
    // QScrollBar clamps setValue to its maximum, so the last step lands exactly on it and ends the
    // loop; with a maximum of 1000 the steps reach 120 up to 960, then 1000, nine steps in all.
    while (bar->value() < bar->maximum()) {
        paints.painted = false;
        QElapsedTimer step;
        // Read just before the step; a higher count afterwards marks the step as interrupted by
        // the scheduler.
        const long switches = bench::involuntarySwitches();
        step.start();
        bar->setValue(bar->value() + scrollStep);
        // At most ten passes, stopping at the first paint inside the viewport; a step with no
        // paint after ten passes is still recorded.
        for (int pass = 0; pass < 10 && !paints.painted; ++pass)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        figures.stepMs << elapsedMs(step);
        figures.stepOffCore << (bench::involuntarySwitches() > switches);
    }
    qApp->removeEventFilter(&paints);
    figures.fetchedAgain = pictureRequests(service) - requestsBefore;
    // Runs before the pane is removed and deleted, so the callback can still inspect its children.
    if (scrolled)
        scrolled(pane);
    // measure owns the pane from here: it is taken out of the layout and deleted, while the local
    // window goes away on return.
    layout->removeWidget(pane);
    delete pane;
    return figures;
}

// Returns 1 only when the list did not arrive; a missed timing target is printed as failing but
// leaves the status at 0.
int report(const char* name, int count, const Figures& figures)
{
    using bench::number;
    std::printf("\n%s: %d records, window %dx%d\n", name, count, windowSize.width(), windowSize.height());
    if (figures.paintedMs < 0) {
        std::printf("the list did not arrive\n");
        return 1;
    }
    const double median = bench::median(figures.stepMs), max = bench::maximum(figures.stepMs);
    bench::printRow(QStringLiteral("cards"), QString::number(figures.cards));
    bench::printRow(QStringLiteral("holder notified -> pane painted (ms)"), number(figures.paintedMs, 1),
                    QStringLiteral("< 100"), figures.paintedMs < 100);
    bench::printRow(QStringLiteral("pictures arrived after (ms)"), number(figures.picturesMs, 0));
    bench::printRow(QStringLiteral("scroll steps measured"), QString::number(figures.stepMs.size()));
    bench::printRow(QStringLiteral("scroll step + repaint, median (ms)"), number(median, 2),
                    QStringLiteral("< 16"), median < 16);
    bench::printRow(QStringLiteral("scroll step + repaint, max (ms)"), number(max, 2), QStringLiteral("< 33"),
                    max < 33);
    // On a busy machine a slow step is mostly one the scheduler interrupted.
    int slow = 0, slowOffCore = 0;
    // stepOffCore is indexed with the same i as stepMs, pairing each slow step with whether it
    // overlapped an involuntary switch.
    for (qsizetype i = 0; i < figures.stepMs.size(); ++i) {
        if (figures.stepMs[i] >= 33) {
            ++slow;
            slowOffCore += figures.stepOffCore[i] ? 1 : 0;
        }
    }
    bench::printRow(QStringLiteral("pictures fetched again while scrolling"),
                    QString::number(figures.fetchedAgain));
    bench::printRow(QStringLiteral("steps of 33 ms or more"), QString::number(slow));
    bench::printRow(QStringLiteral("  of them taken off the core meanwhile"), QString::number(slowOffCore));
    return 0;
}

// Odd indices name JPEG photos and even ones PNGs: 0 gives huge0.png, 1 gives photo1.jpg.
QString pictureName(int i)
{
    return i % 2 ? QStringLiteral("photo%1.jpg").arg(i) : QStringLiteral("huge%1.png").arg(i);
}

// Writes the 80 pictures into dir, two at a time (each is some 100 MB while it is drawn).
bool writePictures(const QString& dir)
{
    // Shared between the helper thread and the calling thread; each takes indices through this
    // counter, so each picture is written once.
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    const auto work = [&] {
        // The atomic post-increment hands out the old value, so two threads never take the same
        // index.
        for (int i = next++; i < hugePngCount + photoCount; i = next++) {
            const bool photo = i % 2;
            // Hue i*360/80 spreads the colours across the circle (index 79 gets 355), so every
            // picture differs from the others.
            const QColor colour = QColor::fromHsv(i * 360 / (hugePngCount + photoCount), 180, 220);
            const QByteArray bytes =
                bench::samplePicture(photo ? photoSize : hugePngSize, colour, photo ? "jpeg" : "png");
            QFile file(QDir(dir).filePath(pictureName(i)));
            // Any failure clears ok, but the loop goes on writing the remaining pictures.
            if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                ok = false;
        }
    };
    std::thread helper(work);
    work();
    helper.join();
    return ok;
}

struct PictureRun {
    // Empty unless the child printed its "peak-rss-kb" line, which reportPictures takes as proof
    // the child finished.
    std::optional<qint64> peakKb;
    int shown = 0;
    int refused = 0;
    double picturesMs = -1;
    qint64 servedKb = 0;
};

PictureRun runPictureChild(const QString& dir, bool withPictures)
{
    QProcess child;
    // The child is this same program started in the "lists-pictures" mode, with the picture folder
    // and "with" or "without" as the arguments runPictures reads from argv[2] and argv[3].
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("lists-pictures"), dir,
                        withPictures ? QStringLiteral("with") : QStringLiteral("without")});
    // The child's stderr passes straight through, while stdout is kept for parsing the figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    PictureRun run;
    if (!child.waitForFinished(childTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    // Each output line is expected as "key value"; lines with any other number of words and
    // unknown keys are skipped, leaving those fields at their defaults.
    for (const QByteArray& raw : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = raw.trimmed().split(' ');
        if (words.size() != 2)
            continue;
        if (words[0] == "peak-rss-kb")
            run.peakKb = words[1].toLongLong();
        else if (words[0] == "shown")
            run.shown = words[1].toInt();
        else if (words[0] == "refused")
            run.refused = words[1].toInt();
        else if (words[0] == "pictures-ms")
            run.picturesMs = words[1].toDouble();
        else if (words[0] == "served-kb")
            run.servedKb = words[1].toLongLong();
    }
    return run;
}

// Both runs: no log lines in the figures, the desktop set, a signed-in student.
void quietDesktopStudent()
{
    // Info and debug categories are filtered, and the empty handler drops every remaining message,
    // warnings included, so nothing but the figures is printed.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    session().deviceType = QStringLiteral("Windows");
    session().studentId = 1;
}

// Unlike report, this returns 1 when any target is missed: memory above the limit, fewer photos
// shown than 40, or a count of failed pictures other than 40.
int reportPictures()
{
    using bench::number;
    std::printf("\nCourseList pictures: %d PNGs %dx%d and %d JPEGs %dx%d, distinct, window %dx%d\n",
                hugePngCount, hugePngSize.width(), hugePngSize.height(), photoCount, photoSize.width(),
                photoSize.height(), windowSize.width(), windowSize.height());
    // The temporary folder is removed when this returns, after both children have read it.
    QTemporaryDir dir;
    if (!dir.isValid() || !writePictures(dir.path())) {
        std::printf("the pictures could not be written\n");
        return 1;
    }
    // Both children read the same files, so the run without pictures serves the same bytes and
    // differs only in the records naming them.
    const PictureRun bare = runPictureChild(dir.path(), false);
    const PictureRun pictures = runPictureChild(dir.path(), true);
    if (!bare.peakKb || !pictures.peakKb) {
        std::printf("a child run did not finish\n");
        return 1;
    }
    // The memory the pictures add, as the with-pictures peak minus the bare peak.
    const qint64 aboveKb = *pictures.peakKb - *bare.peakKb;
    bench::printRow(QStringLiteral("pictures as served, together (MB)"),
                    number(pictures.servedKb / 1024.0, 1));
    bench::printRow(QStringLiteral("peak memory without pictures (MB)"), number(*bare.peakKb / 1024.0, 0));
    bench::printRow(QStringLiteral("peak memory with pictures (MB)"), number(*pictures.peakKb / 1024.0, 0));
    bench::printRow(QStringLiteral("peak memory above the list without (MB)"), number(aboveKb / 1024.0, 0),
                    QStringLiteral("<= 200"), aboveKb <= pictureTargetKb);
    bench::printRow(QStringLiteral("photos shown"), QString::number(pictures.shown),
                    QString::number(photoCount), pictures.shown == photoCount);
    bench::printRow(QStringLiteral("pictures past the cap refused"), QString::number(pictures.refused),
                    QString::number(hugePngCount), pictures.refused == hugePngCount);
    bench::printRow(QStringLiteral("pictures arrived after (ms)"), number(pictures.picturesMs, 0));
    return aboveKb <= pictureTargetKb && pictures.shown == photoCount && pictures.refused == hugePngCount ? 0
                                                                                                          : 1;
}

// The child of the picture row: the catalogue of the 80 courses, with or without their pictures (the
// service holds the same bytes either way), shown, its pictures awaited, scrolled from top to bottom;
// then its peak memory and what its cards show.
int runPictures(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    // Too few arguments end the child with status 2 before any setup.
    if (argc < 4)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    // Any third argument other than "with" gives the run without pictures.
    const bool withPictures = QByteArray(argv[3]) == "with";
    quietDesktopStudent();
    PageTestApp app;
    HolderTable::registerAll(app.registry);
    const int count = hugePngCount + photoCount;
    QJsonArray courses;
    qint64 served = 0;
    // Every file is served in both modes; only the records change, so the two children differ in
    // nothing but what the cards are told to show.
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(pictureName(i)));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        HttpResponse response;
        response.body = file.readAll();
        served += response.body.size();
        response.contentType = i % 2 ? "image/jpeg" : "image/png";
        const QString path = QStringLiteral("courses/") + pictureName(i);
        app.service.setResponse(QStringLiteral("/media/") + path, response);
        // Course ids start at 1 while the file indices start at 0.
        QJsonObject record = course(i + 1, path);
        if (!withPictures)
            record.remove(QStringLiteral("image"));
        courses << record;
    }
    app.service.setResponse(QStringLiteral("/api/get-courses"), HttpResponse::json(text(courses)));

    auto& catalogue = app.registry.get<CoursesDetailsProveder>();
    auto* pane = new CoursesListScreen;
    int shown = 0, refused = 0;
    const Figures figures = measure(
        app.service, pane, catalogue, [&] { return catalogue.courses().size() == count; },
        [&] { return int(pane->cards().size()); }, count, [&] { return catalogue.loadCoursesDetails(0); },
        [&](QWidget* shownPane) {
            // What the scroll brought into sight and fetched again settles before the count.
            const QList<RemoteImage*> pictures = shownPane->findChildren<RemoteImage*>();
            // Waits until the image loader reports none of the pane's picture URLs as loading,
            // then counts Ready as shown and Failed as refused.
            waitUntil(
                [&] {
                    return std::none_of(pictures.begin(), pictures.end(), [](const RemoteImage* picture) {
                        return ImageLoader::current().isLoading(picture->url());
                    });
                },
                timeoutMs);
            for (const RemoteImage* picture : pictures) {
                shown += picture->state() == RemoteImage::State::Ready ? 1 : 0;
                refused += picture->state() == RemoteImage::State::Failed ? 1 : 0;
            }
        });
    // The keys printed here are the ones runPictureChild parses, one per line.
    std::printf("peak-rss-kb %lld\nshown %d\nrefused %d\npictures-ms %.0f\nserved-kb %lld\n",
                qlonglong(bench::peakRssKb()), shown, refused, figures.picturesMs, qlonglong(served / 1024));
    return figures.paintedMs < 0 ? 1 : 0;
}

int run(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    QStringList chosen;
    // argv[1] holds the mode name, so the pane names start at argv[2].
    for (int i = 2; i < argc; ++i)
        chosen << QString::fromLocal8Bit(argv[i]);
    // With no names given every pane counts as wanted, the picture comparison included.
    const auto wanted = [&chosen](const char* pane) {
        return chosen.isEmpty() || chosen.contains(QLatin1String(pane));
    };
    quietDesktopStudent();
    PageTestApp app;
    HolderTable::registerAll(app.registry);
    serveLists(app.service);
    int status = 0;

    auto& catalogue = app.registry.get<CoursesDetailsProveder>();
    if (wanted("courses")) {
        auto* coursesPane = new CoursesListScreen;
        status |= report("CourseList", courseCount,
                         measure(
                             app.service, coursesPane, catalogue,
                             [&] { return catalogue.courses().size() == courseCount; },
                             [&] { return int(coursesPane->cards().size()); }, courseCount,
                             [&] { return catalogue.loadCoursesDetails(0); }));
    }

    auto& orders = app.registry.get<OrderListProvider>();
    if (wanted("orders")) {
        auto* ordersPane = new PopularCouresScreen;
        // The orders are taken as done once the holder stops loading with a non-empty list, unlike
        // the exact size checks of the other two panes.
        status |= report("My Course", orderCount,
                         measure(
                             app.service, ordersPane, orders,
                             [&] { return !orders.isLoading() && orders.orders().size(); },
                             [&] { return int(ordersPane->cards().size()); }, orderCount,
                             [&] { return orders.loadAllOrderList(); }));
    }

    auto& blog = app.registry.get<BlogListProvider>();
    if (wanted("blog")) {
        auto* blogPane = new BlogScreen;
        status |= report("Blog", postCount,
                         measure(
                             app.service, blogPane, blog, [&] { return blog.blogs().size() == postCount; },
                             [&] { return int(blogPane->cards().size()); }, postCount,
                             [&] { return blog.loadBlogDetails(1, true); }));
    }
    if (wanted("pictures"))
        status |= reportPictures();
    // Statuses are ORed together, so one failing pane makes the whole run return 1.
    return status;
}

const bench::Mode mode{"lists", run};
// This is the mode name runPictureChild passes as the child's first argument.
const bench::Mode picturesMode{"lists-pictures", runPictures};

} // namespace
