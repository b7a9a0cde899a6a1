// The course, order and blog pictures of both screen sets: the catalogue and its details, the orders
// and an order's page, the blog pane with a chip and the article sheet, the phone feed and an article.
// Besides the demo's own records, a catalogue of long names and long HTML subtitles shows the cuts.
#include "shots.h"

#include "core/session.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/desktop/blog_card.h"
#include "courses/desktop/blog_screen.h"
#include "courses/mobile/blog_feed_page.h"
#include "courses/mobile/blog_list.h"
#include "courses/order_list_provider.h"
#include "courses/page_names.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/menue_proveder.h"
#include "widgets/page_view.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace shots;

// Builds four courses with ids 100 to 103 that share one long HTML subtitle and features list; the
// images cycle through i % 3 + 1, giving course1, course2, course3, course1, and only the third
// course ("Short", i == 2) has a null full_price while the rest carry "12999".
QByteArray longCatalogue()
{
    const QString subtitle = QStringLiteral(
        "<p><b>120+</b> mock tests with <b>live</b> doubt sessions, sectional drills for every topic, weekly "
        "current affairs and a <i>personal</i> study plan that follows your scores</p>");
    QJsonArray courses;
    const QStringList names{QStringLiteral("Banking Complete Pack with Live Lectures, Sectional Tests, Mini "
                                           "Mocks and Full Mocks for Every Exam"),
                            QStringLiteral("SSC Combined Graduate Level Tier I and Tier II Mega Course"),
                            QStringLiteral("Short"), QStringLiteral("Railways Group D")};
    for (int i = 0; i < names.size(); ++i)
        courses.append(QJsonObject{
            {QStringLiteral("id"), 100 + i},
            {QStringLiteral("course_name"), names[i]},
            {QStringLiteral("image"), QStringLiteral("courses/course%1.png").arg(i % 3 + 1)},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("features"),
             QStringLiteral("<ul><li><b>60</b> full mocks</li><li>Live lectures</li></ul>")},
            {QStringLiteral("description"), QStringLiteral("<p>Everything in one place.</p>")},
            {QStringLiteral("full_price"), i == 2 ? QJsonValue() : QJsonValue(QStringLiteral("12999"))}});
    // Compact JSON, served as the body of the fake /api/get-courses reply.
    return QJsonDocument(courses).toJson(QJsonDocument::Compact);
}

// The long catalogue comes from the fixture's own fake service; the pictures still from the demo.
void loadLongCatalogue(ShotApp& app)
{
    // The session's base URL is saved and pointed at the fixture's service for this one load only,
    // then restored, so later loads and the course pictures come from the demo again.
    const QString demoApi = session().apiBaseUrl;
    app.service.setResponse(QStringLiteral("/api/get-courses"), HttpResponse::json(longCatalogue()));
    session().apiBaseUrl = app.service.apiBaseUrl();
    // Blocks until page 1 of the catalogue has been loaded from the fake reply, so firstCourseArgs
    // afterwards sees the long names.
    QCoro::waitFor(app.registry.get<CoursesDetailsProveder>().loadCoursesDetails(1));
    session().apiBaseUrl = demoApi;
}

QVariantMap firstCourseArgs(ShotApp& app)
{
    const auto& courses = app.registry.get<CoursesDetailsProveder>().courses();
    // value(0) yields a default-constructed course when the provider holds none, rather than
    // failing.
    const courses::CoursesListModel course = courses.value(0);
    return courses::pages::CourseArgs{course.courseName, course}.toArgs();
}

QVariantMap orderArgs(ShotApp& app, bool withCourse)
{
    // Returns the arguments of the first order whose course presence equals withCourse: true picks
    // an order with a course, false one without; with no match the map is empty.
    for (const courses::MyOrdersCoursesModel& order : app.registry.get<OrderListProvider>().orders())
        if (order.course.has_value() == withCourse)
            return courses::pages::OrderArgs{order.id, order}.toArgs();
    return {};
}

void openAndSave(const Shots& shots, ShotApp& app, const QString& page, const QVariantMap& args,
                 const QString& name)
{
    // Unlike the account shots, a failed open is not checked here.
    app.navigator.open(page, args);
    wait(800);
    shots.save(app.navigator, name + QLatin1Char('-') + app.look.name);
    // Popping restores the navigator, so the next openAndSave starts from the same page.
    app.navigator.pop();
}

