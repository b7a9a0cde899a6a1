/*
 * Checks the desktop dashboard against canned web-service replies, with no real server. Each test
 * builds a DashRun: it registers the page providers with a PageTestApp, fills the shared session
 * and sets fake responses. Then load() passes an /api/index record through HomeScreenProvider and
 * waits for it, open() places a Dashboard in a window whose left margin stands for the side menu,
 * and content() waits until the column is built. The tests compare layout sizes with the window
 * size, check which blocks appear for which keys of the record, and check row texts. They also
 * check which requests, log lines, messages and page openings each click produces. record() is the
 * base reply, and each test changes or removes its keys with jsonfixtures::with.
 */
#include "support/json_fixtures.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "courses/courses_details_proveder.h"
#include "courses/pages/course_card.h"
#include "courses/records.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "lectures/lecture_proveder.h"
#include "shell/desktop/dashboard.h"
#include "shell/desktop/dashboard_content.h"
#include "shell/desktop/dashboard_notification_card.h"
#include "shell/desktop/dashboard_notification_row.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/pages/course_offer.h"
#include "shell/pages/dashboard_drill_tile.h"
#include "shell/pages/dashboard_drill_tiles.h"
#include "shell/pages/dashboard_lecture_row.h"
#include "widgets/carousel.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/html_view.h"
#include "widgets/progress_ring.h"
#include "widgets/remote_image.h"
#include "widgets/text_button.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A course with all nineteen keys. viewDetailsCopiesEveryField and offerCopyKeepsEveryField
// compare copies with this object key by key, so a key added here must also survive both copies.
// full_price "4999" is the text the card shows as "Rs. 4999".
const QJsonObject fullCourse{
    {QStringLiteral("id"), 7},
    {QStringLiteral("is_deleted"), false},
    {QStringLiteral("course_name"), QStringLiteral("Banking Complete Pack")},
    {QStringLiteral("subtitle"),
     QStringLiteral("<p><b>120+</b> mock tests with live doubt sessions, every day</p>")},
    {QStringLiteral("features"), QStringLiteral("Mock tests")},
    {QStringLiteral("image"), QStringLiteral("courses/course1.png")},
    {QStringLiteral("exam_category_id"), 3},
    {QStringLiteral("exam_master_id"), 4},
    {QStringLiteral("duration"), 12},
    {QStringLiteral("description"), QStringLiteral("<p>All in one</p>")},
    {QStringLiteral("area_price"), QStringLiteral("499")},
    {QStringLiteral("sectional_price"), QStringLiteral("799")},
    {QStringLiteral("minimock_price"), QStringLiteral("999")},
    {QStringLiteral("fullmock_price"), QStringLiteral("1299")},
    {QStringLiteral("lectures_price"), QStringLiteral("1999")},
    {QStringLiteral("full_price"), QStringLiteral("4999")},
    {QStringLiteral("status"), QStringLiteral("1")},
    {QStringLiteral("created_at"), QStringLiteral("2026-12-01T09:00:00.000000Z")},
    {QStringLiteral("updated_at"), QStringLiteral("2026-12-02T09:00:00.000000Z")}};

// One lecture entry whose title and url carry its id. The default start of 18:30:00 is shown as
// "6:30 PM" on its row, and the date on the row comes from created_at.
QJsonObject lecture(int id, const QString& start = QStringLiteral("18:30:00"))
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), QStringLiteral("Percentages: live class %1").arg(id)},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/live/%1").arg(id)},
            {QStringLiteral("start_time"), start},
            // Late in the day in UTC: the date shown is the one written, not the next local day.
            {QStringLiteral("created_at"), QStringLiteral("2026-12-01T22:00:00.000000Z")}};
}

