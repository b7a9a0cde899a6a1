/*
 * Drives the desktop side menu through a signed-in test client and checks what each tap does: the
 * pane-state log lines and requests it sends, the holder's screen name and test type, which rows
 * are highlighted, whether the test sub-menu shows, and which pages open. MenuRun builds the
 * client, registers the holders the menu calls, fills the session and puts a MenueScreen on the
 * top page. tap clicks a visible row, and settle runs one event-loop turn so the menu can follow
 * the holder. trace and summary reduce the captured log and the fake service's received requests
 * to the short strings the data table names.
 */
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "courses/blog_list_provider.h"
#include "courses/order_list_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/test_series_proveder.h"
#include "lectures/lecture_proveder.h"
#include "shell/desktop/menue_screen.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/pages/menue_row.h"

#include <QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Every row label in the order the menu lists them. highlighted() walks this list, so its output
// keeps this order, and the table's highlight column is written in it.
const QStringList allLabels{
    QStringLiteral("Home"),      QStringLiteral("Test"),       QStringLiteral("Area Test"),
    QStringLiteral("Sectional"), QStringLiteral("Mini Mock"),  QStringLiteral("Full Mock"),
    QStringLiteral("Learn"),     QStringLiteral("Analysis"),   QStringLiteral("Blogs"),
    QStringLiteral("Support"),   QStringLiteral("My Courses"), QStringLiteral("Log Out")};
// The four rows shown only while the test sub-menu is open. A fully open sub-menu makes
// visibleSubMenu() return exactly this list, and a closed one makes it return an empty list.
const QStringList subMenu{QStringLiteral("Area Test"), QStringLiteral("Sectional"),
                          QStringLiteral("Mini Mock"), QStringLiteral("Full Mock")};

// A signed-in desktop client with the holders the menu calls, and the menu on a page of the stack.
struct MenuRun {
    // The order matters: the holders are registered and the session is filled before MenueScreen
    // is built.
    MenuRun()
    {
        app.registry.add<HomeScreenProvider>();
        app.registry.add<MenueProveder>();
        app.registry.add<BlogListProvider>();
        app.registry.add<LectureProveder>();
        app.registry.add<TestSeriesProveder>();
        app.registry.add<AllTestListProveder>();
        app.registry.add<OrderListProvider>();
        // A Windows device type with a nonzero id and a token makes a signed-in desktop session.
        // The My Courses tap later sends this id, 7, as its id field.
        session().deviceType = QStringLiteral("Windows");
        session().customersId = session().studentId = 7;
        session().apiToken = QStringLiteral("token-7");
        session().userEmail = QStringLiteral("asha@example.com");
        // A blank page goes in first, so the menu's page is the second page of the stack.
        app.navigator.push(new Page);
        page = new Page;
        // The menu sits at the left with a stretch taking the rest, so the menu's width comes from
        // the menu itself. gapsFollowTheWindow checks that this width equals columnWidth.
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        menuScreen = new MenueScreen(page);
        layout->addWidget(menuScreen);
        layout->addStretch(1);
        app.navigator.push(page);
        // 1400×900 is also the "wide" size in gapsFollowTheWindow.
        app.navigator.resize(1400, 900);
        app.navigator.show();
    }
    MenueProveder& menu() { return app.registry.get<MenueProveder>(); }
    // Returns false without clicking when the row is missing or hidden, for example a sub-menu row
    // while the sub-menu is closed. Callers can therefore QVERIFY that the tap really happened.
    bool tap(const QString& label)
    {
        MenueRow* row = menuScreen ? menuScreen->row(label) : nullptr;
        if (!row || !row->isVisible())
            return false;
        // The click lands 5 px inside the row's right edge at half its height, for example
        // (width−5, 18) on a 36 px row, not at the row's centre.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
        return true;
    }
    // Lets the menu follow the holder, as it does on the next event-loop turn.
    void settle() { QCoreApplication::processEvents(); }
    // Collects the labels of rows that are both visible and highlighted. A hidden sub-menu row is
    // left out even if it reports itself highlighted.
    QStringList highlighted() const
    {
        QStringList labels;
        for (const QString& label : allLabels)
            if (MenueRow* row = menuScreen->row(label); row && row->isVisible() && row->isHighlighted())
                labels << label;
        return labels;
    }
    // row() is dereferenced without a check, so every sub-menu label must have a row.
    QStringList visibleSubMenu() const
    {
        QStringList labels;
        for (const QString& label : subMenu)
            if (menuScreen->row(label)->isVisible())
                labels << label;
        return labels;
    }