// All desktop shots happen inside one LayoutScreen: the menu provider's updateScreen switches its
// pane, and detail pages are opened over it. The order is the catalogue, the long catalogue, the
// orders while loading, loaded and with and without a course, the blog, and last the failed
// orders.
void shootDesktop(const Shots& shots, ShotApp& app)
{
    const QString look = app.look.name;
    MenueProveder& menu = app.registry.get<MenueProveder>();
    app.showNavigator();
    auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
    // The layout is needed later for its pane host, so a page that does not cast aborts the run.
    if (!layout)
        qFatal("no layout page");

    menu.updateScreen(QStringLiteral("CourseList"));
    QCoro::waitFor(app.registry.get<CoursesDetailsProveder>().loadCoursesDetails(1));
    wait(1000);
    shots.save(app.navigator, QStringLiteral("CoursesListScreen-") + look);
    openAndSave(shots, app, courses::pages::CoursesListDetails, firstCourseArgs(app),
                QStringLiteral("CoursesListDetails"));
    // The second round reloads with the long catalogue, and the same detail page is then opened
    // for its first, long-named course.
    loadLongCatalogue(app);
    wait(1000);
    shots.save(app.navigator, QStringLiteral("CoursesListScreen-long-") + look);
    openAndSave(shots, app, courses::pages::CoursesListDetails, firstCourseArgs(app),
                QStringLiteral("CoursesListDetails-long"));

    OrderListProvider& orders = app.registry.get<OrderListProvider>();
    menu.updateScreen(QStringLiteral("My Course"));
    // A slow reply of the fixture's own service shows the ring; the demo's reply then replaces it.
    const QString demoApi = session().apiBaseUrl;
    HttpResponse slow = HttpResponse::json("[]");
    // The empty order list is delayed by 3000 ms, long enough for the loading shot taken 300 ms
    // after the request starts.
    slow.delayMs = 3000;
    app.service.setResponse(QStringLiteral("/api/my-orders"), slow);
    session().apiBaseUrl = app.service.apiBaseUrl();
    // The task is kept in a variable and not awaited, so the request is still pending when the
    // page is saved.
    QCoro::Task<> waiting = orders.loadAllOrderList();
    wait(300);
    shots.save(app.navigator, QStringLiteral("PopularCouresScreen-loading-") + look);
    // The base URL goes back to the demo before the second load, so only that load reaches the
    // demo; waitUntil then allows it up to 5000 ms.
    session().apiBaseUrl = demoApi;
    QCoro::Task<> loading = orders.loadAllOrderList();
    waitUntil([&] { return !orders.isLoading(); }, 5000);
    wait(1000);
    shots.save(app.navigator, QStringLiteral("PopularCouresScreen-") + look);
    // One order with a course and one without; if none matches, orderArgs gives an empty map.
    openAndSave(shots, app, courses::pages::PopularCouresDetails, orderArgs(app, true),
                QStringLiteral("PopularCouresDetails"));
    openAndSave(shots, app, courses::pages::PopularCouresDetails, orderArgs(app, false),
                QStringLiteral("PopularCouresDetails-no-course"));

    BlogListProvider& blog = app.registry.get<BlogListProvider>();
    // The categories are loaded before the Blog pane is shown; page 1 of the articles follows with
    // the true flag.
    QCoro::waitFor(blog.loadBlogCategory());
    menu.updateScreen(QStringLiteral("Blog"));
    QCoro::waitFor(blog.loadBlogDetails(1, true));
    wait(1200);
    shots.save(app.navigator, QStringLiteral("BlogScreen-") + look);
    // If the pane is not a BlogScreen or has no chips, every chip, foot, sheet and failure shot is
    // skipped.
    auto* pane = qobject_cast<BlogScreen*>(layout->paneHost()->pane());
    if (pane && !pane->chips().isEmpty()) {
        pane->tapChip(0);
        // After the first chip is tapped, up to 5000 ms are allowed for its cards before "view
        // more" is tapped.
        waitUntil([&] { return !pane->cards().isEmpty(); }, 5000);
        pane->tapViewMore();
        wait(1200);
        shots.save(app.navigator, QStringLiteral("BlogScreen-chip-") + look);
        if (auto* scroll = pane->scrollArea())
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        wait(600);
        shots.save(app.navigator, QStringLiteral("BlogScreen-foot-") + look);
        // The first card's article opens as a sheet; navigator.back closes it before the failure
        // shot.
        pane->openArticle(pane->cards().first()->blog());
        wait(1000);
        shots.save(app.navigator, QStringLiteral("BlogScreen-sheet-") + look);
        app.navigator.back();
        wait(400);
        // Another chip whose first page fails: that chip marked over the failure, no other cards.
        if (pane->chips().size() > 1) {
            // Only the tap runs inside withServiceDown, so the load it starts fails and
            // lastLoadFailed is awaited.
            withServiceDown([&] { pane->tapChip(1); });
            waitUntil([&] { return blog.lastLoadFailed(); }, 5000);
            wait(300);
            shots.save(app.navigator, QStringLiteral("BlogScreen-failed-") + look);
        }
    }
    // A load of the orders that failed with none shown: the failure in place of "No Data".
    menu.updateScreen(QStringLiteral("My Course"));
    // The orders are cleared first so that the failed load has nothing to show.
    orders.clearData();
    withServiceDown([&] { orders.loadAllOrderList(); });
    waitUntil([&] { return !orders.isLoading(); }, 5000);
    wait(300);
    shots.save(app.navigator, QStringLiteral("PopularCouresScreen-failed-") + look);
    menu.updateScreen(QStringLiteral("Home"));
    // Returning to Home and popping the layout leaves the navigator as shootDesktop found it.
    app.navigator.pop();
}