// A realistic record; tests take keys away or change them.
QJsonObject record()
{
    // Access 1 lets the join button send its request. Two banners give two slides, and the
    // lectures 101 and 102 give two rows. The second notification has no message, and the second
    // course has only an id and a name, so its card has no subtitle. The empty purchase list keeps
    // the course offers shown and the drill length at 2.
    return {{QStringLiteral("access"), 1},
            {QStringLiteral("banners"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("banner_image"), QStringLiteral("banners/b1.png")}},
                        QJsonObject{{QStringLiteral("id"), 2},
                                    {QStringLiteral("banner_image"), QStringLiteral("banners/b2.png")}}}},
            {QStringLiteral("lectures"), QJsonArray{lecture(101), lecture(102, QStringLiteral("09:05:00"))}},
            {QStringLiteral("notifications"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("message"), QStringLiteral("Mock 4 is out")},
                                    {QStringLiteral("created_at"), QStringLiteral("2024-03-05T09:00:00Z")}},
                        QJsonObject{{QStringLiteral("id"), 2},
                                    {QStringLiteral("created_at"), QStringLiteral("2024-03-05T09:00:00Z")}}}},
            {QStringLiteral("courses"),
             QJsonArray{fullCourse, QJsonObject{{QStringLiteral("id"), 8},
                                                {QStringLiteral("course_name"), QStringLiteral("SSC")}}}},
            {QStringLiteral("purchase"), QJsonArray{}}};
}

using jsonfixtures::with;

// The dashboard inside a window of its own size: W and H are the window's, the pane is narrower (as
// beside the side menu), so the rules must follow the window.
struct DashRun {
    // The session is shared by all runs, so each run sets it again. studentId 42 comes back as
    // student_id "42" in the drill score requests, and examCategoryId 3 comes back as category_id
    // "3" in /api/get-courses.
    DashRun()
    {
        app.registry.add<HomeScreenProvider>();
        app.registry.add<MenueProveder>();
        app.registry.add<LectureProveder>();
        app.registry.add<CoursesDetailsProveder>();
        app.registry.add<VocabularyTestProvider>();
        app.registry.add<SpeedMathTestProvider>();
        session().deviceType = QStringLiteral("Windows");
        session().customersId = 42;
        session().studentId = 42;
        session().examCategoryId = 3;
        // A refusal whose "data" is the text the join test expects the messenger to show, so a
        // join that is sent never opens a lecture.
        app.service.setResponse(QStringLiteral("/api/join_lecture"),
                                HttpResponse::json(R"({"success": false, "data": "later"})"));
    }
    HomeScreenProvider& home() { return app.registry.get<HomeScreenProvider>(); }
    // Replaces any earlier /api/index reply. A second load() on the same run therefore feeds a new
    // record to a dashboard that is already shown, as newRecordRebuildsOnce needs.
    void load(const QJsonObject& reply)
    {
        app.service.setResponse(QStringLiteral("/api/index"),
                                HttpResponse::json(QJsonDocument(reply).toJson()));
        // Runs the event loop until the provider's load task finishes, so the record is in the
        // provider before open() or the next step.
        QCoro::waitFor(home().loadHomeScreenDetails());
    }
    // The dashboard shown in its window; nullptr when the window is not exposed.
    Dashboard* open(const QSize& windowSize = {1400, 900}, int sideMenu = 220)
    {
        // The left margin makes the dashboard narrower than the window by sideMenu. A QWidget
        // keeps only its first layout, so open() is meant to be called once per run.
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(sideMenu, 0, 0, 0);
        // addWidget reparents the dashboard to the window, so the window owns it and deletes it.
        dashboard = new Dashboard;
        layout->addWidget(dashboard);
        window.resize(windowSize);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? dashboard : nullptr;
    }
    // Needs open() first, since it reads dashboard. It polls for up to 5000 ms and returns nullptr
    // if no column was built in that time, which the tests reject with QVERIFY.
    DashboardContent* content()
    {
        if (!QTest::qWaitFor([this] { return dashboard->content() != nullptr; }, 5000))
            return nullptr;
        return dashboard->content();
    }
    // The web-service requests, leaving out the pictures the page fetches.
    QList<FakeService::Request> apiRequests() const
    {
        // Keeps the order in which the service saw the requests, so paths() can check the order of
        // several calls.
        QList<FakeService::Request> list;
        for (const auto& request : app.service.requests())
            if (request.path.startsWith(QLatin1String("/api/")))
                list << request;
        return list;
    }
    // Only the paths of the API requests, so a whole sequence can be compared with one
    // QTRY_COMPARE.
    QStringList paths() const
    {
        QStringList list;
        for (const auto& request : apiRequests())
            list << request.path;
        return list;
    }

