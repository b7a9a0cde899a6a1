// The desktop list figures at 1400x900: 200 courses ("CourseList"), 200 orders ("My Course") and 300
// articles ("Blog") arrive from a FakeService, every picture served. "lists courses orders blog" names
// the panes to measure; without names all three are. Each pane is timed from the holder's
// notification with the list to the pane painted with it, then, once the pictures are there, scrolled
// from top to bottom in wheel steps, each step timed to the viewport painted.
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
#include "widgets/remote_image.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using bench::elapsedMs;
using bench::waitUntil;

constexpr int courseCount = 200;
constexpr int orderCount = 200;
constexpr int postCount = 300;
constexpr int scrollStep = 120; // one wheel notch
constexpr int timeoutMs = 60000;
const QSize windowSize(1400, 900);

HttpResponse picture(const QSize& size, const QColor& colour)
{
    HttpResponse response;
    response.body = bench::samplePng(size, colour);
    response.contentType = "image/png";
    return response;
}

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

QByteArray text(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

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
    service.setResponse(QStringLiteral("/api/blog_category"), HttpResponse::json(text({})));
}

// Notes paint events anywhere inside the watched viewport.
class PaintWatch : public QObject {
public:
    QWidget* viewport = nullptr;
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && viewport && watched->isWidgetType() &&
            (watched == viewport || viewport->isAncestorOf(static_cast<QWidget*>(watched))))
            painted = true;
        return false;
    }
};

struct Figures {
    double paintedMs = -1;
    double picturesMs = -1;
    QList<double> stepMs;
    QList<bool> stepOffCore; // whether the scheduler took the UI thread off its core during the step
    int cards = 0;
};

// One pane in a window of the desktop layout's size beside the side menu. `load` starts the holder's
// load; `count` says how many cards the pane shows.
Figures measure(QWidget* pane, Holder& holder, const std::function<bool()>& holderDone,
                const std::function<int()>& count, int expected, const std::function<QCoro::Task<>()>& load)
{
    Figures figures;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(220, 0, 0, 0);
    layout->addWidget(pane);
    window.resize(windowSize);
    window.show();
    waitUntil([&] { return window.isVisible(); }, 1000);
    waitUntil([] { return false; }, 100);

    QElapsedTimer clock;
    const QMetaObject::Connection watch = QObject::connect(&holder, &Holder::changed, &window, [&] {
        if (holderDone() && !clock.isValid())
            clock.start();
    });
    QCoro::Task<> loading = load();
    const bool shown = waitUntil([&] { return clock.isValid() && count() == expected; }, timeoutMs);
    QObject::disconnect(watch);
    if (!shown)
        return figures;
    window.repaint();
    figures.paintedMs = elapsedMs(clock);
    figures.cards = count();

    // The pictures arrive over loopback from the fake service, which answers in this same thread: the
    // scroll is timed once every one has come (so it measures the scroll, not the service), while the
    // cards below the fold have not been painted yet.
    const QList<RemoteImage*> pictures = pane->findChildren<RemoteImage*>();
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
    while (bar->value() < bar->maximum()) {
        paints.painted = false;
        QElapsedTimer step;
        const long switches = bench::involuntarySwitches();
        step.start();
        bar->setValue(bar->value() + scrollStep);
        for (int pass = 0; pass < 10 && !paints.painted; ++pass)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        figures.stepMs << elapsedMs(step);
        figures.stepOffCore << (bench::involuntarySwitches() > switches);
    }
    qApp->removeEventFilter(&paints);
    layout->removeWidget(pane);
    delete pane;
    return figures;
}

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
    for (qsizetype i = 0; i < figures.stepMs.size(); ++i) {
        if (figures.stepMs[i] >= 33) {
            ++slow;
            slowOffCore += figures.stepOffCore[i] ? 1 : 0;
        }
    }
    bench::printRow(QStringLiteral("steps of 33 ms or more"), QString::number(slow));
    bench::printRow(QStringLiteral("  of them taken off the core meanwhile"), QString::number(slowOffCore));
    return 0;
}

int run(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    QStringList chosen;
    for (int i = 2; i < argc; ++i)
        chosen << QString::fromLocal8Bit(argv[i]);
    const auto wanted = [&chosen](const char* pane) {
        return chosen.isEmpty() || chosen.contains(QLatin1String(pane));
    };
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    session().deviceType = QStringLiteral("Windows");
    session().studentId = 1;
    PageTestApp app;
    HolderTable::registerAll(app.registry);
    serveLists(app.service);
    int status = 0;

    auto& catalogue = app.registry.get<CoursesDetailsProveder>();
    if (wanted("courses")) {
        auto* coursesPane = new CoursesListScreen;
        status |=
            report("CourseList", courseCount,
                   measure(
                       coursesPane, catalogue, [&] { return catalogue.courses().size() == courseCount; },
                       [&] { return int(coursesPane->cards().size()); }, courseCount,
                       [&] { return catalogue.loadCoursesDetails(0); }));
    }

    auto& orders = app.registry.get<OrderListProvider>();
    if (wanted("orders")) {
        auto* ordersPane = new PopularCouresScreen;
        status |=
            report("My Course", orderCount,
                   measure(
                       ordersPane, orders, [&] { return !orders.isLoading() && orders.orders().size(); },
                       [&] { return int(ordersPane->cards().size()); }, orderCount,
                       [&] { return orders.loadAllOrderList(); }));
    }

    auto& blog = app.registry.get<BlogListProvider>();
    if (wanted("blog")) {
        auto* blogPane = new BlogScreen;
        status |= report("Blog", postCount,
                         measure(
                             blogPane, blog, [&] { return blog.blogs().size() == postCount; },
                             [&] { return int(blogPane->cards().size()); }, postCount,
                             [&] { return blog.loadBlogDetails(1, true); }));
    }
    return status;
}

const bench::Mode mode{"lists", run};

} // namespace