    PageTestApp app;
    // These are QPointers, so they read null once the widget is deleted. The log-out test waits on
    // page becoming null.
    QPointer<Page> page;
    QPointer<MenueScreen> menuScreen;
};

// What a tap did, in order: the pane-state lines and the endpoint of each request as it was sent.
QStringList trace(const LogCapture& log, const QString& apiBase)
{
    QStringList steps;
    const QStringList& lines = log.lines();
    // Lines starting with "CatelougeBool:" or "testType:" are kept as they are. A "requestBody: "
    // line counts only when the line before it starts with apiBase, and that earlier line is kept
    // with the base cut off, so base + "/blogs/" becomes "/blogs/". The i > 0 check keeps index −1
    // from being read.
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.startsWith(QLatin1String("CatelougeBool:")) || line.startsWith(QLatin1String("testType:")))
            steps << line;
        else if (line.startsWith(QLatin1String("requestBody: ")) && i > 0 &&
                 lines.at(i - 1).startsWith(apiBase))
            steps << lines.at(i - 1).mid(apiBase.size());
    }
    return steps;
}

// Counts every "requestBody: " line, whatever comes before it. This gives the number of requests
// sent while the log was capturing, and taps() waits until the fake service has received that
// many.
int sentRequests(const LogCapture& log)
{
    int count = 0;
    for (const QString& line : log.lines())
        count += line.startsWith(QLatin1String("requestBody: ")) ? 1 : 0;
    return count;
}

// A received request as the table names it: its endpoint and the field that tells the loads apart.
QString summary(const FakeService::Request& request)
{
    // Cuts the first four characters, so "/api/mock-test-series" becomes "/mock-test-series".
    QString text = request.path.mid(4); // without "/api"
    // Only the fields that are present are appended, in this fixed order, for example "
    // series_type=1" or " page=1". A request with none of them, such as "/get-subjects", stays
    // bare.
    for (const char* key : {"series_type", "id", "page"})
        if (request.fieldNames().contains(QLatin1String(key)))
            text += QStringLiteral(" %1=%2").arg(QLatin1String(key), request.field(QLatin1String(key)));
    return text;
}

} // namespace