    // Members are destroyed in reverse order, so window, and with it the dashboard, goes before
    // app. The page's widgets are gone before the registry and its providers.
    PageTestApp app;
    QWidget window;
    Dashboard* dashboard = nullptr;
};

// Lets queued layouts settle.
void settle(QWidget& window)
{
    // Delivers the resizes and layout requests already posted, forces the window's layout, and
    // then delivers the events that activation posts. Child geometry is final before any size is
    // read.
    QCoreApplication::processEvents();
    window.layout()->activate();
    QCoreApplication::processEvents();
}

} // namespace

// Each slot builds its own DashRun, so no session reply or widget is carried from one test into
// the next.
class TestDashboard : public QObject {
    Q_OBJECT
private slots:
    void widthRules_data()
    {
        // The rows come in pairs, one on each side of a boundary: 1250/1249 decides fractional
        // blocks, 801/800 switches the side margin from 40 to 10, and 600/599 switches the gaps
        // above the carousel.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("gaps");
        QTest::addColumn<bool>("fractional");
        QTest::newRow("1250: fractional blocks") << 1250 << 40 << true << true;
        QTest::newRow("1249: full-width blocks") << 1249 << 40 << true << false;
        QTest::newRow("801: margin 40") << 801 << 40 << true << false;
        QTest::newRow("800: margin 10") << 800 << 10 << true << false;
        QTest::newRow("600: gaps") << 600 << 10 << true << false;
        QTest::newRow("599: no gaps") << 599 << 10 << false << false;
    }
    void widthRules()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(bool, gaps);
        QFETCH(bool, fractional);
        const int height = 800;
        DashRun run;
        run.load(record());
        // The 220 side menu is used only for fractional rows. At 1250 the pane is 1030 wide, but
        // the tiles are expected at int(1250 / 2.5) = 500 and the card at 1250 / 3 = 416, both
        // worked from the window.
        QVERIFY(run.open({width, height}, width >= 1250 ? 220 : 0));
        DashboardContent* content = run.content();
        QVERIFY(content);
        settle(run.window);

        QCOMPARE(content->layout()->contentsMargins().left(), margin);
        QCOMPARE(content->layout()->contentsMargins().right(), margin);
        // The two gaps above the carousel: 3 % and 2.2 % of H, or none.
        QCOMPARE(content->carouselBox()->y(), gaps ? qRound(height * 0.03) + qRound(height * 0.022) : 0);
        QCOMPARE(content->carouselBox()->height(), qRound(height * 0.35));
        // 80 % of the window width, but never wider than its box: at 1250 this is 1000 inside the
        // narrower pane.
        QCOMPARE(content->carousel()->width(), qMin(qRound(width * 0.8), content->carouselBox()->width()));

        QWidget* tiles = content->drillTiles();
        QWidget* card = content->notificationCard();
        // The row holding both blocks. Its width is what the full-width rows must match.
        const int row = tiles->parentWidget()->width();
        if (fractional) {
            QCOMPARE(tiles->width(), int(width / 2.5));
            QCOMPARE(card->width(), width / 3);
            QCOMPARE(tiles->y(), card->y()); // side by side, the free space between them
            // The card ends on the row's last pixel, so any free space lies between the tiles and
            // the card.
            QCOMPARE(card->geometry().right(), row - 1);
        } else {
            QCOMPARE(tiles->width(), row);
            QCOMPARE(card->width(), row);
            // Below 1250 the blocks stack, and the card starts below the tiles' last pixel.
            QVERIFY(card->y() > tiles->geometry().bottom());
        }