// Each phone area opens its own page on the navigator and pops it at the end, instead of switching
// panes.
void shootPhone(const Shots& shots, ShotApp& app)
{
    const QString look = app.look.name;
    app.showNavigator();
    CoursesDetailsProveder& catalogue = app.registry.get<CoursesDetailsProveder>();
    QCoro::waitFor(catalogue.loadCoursesDetails(1));
    // Default catalogue arguments.
    app.navigator.open(courses::pages::CoursesScreen, courses::pages::CatalogueArgs{}.toArgs());
    wait(1000);
    shots.save(app.navigator, QStringLiteral("CoursesScreen-") + look);
    openAndSave(shots, app, courses::pages::CourseDetails, firstCourseArgs(app),
                QStringLiteral("CourseDetails"));
    loadLongCatalogue(app);
    wait(1000);
    shots.save(app.navigator, QStringLiteral("CoursesScreen-long-") + look);
    openAndSave(shots, app, courses::pages::CourseDetails, firstCourseArgs(app),
                QStringLiteral("CourseDetails-long"));
    app.navigator.pop();

    OrderListProvider& orders = app.registry.get<OrderListProvider>();
    // The orders are loaded before OrderList opens, so the list is shot already filled.
    QCoro::waitFor(orders.loadAllOrderList());
    app.navigator.open(courses::pages::OrderList);
    wait(1000);
    shots.save(app.navigator, QStringLiteral("OrderList-") + look);
    openAndSave(shots, app, courses::pages::OrderDetails, orderArgs(app, true),
                QStringLiteral("OrderDetails"));
    openAndSave(shots, app, courses::pages::OrderDetails, orderArgs(app, false),
                QStringLiteral("OrderDetails-no-course"));
    app.navigator.pop();

    BlogListProvider& blog = app.registry.get<BlogListProvider>();
    // The feed before its first article has arrived: the ring and the way back.
    blog.clearData();
    auto* feed = qobject_cast<BlogList*>(app.navigator.open(courses::pages::BlogList));
    wait(300);
    shots.save(app.navigator, QStringLiteral("BlogList-ring-") + look);
    // The load is kept pending in a variable while waitUntil allows up to 5000 ms for the first
    // article.
    QCoro::Task<> loading = blog.loadBlogDetails(1, true);
    waitUntil([&] { return !blog.blogs().isEmpty(); }, 5000);
    wait(1000);
    shots.save(app.navigator, QStringLiteral("BlogList-") + look);
    if (feed) {
        // Emits textTapped on the feed's current page, then moves the page view on for the header
        // shot.
        if (auto* page = qobject_cast<BlogFeedPage*>(feed->pageView()->currentPage()))
            emit page->textTapped();
        feed->pageView()->next();
        wait(1000);
        shots.save(app.navigator, QStringLiteral("BlogList-header-") + look);
        // value(1) takes the second article and gives a default one when fewer than two were
        // loaded.
        const courses::BlogListModel article = blog.blogs().value(1);
        openAndSave(shots, app, courses::pages::BlogDetail,
                    courses::pages::BlogDetailArgs::forArticle(1, article).toArgs(),
                    QStringLiteral("BlogDetail"));
    }
    app.navigator.pop();

    // A first visit whose load failed: the failure and the way back in place of the ring.
    blog.clearData();
    // Here the failing load starts before the feed opens, so the page opens on a load that has
    // already failed.
    withServiceDown([&] { blog.loadBlogDetails(1, true); });
    app.navigator.open(courses::pages::BlogList);
    waitUntil([&] { return blog.lastLoadFailed(); }, 5000);
    wait(300);
    shots.save(app.navigator, QStringLiteral("BlogList-failed-") + look);
    app.navigator.pop();
}

void shootCourses(const Shots& shots)
{
    // Each look gets its own client; phone looks take the phone flow, every other look the desktop
    // one.
    for (const Look& look : looks()) {
        auto app = shots.app(look);
        if (look.isPhone())
            shootPhone(shots, *app);
        else
            shootDesktop(shots, *app);
    }
}

// Registers these shots under the name "courses".
const Shooter shooter{"courses", shootCourses};

} // namespace