class TestSideMenu : public QObject {
    Q_OBJECT
private slots:
    // One row per tap. "steps" is the expected trace in order, and "received" holds the requests
    // the service gets, compared sorted. "screen" and "testType" are the holder's state right
    // after the click. "shownSubMenu" and "highlight" describe the menu after one more event-loop
    // turn.
    void taps_data()
    {
        QTest::addColumn<QStringList>("before"); // taps before the one under test; "<play>" starts a lecture
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("received");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("testType");
        QTest::addColumn<QStringList>("shownSubMenu");
        QTest::addColumn<QStringList>("highlight");

        const QStringList none;
        // Blogs is tapped first, so Home is a real change of pane. The Home tap only logs the flag
        // line and sends nothing.
        QTest::newRow("Home") << QStringList{QStringLiteral("Blogs")} << "Home"
                              << QStringList{QStringLiteral("CatelougeBool:  false")} << none << "Home"
                              << "Area Test" << none << QStringList{QStringLiteral("Home")};
        // From a fresh menu, the first Test tap logs the flag false, loads the series with
        // series_type=1, then logs the flag true. Both Test and Area Test end up highlighted.
        QTest::newRow("first Test opens the sub-menu")
            << none << "Test"
            << QStringList{QStringLiteral("CatelougeBool:  false"), QStringLiteral("/mock-test-series"),
                           QStringLiteral("CatelougeBool:  true")}
            << QStringList{QStringLiteral("/mock-test-series series_type=1")} << "Test"
            << "Area Test" << subMenu << QStringList{QStringLiteral("Test"), QStringLiteral("Area Test")};
        // The flag runs from true to false, so the sub-menu closes, but the series is still
        // requested. The test type stays Area Test although only Test is highlighted.
        QTest::newRow("second Test closes it and loads again")
            << QStringList{QStringLiteral("Test")} << "Test"
            << QStringList{QStringLiteral("CatelougeBool:  true"), QStringLiteral("/mock-test-series"),
                           QStringLiteral("CatelougeBool:  false")}
            << QStringList{QStringLiteral("/mock-test-series series_type=1")} << "Test"
            << "Area Test" << none << QStringList{QStringLiteral("Test")};
        // Sub-menu taps keep the screen at Test. Sectional asks for series_type=2, so that field
        // is what tells the series loads apart.
        QTest::newRow("Sectional") << QStringList{QStringLiteral("Test")} << "Sectional"
                                   << QStringList{QStringLiteral("testType: Sectional"),
                                                  QStringLiteral("/mock-test-series")}
                                   << QStringList{QStringLiteral("/mock-test-series series_type=2")} << "Test"
                                   << "Sectional" << subMenu
                                   << QStringList{QStringLiteral("Test"), QStringLiteral("Sectional")};
        // Mini Mock and Full Mock each log two test types, ending on all_test_screen, and load the
        // test list with id 3 and id 4. Only Test stays highlighted.
        QTest::newRow("Mini Mock") << QStringList{QStringLiteral("Test")} << "Mini Mock"
                                   << QStringList{QStringLiteral("testType: Mini Mock"),
                                                  QStringLiteral("testType: all_test_screen"),
                                                  QStringLiteral("/mock-test-list")}
                                   << QStringList{QStringLiteral("/mock-test-list id=3")} << "Test"
                                   << "all_test_screen" << subMenu << QStringList{QStringLiteral("Test")};
        QTest::newRow("Full Mock") << QStringList{QStringLiteral("Test")} << "Full Mock"
                                   << QStringList{QStringLiteral("testType: Full Mock"),
                                                  QStringLiteral("testType: all_test_screen"),
                                                  QStringLiteral("/mock-test-list")}
                                   << QStringList{QStringLiteral("/mock-test-list id=4")} << "Test"
                                   << "all_test_screen" << subMenu << QStringList{QStringLiteral("Test")};
        // After Full Mock, Test then Test reopens the sub-menu, but the test type stays
        // all_test_screen, so no sub-menu row is highlighted.
        QTest::newRow("Test after Full Mock keeps the test list")
            << QStringList{QStringLiteral("Test"), QStringLiteral("Full Mock"), QStringLiteral("Test")}
            << "Test"
            << QStringList{QStringLiteral("CatelougeBool:  false"), QStringLiteral("/mock-test-series"),
                           QStringLiteral("CatelougeBool:  true")}
            << QStringList{QStringLiteral("/mock-test-series series_type=1")} << "Test"
            << "all_test_screen" << subMenu << QStringList{QStringLiteral("Test")};
        // Area Test sets the test type back to Area Test and asks for series_type=1 again.
        QTest::newRow("Area Test brings the series back")
            << QStringList{QStringLiteral("Test"), QStringLiteral("Full Mock")} << "Area Test"
            << QStringList{QStringLiteral("testType: Area Test"), QStringLiteral("/mock-test-series")}
            << QStringList{QStringLiteral("/mock-test-series series_type=1")} << "Test"
            << "Area Test" << subMenu << QStringList{QStringLiteral("Test"), QStringLiteral("Area Test")};
        // Learn sends two loads. Because "received" is compared sorted, only which loads arrive
        // matters, not their order.
        QTest::newRow("Learn loads both lists")
            << none << "Learn"
            << QStringList{QStringLiteral("CatelougeBool:  false"), QStringLiteral("/get-subjects"),
                           QStringLiteral("/live_lectures")}
            << QStringList{QStringLiteral("/get-subjects"), QStringLiteral("/live_lectures")} << "Learn"
            << "Area Test" << none << QStringList{QStringLiteral("Learn")};
        // "<play>" sets the holder's video type to play_video. The Learn tap that follows only
        // logs the test type and sends nothing, and taps() then checks that the video type is
        // empty.
        QTest::newRow("Learn while playing only leaves the player")
            << QStringList{QStringLiteral("Learn"), QStringLiteral("<play>")} << "Learn"
            << QStringList{QStringLiteral("testType: Area Test")} << none << "Learn"
            << "Area Test" << none << QStringList{QStringLiteral("Learn")};
        // Here the /blog_category line comes before the flag line, which shows that trace keeps
        // log order. The posts load asks for page 1.
        QTest::newRow("Blogs") << none << "Blogs"
                               << QStringList{QStringLiteral("/blog_category"),
                                              QStringLiteral("CatelougeBool:  false"),
                                              QStringLiteral("/blogs/")}
                               << QStringList{QStringLiteral("/blog_category"),
                                              QStringLiteral("/blogs/ page=1")}
                               << "Blog"
                               << "Area Test" << none << QStringList{QStringLiteral("Blogs")};
        // Sends the session's id 7 in the "id" field. The screen name becomes "My Course".
        QTest::newRow("My Courses") << QStringList{QStringLiteral("Test")} << "My Courses"
                                    << QStringList{QStringLiteral("CatelougeBool:  false"),
                                                   QStringLiteral("/my-orders")}
                                    << QStringList{QStringLiteral("/my-orders id=7")} << "My Course"
                                    << "Area Test" << none << QStringList{QStringLiteral("My Courses")};
        // Support sets the screen to "support", yet no row ends up highlighted.
        QTest::newRow("Support is never highlighted")
            << none << "Support" << QStringList{QStringLiteral("CatelougeBool:  false")} << none << "support"
            << "Area Test" << none << none;
        // Analysis leaves the log, the requests and the holder state exactly as Sectional left
        // them. Its only effect is opening AnalyzeScreen, which is checked at the end of taps().
        QTest::newRow("Analysis changes nothing")
            << QStringList{QStringLiteral("Test"), QStringLiteral("Sectional")} << "Analysis" << none << none
            << "Test"
            << "Sectional" << subMenu << QStringList{QStringLiteral("Test"), QStringLiteral("Sectional")};
    }
    void taps()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, tapped);
        MenuRun run;
        LogCapture log;
        // Replays the set-up taps with one event-loop turn after each, so the menu has followed
        // the holder before the next tap. A tap on a missing or hidden row fails with the label as
        // the message.
        for (const QString& step : before) {
            if (step == QLatin1String("<play>"))
                run.menu().videoTypeData(QStringLiteral("play_video"));
            else
                QVERIFY2(run.tap(step), qPrintable(step));
            run.settle();
        }
        // The loads of the set-up taps land first, so only the tap under test is counted below.
        QTRY_COMPARE(run.app.service.requests().size(), sentRequests(log));
        run.app.service.clearRequests();
        log.clear();
        // The pages opened so far. Only the Analysis row may add one.
        const int opened = run.app.openedPages.size();

        QVERIFY(run.tap(tapped));
        // trace reads the log straight after the click, with no settle, so the steps are only what
        // the click itself logged.
        QTEST(trace(log, session().apiBaseUrl), "steps");
        QTEST(run.menu().screenName(), "screen");
        QTEST(run.menu().testType(), "testType");
        // After any tap the video type is empty, so the "<play>" row shows that Learn clears it.
        QCOMPARE(run.menu().videoType(), QString());

        run.settle();
        QTEST(run.visibleSubMenu(), "shownSubMenu");
        QTEST(run.highlighted(), "highlight");
        QFETCH(QStringList, received);
        // QTRY waits, because the loads may land after the click has returned.
        QTRY_COMPARE(run.app.service.requests().size(), received.size());
        QStringList got;
        for (const FakeService::Request& request : run.app.service.requests())
            got << summary(request);
        // Sorting both lists compares them as multisets, so duplicates still count.
        got.sort();
        received.sort();
        QCOMPARE(got, received);
        const QList<Navigator::Request>& requests = run.app.openedPages;
        if (tapped == QLatin1String("Analysis")) {
            QCOMPARE(requests.size(), opened + 1);
            QCOMPARE(requests.last().page, QStringLiteral("AnalyzeScreen"));
        } else {
            QCOMPARE(requests.size(), opened);
        }
    }

    // Other callers (the dashboard, the drills) switch the pane too; the menu follows the holder.
    // A dashboard whose last load failed loads again when "Home" is tapped; a good one does not.
    void homeRetriesAFailedDashboardLoad()
    {
        MenuRun run;
        HomeScreenProvider& home = run.app.registry.get<HomeScreenProvider>();
        // A 502 HTML body makes the first dashboard load fail, which shows up as lastLoadFailed().
        run.app.service.setResponse(QStringLiteral("/api/index"),
                                    HttpResponse::text("<html>502</html>", 502));
        QCoro::waitFor(home.loadHomeScreenDetails());
        QVERIFY(home.lastLoadFailed());
        // The good answer is set before the tap, so the reload started by Home succeeds and fills
        // the banners.
        run.app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(R"({"banners": []})"));
        QVERIFY(run.tap(QStringLiteral("Home")));
        QTRY_VERIFY(!home.isLoading() && !home.lastLoadFailed());
        // 2 means the failed load plus one retry.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/index")).size(), 2);
        QVERIFY(home.model().banners.has_value());

        QVERIFY(run.tap(QStringLiteral("Home")));
        // After a good load a second Home tap sends nothing. The 50 ms wait gives any stray
        // request time to arrive before the count, still 2, is checked.
        QTest::qWait(50);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/index")).size(), 2);
    }

    void followsTheHolderOnTheNextTurn()
    {
        MenuRun run;
        run.menu().updateScreen(QStringLiteral("Test"));
        run.menu().updateData();
        // Right after the holder calls, before the next turn, the menu still shows its start state
        // with Home highlighted.
        QVERIFY(run.menuScreen->row(QStringLiteral("Home"))->isHighlighted());
        QTRY_COMPARE(run.highlighted(), QStringList({QStringLiteral("Test"), QStringLiteral("Area Test")}));
        QCOMPARE(run.visibleSubMenu(), subMenu);
        // CourseList matches no row, so after the next turn nothing is highlighted and the
        // sub-menu closes.
        run.menu().updateScreen(QStringLiteral("CourseList"));
        QTRY_COMPARE(run.visibleSubMenu(), QStringList());
        QCOMPARE(run.highlighted(), QStringList());
    }

    void logOutEndsTheSessionOnTheDashboard()
    {
        MenuRun run;
        // Set so the test can check that log-out removes it.
        run.app.preferences.setValue(QStringLiteral("LoginUser"), true);
        // Blogs is tapped first, so the check on a new MenueScreen shows that it does not inherit
        // the last pane.
        QVERIFY(run.tap(QStringLiteral("Blogs")));
        run.settle();
        QVERIFY(run.tap(QStringLiteral("Log Out")));

        // The token, id and email are cleared by the time the click returns. Page removal and
        // preference clearing are awaited with QTRY.
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
        QCOMPARE(session().userEmail, QString());
        QCOMPARE(run.app.openedPages.last().page, QStringLiteral("NewLoginScreen"));
        QTRY_VERIFY(run.page.isNull());
        QTRY_VERIFY(!run.app.preferences.contains(QStringLiteral("LoginUser")));
        QCOMPARE(run.menu().screenName(), QStringLiteral("Home"));

        // The next sign-in's layout starts on the dashboard, not on the last student's pane.
        MenueScreen next;
        QVERIFY(next.row(QStringLiteral("Home"))->isHighlighted());
        QVERIFY(!next.row(QStringLiteral("Blogs"))->isHighlighted());
    }

    void gapsFollowTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("wide") << QSize(1400, 900);
        QTest::newRow("small") << QSize(900, 700);
    }
    void gapsFollowTheWindow()
    {
        QFETCH(QSize, window);
        MenuRun run;
        run.app.navigator.resize(window);
        run.settle();
        MenueScreen* menu = run.menuScreen;
        QCOMPARE(menu->width(), MenueScreen::columnWidth);
        // The gaps scale with window height. At 900 px, top = 45 and gap = 27. At 700 px, top = 35
        // and gap = 21.
        const int top = qRound(window.height() * 0.05);
        const int gap = qRound(window.height() * 0.03);
        MenueRow* home = menu->row(QStringLiteral("Home"));
        QCOMPARE(home->y(), top);
        QCOMPARE(home->height(), 36);
        // Test sits one 36 px row and one gap below Home, at 45 + 36 + 27 = 108 in the wide
        // window.
        QCOMPARE(menu->row(QStringLiteral("Test"))->y(), top + 36 + gap);
        // The icon gap is 1% of the window width: 14 px at 1400 and 9 px at 900.
        QCOMPARE(home->iconGap(), qRound(window.width() * 0.01));
        QCOMPARE(home->mapTo(menu, QPoint()).x(), MenueScreen::innerMargin);

        QVERIFY(run.tap(QStringLiteral("Test")));
        run.settle();
        MenueRow* area = menu->row(QStringLiteral("Area Test"));
        // Area Test follows Test's 35 px row and one more gap: 45 + 36 + 27 + 35 + 27 = 170 wide,
        // or 148 in the small window.
        QCOMPARE(area->y(), top + 36 + gap + 35 + gap);
        // Sub-menu labels are moved right by subMenuIndent on top of the row's own side margin.
        QCOMPARE(area->labelGeometry().x(), MenueScreen::subMenuIndent + MenueRow::sideMargin);
        // Blogs is followed by the one smaller gap.
        MenueRow* blogs = menu->row(QStringLiteral("Blogs"));
        // The smaller gap is 2% of the window height: 18 px at 900 and 14 px at 700.
        QCOMPARE(menu->row(QStringLiteral("My Courses"))->y(),
                 blogs->y() + blogs->height() + qRound(window.height() * 0.02));
        // No label is clipped, also with the sub-menu open, and all keep one size.
        const int labelSize = home->labelPixelSize();
        QVERIFY(labelSize <= MenueRow::labelSize && labelSize >= MenueRow::minimumLabelSize);
        for (const QString& label : allLabels) {
            const auto texts = menu->row(label)->findChildren<QLabel*>();
            const auto text =
                std::find_if(texts.begin(), texts.end(), [&](QLabel* l) { return l->text() == label; });
            QVERIFY(text != texts.end());
            QCOMPARE(menu->row(label)->labelPixelSize(), labelSize);
            // A label at least as wide as its text's horizontal advance shows the whole text.
            QVERIFY2((*text)->width() >= (*text)->fontMetrics().horizontalAdvance(label), qPrintable(label));
        }
    }

    void scrollsWhenTheWindowIsLow()
    {
        MenuRun run;
        QVERIFY(run.tap(QStringLiteral("Test")));
        // At 420 px high the open sub-menu no longer fits, so the scroll bar gets a positive
        // maximum. At 1600 px the maximum must return to 0.
        run.app.navigator.resize(900, 420);
        run.settle();
        QTRY_VERIFY(run.menuScreen->scrollArea()->verticalScrollBar()->maximum() > 0);
        run.app.navigator.resize(900, 1600);
        QTRY_COMPARE(run.menuScreen->scrollArea()->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(TestSideMenu)
#include "tst_side_menu.moc"