        // A resize across the boundaries follows the window without building the column again.
        const int builds = run.dashboard->buildCount();
        // Moves the window to the other side of the 1250 boundary. The 1250 row goes to 1249 and
        // every other row goes to 1250. The side menu margin set by open() stays as it was.
        run.window.resize(width >= 1250 ? 1249 : 1250, height);
        settle(run.window);
        // The layout values must be the ones worked from the new window size. The unchanged build
        // count shows they were applied to the existing widgets.
        QCOMPARE(content->metrics(), DashboardMetrics::forWindow(run.window.size()));
        QCOMPARE(run.dashboard->buildCount(), builds);
    }

    void spinnerWhileLoading()
    {
        DashRun run;
        // Opened before loading starts, so the dashboard is on screen while the provider is still
        // waiting.
        Dashboard* page = run.open();
        QVERIFY(page);
        HttpResponse slow = FakeService::jsonAfter(QJsonDocument(record()).toJson(), 300);
        run.app.service.setResponse(QStringLiteral("/api/index"), slow);
        // Started but not awaited, so the spinner can be seen while the delayed reply is pending.
        QCoro::Task<> loading = run.home().loadHomeScreenDetails();
        QTRY_VERIFY(page->showsSpinner());
        QVERIFY(page->spinner()->isVisible());
        // Finishing the task must hide the spinner and build the column from the record, which has
        // two lectures.
        QCoro::waitFor(std::move(loading));
        QTRY_VERIFY(!page->showsSpinner());
        QCOMPARE(page->content()->lectureRows().size(), 2);
    }

    void blocksFollowTheRecord_data()
    {
        // Each row gives the expected blocks for one reply shape. Rows called missing pass an
        // undefined value for their key.
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("lectureRows");
        QTest::addColumn<bool>("courses");
        QTest::addColumn<int>("notificationRows");
        QTest::addColumn<int>("slides");
        QTest::addColumn<int>("drillLength");
        const QJsonValue gone = QJsonValue(QJsonValue::Undefined);
        QTest::newRow("full, no purchases") << record() << 2 << true << 2 << 2 << 2;
        // Any purchase hides the course offers and raises the drill length from 2 to 6.
        QTest::newRow("purchases hide the offers")
            << with(record(), QStringLiteral("purchase"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}})
            << 2 << false << 2 << 2 << 6;
        QTest::newRow("missing purchase: no purchases")
            << with(record(), QStringLiteral("purchase"), gone) << 2 << true << 2 << 2 << 2;
        QTest::newRow("empty lectures")
            << with(record(), QStringLiteral("lectures"), QJsonArray{}) << 0 << true << 2 << 2 << 2;
        QTest::newRow("missing lectures")
            << with(record(), QStringLiteral("lectures"), gone) << 0 << true << 2 << 2 << 2;
        QTest::newRow("missing courses")
            << with(record(), QStringLiteral("courses"), gone) << 2 << false << 2 << 2 << 2;
        QTest::newRow("empty notifications")
            << with(record(), QStringLiteral("notifications"), QJsonArray{}) << 2 << true << 0 << 2 << 2;
        // An empty record gives no lecture rows, no offers, no notification rows and no slides.
        // With no purchase list the drill length is still 2.
        QTest::newRow("nothing at all") << QJsonObject{} << 0 << false << 0 << 0 << 2;
    }
    void blocksFollowTheRecord()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, lectureRows);
        QFETCH(bool, courses);
        QFETCH(int, notificationRows);
        QFETCH(int, slides);
        QFETCH(int, drillLength);
        DashRun run;
        run.load(reply);
        QVERIFY(run.open());
        DashboardContent* content = run.content();
        QVERIFY(content);
        QCOMPARE(content->lectureRows().size(), lectureRows);
        // The lectures' view-more button is expected exactly when there is at least one lecture
        // row.
        QCOMPARE(content->lecturesViewMore() != nullptr, lectureRows > 0);
        QCOMPARE(content->coursesViewMore() != nullptr, courses);
        // One card per course in the reply when offers are shown, so two for record().
        QCOMPARE(content->courseCards().size(),
                 courses ? reply.value(QStringLiteral("courses")).toArray().size() : 0);
        QCOMPARE(content->notificationCard()->rows().size(), notificationRows);
        // The view-all link stays visible even when there are no notification rows.
        QVERIFY(content->notificationCard()->viewAllLink()->isVisible());
        QCOMPARE(content->carousel()->count(), slides);
        QCOMPARE(content->drillTiles()->drillLength(), drillLength);
        // Renders the whole window, so each reply shape also goes through painting.
        QVERIFY(!run.window.grab().isNull());
    }

    void rowsShowTheirTexts()
    {
        DashRun run;
        // A start time with a fraction after its seconds, as some replies write it.
        run.load(with(record(), QStringLiteral("lectures"),
                      QJsonArray{lecture(101), lecture(102, QStringLiteral("09:05:00.000"))}));
        QVERIFY(run.open());
        DashboardContent* content = run.content();
        QVERIFY(content);
        const QList<DashboardNotificationRow*> rows = content->notificationCard()->rows();
        QCOMPARE(rows.at(0)->message(), QStringLiteral("Mock 4 is out"));
        // The time 09:00Z is expected as 02:30 PM, five and a half hours later.
        QCOMPARE(rows.at(0)->date(), QStringLiteral("Mar 05, 2024 02:30 PM"));
        QCOMPARE(rows.at(1)->message(), QString()); // no message: empty, the date still shows
        QCOMPARE(rows.at(1)->date(), QStringLiteral("Mar 05, 2024 02:30 PM"));

        QCOMPARE(content->lectureRows().at(0)->title(), QStringLiteral("Percentages: live class 101"));
        // As on every lecture row: "-" without blanks, and what follows the seconds is not read.
        QCOMPARE(content->lectureRows().at(0)->when(), QStringLiteral("Dec 1, 2026-6:30 PM"));
        QCOMPARE(content->lectureRows().at(1)->when(), QStringLiteral("Dec 1, 2026-9:05 AM"));

        CourseCard* card = content->courseCards().at(0);
        QCOMPARE(card->courseName(), QStringLiteral("Banking Complete Pack"));
        // The price text is built from full_price.
        QCOMPARE(card->priceText(), QStringLiteral("Rs. 4999"));
        // The picture URL is the session's media base, a slash, and the course's image path.
        QCOMPARE(card->picture()->url().toString(),
                 session().mediaBaseUrl + QStringLiteral("/courses/course1.png"));
        // The rich text is made once the card is painted, in the two lines kept for it.
        const int height = card->height();
        QVERIFY(!card->grab().isNull());
        QTRY_VERIFY(card->subtitle());
        QCOMPARE(card->subtitle()->maxLines(), std::optional<int>(2));
        QVERIFY(card->subtitle()->isVisible());
        // The card keeps the same height once the rich text exists, so the two lines were already
        // reserved before painting.
        QCOMPARE(card->height(), height);
        CourseCard* bare = content->courseCards().at(1);
        QVERIFY(!bare->hasSubtitle());
        // With no subtitle key, ensureSubtitle() makes nothing and returns a false value.
        QVERIFY(!bare->ensureSubtitle()); // no subtitle, no rich text

        const auto* slide = qobject_cast<RemoteImage*>(content->carousel()->slide(0));
        QVERIFY(slide);
        QCOMPARE(slide->url().toString(), session().mediaBaseUrl + QStringLiteral("/banners/b1.png"));
        QCOMPARE(slide->fit(), RemoteImage::Fit::Cover);
        QCOMPARE(slide->cornerRadius(), 7.0);
        // The slide's content is 30 % of the default 900 window height, 270, inside a box that is
        // 35 % high.
        QCOMPARE(slide->contentsRect().height(), qRound(900 * 0.3));
    }

    void drillTiles_data()
    {
        // Both drills follow the same rule: any purchase gives a length of 6, and no purchase
        // gives 2.
        QTest::addColumn<bool>("vocabulary");
        QTest::addColumn<bool>("purchases");
        QTest::addColumn<int>("length");
        QTest::newRow("speed math, purchases") << false << true << 6;
        QTest::newRow("speed math, none") << false << false << 2;
        QTest::newRow("vocabulary, purchases") << true << true << 6;
        QTest::newRow("vocabulary, none") << true << false << 2;
    }
    void drillTiles()
    {
        QFETCH(bool, vocabulary);
        QFETCH(bool, purchases);
        QFETCH(int, length);
        DashRun run;
        // The stored score 3 and total 5, under keys of the drill being clicked, are what the
        // click writes to the log.
        run.app.preferences.setValue(
            vocabulary ? QStringLiteral("vocabulary_score") : QStringLiteral("speed_score"), 3);
        run.app.preferences.setValue(
            vocabulary ? QStringLiteral("vocabulary_total") : QStringLiteral("speed_total"), 5);
        run.load(with(record(), QStringLiteral("purchase"),
                      purchases ? QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}} : QJsonArray{}));
        // A finished run: the score loader opens the result page with the length it was given.
        const QString endpoint =
            vocabulary ? QStringLiteral("/api/vocabulary-score") : QStringLiteral("/api/speedmath-score");
        run.app.service.setResponse(
            endpoint,
            HttpResponse::json(
                R"({"status": "success", "score": [{"attempted_questions": 9, "correct_answers": 4}]})"));
        QVERIFY(run.open());
        QVERIFY(run.content());
        DashboardDrillTiles* tiles = run.content()->drillTiles();
        // Captures only what the click logs, and the requests are cleared so that paths() then
        // holds only the score call.
        LogCapture log;
        run.app.service.clearRequests();
        QTest::mouseClick(vocabulary ? tiles->vocabularyTile() : tiles->speedMathTile(), Qt::LeftButton);

        if (vocabulary) {
            QVERIFY(log.contains(QStringLiteral("vocabulary_score: 3")));
            QVERIFY(log.contains(QStringLiteral("Total: 5")));
            QVERIFY(log.contains(QStringLiteral("TestCount: ") + QString::number(length)));
        } else {
            QVERIFY(log.contains(QStringLiteral("speed_score: 3")));
        }
        // The result page opens after the score reply, so its opening is waited for.
        QTRY_COMPARE(run.app.openedPages.size(), 1);
        QCOMPARE(run.paths(), QStringList{endpoint});
        QCOMPARE(run.apiRequests().at(0).field(QStringLiteral("student_id")), QStringLiteral("42"));
        const Navigator::Request result = run.app.openedPages.at(0);
        // The result page receives the drill length as its total, with the drill's name as its
        // title.
        QCOMPARE(result.args.value(QStringLiteral("total")).toInt(), length);
        QCOMPARE(result.args.value(QStringLiteral("title")).toString(),
                 vocabulary ? QStringLiteral("Vocabulary") : QStringLiteral("Speed Math"));
    }

    // With nothing stored the score and total print as 0. record() has no purchases, so the count
    // is 2.
    void drillTileWithoutStoredScorePrintsZero()
    {
        DashRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        LogCapture log;
        QTest::mouseClick(run.content()->drillTiles()->vocabularyTile(), Qt::LeftButton);
        QVERIFY(log.contains(QStringLiteral("vocabulary_score: 0")));
        QVERIFY(log.contains(QStringLiteral("Total: 0")));
        QVERIFY(log.contains(QStringLiteral("TestCount: 2")));
    }

    void join_data()
    {
        // Of the four access values, only 1 lets the join request go out. The others show the
        // device message.
        QTest::addColumn<QJsonValue>("access");
        QTest::addColumn<bool>("sent");
        QTest::newRow("access 1") << QJsonValue(1) << true;
        QTest::newRow("access 0") << QJsonValue(0) << false;
        QTest::newRow("access 2") << QJsonValue(2) << false;
        QTest::newRow("access missing") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void join()
    {
        QFETCH(QJsonValue, access);
        QFETCH(bool, sent);
        DashRun run;
        session().apiToken = QStringLiteral("tok");
        run.load(with(record(), QStringLiteral("access"), access));
        QVERIFY(run.open());
        QVERIFY(run.content());
        QSignalSpy shown(&run.app.messenger, &Messenger::shown);
        run.app.service.clearRequests();
        // Clicks the second row, so lecture_id "102" shows that the clicked row's own id is sent.
        QTest::mouseClick(run.content()->lectureRows().at(1)->joinButton(), Qt::LeftButton);
        if (sent) {
            QTRY_COMPARE(run.paths(), QStringList{QStringLiteral("/api/join_lecture")});
            QCOMPARE(run.apiRequests().at(0).field(QStringLiteral("lecture_id")), QStringLiteral("102"));
            // The message comes only after the reply, so it is waited for.
            QTRY_COMPARE(shown.size(), 1); // the service's refusal ("data"), from the join itself
            QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("later"));
        } else {
            // The refusal is shown during the click itself, so it is read at once without waiting.
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.at(0).at(0).toString(),
                     QStringLiteral("You are not allowed to join lecture from this device. "
                                    "Please contact your administrator. "));
            QTest::qWait(50); // nothing may be on its way
            QVERIFY(run.apiRequests().isEmpty());
        }
    }

    void viewDetailsCopiesEveryField()
    {
        DashRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        QTest::mouseClick(run.content()->courseCards().at(0)->viewDetailsButton(), Qt::LeftButton);
        QCOMPARE(run.app.openedPages.size(), 1);
        const Navigator::Request request = run.app.openedPages.at(0);
        QCOMPARE(request.page, QStringLiteral("CoursesListDetails"));
        QCOMPARE(request.args.value(QStringLiteral("title")).toString(),
                 QStringLiteral("Banking Complete Pack"));
        const QVariant course = request.args.value(QStringLiteral("course"));
        // The argument must hold a courses::CoursesListModel, which is then written back to JSON
        // for the comparison.
        QVERIFY(course.canConvert<courses::CoursesListModel>());
        // Key by key, all nineteen: the copy written out is the offer as the service sent it.
        const QJsonObject copy =
            QJsonDocument::fromJson(course.value<courses::CoursesListModel>().toJson()).object();
        QCOMPARE(copy.size(), 19);
        QCOMPARE(copy, fullCourse);
    }

    // The dashboard offer lists its keys in another order; each value must still land in its own field.
    void offerCopyKeepsEveryField()
    {
        // The same offer goes through shell::Courses and CourseOffer::toCourse, with no page
        // between them. A value landing under the wrong key changes the comparison.
        const auto offer = shell::Courses::fromJson(fullCourse);
        const courses::CoursesListModel copy = CourseOffer::toCourse(offer);
        QCOMPARE(QJsonDocument::fromJson(copy.toJson()).object(), fullCourse);
    }

    void viewMoreButtons()
    {
        DashRun run;
        run.load(record());
        QVERIFY(run.open());
        DashboardContent* content = run.content();
        QVERIFY(content);
        auto& menu = run.app.registry.get<MenueProveder>();

        run.app.service.clearRequests();
        // Switches the menu to Learn, which asks for the subjects and then the live lectures, in
        // that order.
        QTest::mouseClick(content->lecturesViewMore(), Qt::LeftButton);
        QCOMPARE(menu.screenName(), QStringLiteral("Learn"));
        QTRY_COMPARE(run.paths(), QStringList({QStringLiteral("/api/get-subjects"),
                                               QStringLiteral("/api/live_lectures")}));

        run.app.service.clearRequests();
        QTest::mouseClick(content->coursesViewMore(), Qt::LeftButton);
        QCOMPARE(menu.screenName(), QStringLiteral("CourseList"));
        // The courses list is fetched with the category from the session, 3.
        QTRY_COMPARE(run.paths(), QStringList{QStringLiteral("/api/get-courses")});
        QCOMPARE(run.apiRequests().at(0).field(QStringLiteral("category_id")), QStringLiteral("3"));

        // A banner tap does nothing.
        run.app.service.clearRequests();
        QTest::mouseClick(content->carousel(), Qt::LeftButton);
        QVERIFY(run.app.openedPages.isEmpty());
        QVERIFY(run.apiRequests().isEmpty());

        // No page has been opened before this click, so the view-all link must add exactly one,
        // NewCheck.
        QTest::mouseClick(content->notificationCard()->viewAllLink(), Qt::LeftButton);
        QCOMPARE(run.app.openedPages.size(), 1);
        QCOMPARE(run.app.openedPages.last().page, QStringLiteral("NewCheck"));
    }

    void newRecordRebuildsOnce()
    {
        DashRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        QCOMPARE(run.content()->lectureRows().size(), 2);
        const int builds = run.dashboard->buildCount();
        // Three lectures in the new record, so the new column can be told apart from the first one
        // by its row count.
        run.load(with(record(), QStringLiteral("lectures"), QJsonArray{lecture(1), lecture(2), lecture(3)}));
        QTRY_COMPARE(run.dashboard->content()->lectureRows().size(), 3);
        QCOMPARE(run.dashboard->buildCount(), builds + 1);
        // The carousel moving on touches no widget of the column.
        Carousel* carousel = run.content()->carousel();
        // Moving to the next slide and waiting for its animation to end must leave the build count
        // where the new record put it.
        carousel->next();
        QTRY_VERIFY(!carousel->isAnimating());
        QCOMPARE(run.dashboard->buildCount(), builds + 1);
    }
};

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
