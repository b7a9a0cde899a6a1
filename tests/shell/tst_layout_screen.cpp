/*
 * Tests the desktop layout screen. They cover the pure mapping from the menu holder's screen, test
 * type and video type to a pane name, the pane table, the notification badge, the side menu's
 * width threshold, the avatar menu and profile side sheet, and when the pane host keeps or
 * rebuilds its pane page. Most tests build a LayoutRun, which registers the three providers, sets
 * the session fields and registers, after the app's own pages, a QLabel factory for every pane
 * name that counts how many pane pages are alive. A test then opens a LayoutScreen with open(),
 * drives the MenueProveder or the widgets, and reads the pane back through settledPane() once the
 * event queue has drained.
 */
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "app/app_pages.h"
#include "shell/desktop/layout_app_bar.h"
#include "shell/desktop/layout_profile_sheet.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_choice.h"
#include "shell/desktop/pane_host.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/notifications_list_provider.h"
#include "widgets/badge.h"
#include "widgets/pane_table.h"
#include "widgets/side_sheet.h"

#include <QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// LayoutRun registers a counting QLabel factory under each of these names; they are exactly the
// non-empty pane names that paneChoice_data expects PaneChoice::paneFor to return.
const QStringList paneNames{QStringLiteral("Dashboard"),
                            QStringLiteral("AllTestScreen"),
                            QStringLiteral("TestScreen"),
                            QStringLiteral("LectureVideoScreen"),
                            QStringLiteral("AllLectureScreen"),
                            QStringLiteral("AnalysesScreen"),
                            QStringLiteral("BlogScreen"),
                            QStringLiteral("PopularCouresScreen"),
                            QStringLiteral("CoursesListScreen"),
                            QStringLiteral("SpeedMathTestScreen"),
                            QStringLiteral("VocabularyTestScreen"),
                            QStringLiteral("SupportScreen")};

// Builds a JSON array of count objects with ids 0 to count-1, for example count 2 gives [{"id":
// 0},{"id": 1}] and count 0 gives "[]", so the holder's notification count after a load should
// equal count.
QByteArray notificationRows(int count)
{
    QByteArray body = "[";
    for (int i = 0; i < count; ++i)
        body += (i ? ",{\"id\": " : "{\"id\": ") + QByteArray::number(i) + "}";
    return body + "]";
}

// A signed-in desktop client whose pane table builds a labelled stand-in for every pane page and counts
// how many of them are alive at once.
struct LayoutRun {
    // The providers go into the registry before any page is opened, because open(), menu() and the
    // tests all fetch them with registry.get.
    LayoutRun()
    {
        app.registry.add<HomeScreenProvider>();
        app.registry.add<MenueProveder>();
        app.registry.add<NotificationsListProvider>();
        session().deviceType = QStringLiteral("Windows");
        // This email is what avatarMenuEntries expects to find in the ChangePasswordScreen
        // arguments.
        session().userEmail = QStringLiteral("asha@example.com");
        // The real pages are registered first, so the stand-ins take their place.
        app.registerPages<AppPages>();
        for (const QString& name : paneNames) {
            // Each factory captures its own name, so a built page's objectName and text show which
            // pane the host chose, and the args map is kept as a property for the speed math
            // check.
            app.panes.registerPane(name, [this, name](const QVariantMap& args) -> QWidget* {
                auto* pane = new QLabel(name);
                pane->setObjectName(name);
                pane->setProperty("args", args);
                // alive rises on every build and falls when the page is destroyed, whoever deletes
                // it; maxAlive keeps the peak, so a value of 1 means no two pane pages ever
                // existed at the same moment.
                maxAlive = std::max(maxAlive, ++alive);
                QObject::connect(pane, &QObject::destroyed, [this] { --alive; });
                return pane;
            });
        }
        // A plain page goes on the navigator first, and the window is sized to 1400x900 and shown
        // here, so open() only has to wait for exposure; the edit and sheet tests rely on these
        // sizes.
        app.navigator.push(new Page);
        app.navigator.resize(1400, 900);
        app.navigator.show();
    }
    MenueProveder& menu() { return app.registry.get<MenueProveder>(); }
    // The layout opened by name and shown; nullptr when none opens or its window is not exposed.
    LayoutScreen* open()
    {
        // qobject_cast gives nullptr when the opened page is not a LayoutScreen, which the
        // callers' QVERIFY(page) then reports.
        auto* page = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
        if (!page || !QTest::qWaitForWindowExposed(&app.navigator))
            return nullptr;
        return page;
    }
    // The pane page once the host has settled on the holder's state.
    QWidget* settledPane(LayoutScreen* page)
    {
        // Waiting and then processing events lets queued calls and deferred deletions run first,
        // so the pane returned belongs to the latest holder change and not to the one before it.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return page->paneHost()->pane();
    }
    void chooseFromMenu(LayoutScreen* page, QAction* action)
    {
        // Opens the avatar menu with a real click and clicks the action at the centre of its
        // geometry, waiting for the menu to appear and then to close, so the choice goes the same
        // way a user's would.
        QMenu* menu = page->appBar()->avatarMenu();
        QTest::mouseClick(page->appBar()->avatar(), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    // Owns the navigator, registry, pane table, fake service and messenger that every test reaches
    // through run.app.
    PageTestApp app;
    // Pane pages currently alive across every layout opened in this run.
    int alive = 0;
    // Highest value alive has reached during the run.
    int maxAlive = 0;
};

} // namespace

// Registers the step type with the meta-type system so the paneKeptUntilTheChoiceChanges data
// columns can hold it.
Q_DECLARE_METATYPE(std::function<void(MenueProveder&)>)

class TestLayoutScreen : public QObject {
    Q_OBJECT
    using Step = std::function<void(MenueProveder&)>;

private slots:
    // Each row gives the three holder strings and the pane name expected for them; an empty pane
    // means paneFor is expected to pick no pane at all.
    void paneChoice_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("testType");
        QTest::addColumn<QString>("videoType");
        QTest::addColumn<QString>("pane");
        // Home yields the dashboard whatever the test and video types are.
        QTest::newRow("home") << "Home"
                              << "all_test_screen"
                              << "play_video"
                              << "Dashboard";
        // For Test, only the exact string "all_test_screen" picks the list; any other test type, a
        // trailing blank included, picks the series page.
        QTest::newRow("test list") << "Test"
                                   << "all_test_screen"
                                   << ""
                                   << "AllTestScreen";
        QTest::newRow("series") << "Test"
                                << "Area Test"
                                << "play_video"
                                << "TestScreen";
        QTest::newRow("series, mode with a blank") << "Test"
                                                   << "all_test_screen "
                                                   << ""
                                                   << "TestScreen";
        // For Learn, only the exact string "play_video" picks the player, and the test type is
        // ignored.
        QTest::newRow("player") << "Learn"
                                << "all_test_screen"
                                << "play_video"
                                << "LectureVideoScreen";
        // "Play_video" with a capital P does not match, so the lecture lists are chosen.
        QTest::newRow("lecture lists") << "Learn"
                                       << ""
                                       << "Play_video"
                                       << "AllLectureScreen";
        QTest::newRow("analysis") << "Analysis"
                                  << ""
                                  << ""
                                  << "AnalysesScreen";
        QTest::newRow("blog") << "Blog"
                              << ""
                              << ""
                              << "BlogScreen";
        QTest::newRow("my course") << "My Course"
                                   << ""
                                   << ""
                                   << "PopularCouresScreen";
        QTest::newRow("catalogue") << "CourseList"
                                   << ""
                                   << ""
                                   << "CoursesListScreen";
        QTest::newRow("speed math") << "speed-math"
                                    << ""
                                    << ""
                                    << "SpeedMathTestScreen";
        QTest::newRow("vocabulary") << "vocabulary-questions"
                                    << ""
                                    << ""
                                    << "VocabularyTestScreen";
        QTest::newRow("support") << "support"
                                 << ""
                                 << ""
                                 << "SupportScreen";
        // Screen names are matched exactly: a change of case, a trailing blank or a missing space
        // gives no pane.
        QTest::newRow("case counts") << "home"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("blanks count") << "Home "
                                      << ""
                                      << ""
                                      << "";
        QTest::newRow("no space") << "MyCourse"
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
        // A pane's own name is not a screen name, so passing "Dashboard" picks nothing.
        QTest::newRow("a pane's own name") << "Dashboard"
                                           << ""
                                           << ""
                                           << "";
    }
    void paneChoice()
    {
        QFETCH(QString, screenName);
        QFETCH(QString, testType);
        QFETCH(QString, videoType);
        QFETCH(QString, pane);
        // paneFor is called directly, with no app or layout running.
        QCOMPARE(PaneChoice::paneFor(screenName, testType, videoType), pane);
    }

    // A factory receives the args passed to create: argsFor gives speed math a testCount of 0, and
    // gives vocabulary an empty map.
    void paneTableBuildsWithArgs()
    {
        PaneTable table;
        QVariantMap seen;
        table.registerPane(QStringLiteral("SpeedMathTestScreen"), [&seen](const QVariantMap& args) {
            seen = args;
            return new QWidget;
        });
        const QString name = QStringLiteral("SpeedMathTestScreen");
        // The widget goes into a unique_ptr so it is deleted when the test ends.
        std::unique_ptr<QWidget> drill(table.create(name, PaneChoice::argsFor(name)));
        QVERIFY(drill);
        QCOMPARE(seen, QVariantMap({{QStringLiteral("testCount"), 0}}));
        // An unregistered name and an empty name both return nullptr with one warning that quotes
        // the name; ignoreMessage fails the test if that warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, "No pane is registered as \"BlogScreen\"");
        QVERIFY(!table.create(QStringLiteral("BlogScreen")));
        QTest::ignoreMessage(QtWarningMsg, "No pane is registered as \"\"");
        QVERIFY(!table.create(QString()));
        QVERIFY(PaneChoice::argsFor(QStringLiteral("VocabularyTestScreen")).isEmpty());
    }

    // A count of 0 hides the badge but still sets its text to "0"; larger counts show every digit
    // with no cap, up to five in these rows.
    void badgeShowsEveryDigit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << false << "0";
        QTest::newRow("one digit") << 7 << true << "7";
        QTest::newRow("three digits") << 125 << true << "125";
        QTest::newRow("five digits") << 12345 << true << "12345";
    }
    void badgeShowsEveryDigit()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        // The badge is visible only once its parent is shown, so the visibility check has to come
        // after show().
        QWidget parent;
        auto* badge = new Badge(&parent);
        badge->setCount(count);
        parent.show();
        QCOMPARE(badge->isVisible(), shown);
        QCOMPARE(badge->text(), text);
        // Width always equals height, so for 12345 both grow together past minimumDiameter, and
        // the text's advance has to fit strictly inside the width.
        QCOMPARE(badge->width(), badge->height());
        QVERIFY(badge->width() >= Badge::minimumDiameter);
        QVERIFY(QFontMetrics(badge->font()).horizontalAdvance(text) < badge->width());
        QCOMPARE(badge->font().pixelSize(), 9);
    }

    // 681 is the first width that shows the side menu. The expected gap is width/100 rounded to
    // the nearest whole pixel: 6.8 and 6.81 both give 7, 900 gives 9 and 1400 gives 14. The 680
    // row's gap goes unused because without the menu the pane starts at 0.
    void sideMenuFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("gap");
        QTest::newRow("680") << 680 << false << 7;
        QTest::newRow("681") << 681 << true << 7;
        QTest::newRow("900") << 900 << true << 9;
        QTest::newRow("1400") << 1400 << true << 14;
    }
    void sideMenuFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, menu);
        QFETCH(int, gap);
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        // The resize happens after open, so the layout has to respond to a change of size and not
        // only to its first one.
        run.app.navigator.resize(width, 700);
        QCOMPARE(page->width(), width);
        QCOMPARE(page->showsSideMenu(), menu);
        QCOMPARE(page->sideMenu()->isVisible(), menu);
        QCOMPARE(page->rule()->isVisible(), menu);
        QTRY_VERIFY(page->paneHost()->pane());
        const auto paneLeft = [page] { return page->paneHost()->mapTo(page, QPoint(0, 0)).x(); };
        if (menu) {
            // With the menu, the pane starts after the 210-pixel menu, the 1-pixel rule and the
            // gap, for example 210+1+9=220 at a width of 900; QTRY allows the layout time to
            // settle.
            QTRY_COMPARE(paneLeft(), 210 + 1 + gap);
            QCOMPARE(page->sideMenu()->width(), 210);
            QCOMPARE(page->rule()->width(), 1);
            QCOMPARE(page->rule()->height(), page->paneHost()->height());
        } else {
            QTRY_COMPARE(paneLeft(), 0);
            QCOMPARE(page->paneHost()->width(), width);
        }
        // The app bar is 90 pixels high at every width.
        QCOMPARE(page->appBar()->height(), 90);
    }

    void resizingAcrossTheThreshold()
    {
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        QWidget* pane = run.settledPane(page);
        QVERIFY(pane);
        // Crosses the 680/681 threshold in both directions, and each resize is expected to switch
        // the side menu at once, without waiting.
        for (const auto& [width, menu] : {std::pair{900, true}, {680, false}, {681, true}, {600, false}}) {
            run.app.navigator.resize(width, 700);
            QCOMPARE(page->showsSideMenu(), menu);
        }
        // The pane page is not rebuilt by a resize.
        QCOMPARE(run.settledPane(page), pane);
    }

    void bellBadgeFollowsTheCount()
    {
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        Badge* badge = page->appBar()->badge();
        QVERIFY(!badge->isVisible());
        run.app.service.setResponse(QStringLiteral("/api/notifications"),
                                    HttpResponse::json(notificationRows(125)));
        // waitFor runs the load to completion before the check, and QTRY_COMPARE still allows for
        // a badge update that arrives after the load.
        QCoro::waitFor(run.app.registry.get<NotificationsListProvider>().loadNotificationsList());
        QTRY_COMPARE(badge->text(), QStringLiteral("125"));
        QVERIFY(badge->isVisible());
        // At the bell's upper right, inside the bar.
        QToolButton* bell = page->appBar()->bell();
        // The centre lies right of the bell's middle and above it, so the badge sits in the upper
        // right quarter, and the whole badge has to lie within the bell's rect.
        QVERIFY(badge->geometry().center().x() > bell->width() / 2);
        QVERIFY(badge->geometry().center().y() < bell->height() / 2);
        QVERIFY(bell->rect().contains(badge->geometry()));

        // Loading an empty array brings the count back to zero, which hides the badge again.
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
        QCoro::waitFor(run.app.registry.get<NotificationsListProvider>().loadNotificationsList());
        QTRY_VERIFY(!badge->isVisible());
    }

    void bellLoadsAndOpensAtOnce()
    {
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        // jsonAfter holds this response back, so just after the tap the holder is still loading
        // while the notification page has already been opened.
        HttpResponse slow = FakeService::jsonAfter(notificationRows(2), 200);
        run.app.service.setResponse(QStringLiteral("/api/notifications"), slow);
        auto& holder = run.app.registry.get<NotificationsListProvider>();
        // A tap on the badge counts as a tap on the bell.
        holder.clearData();
        QTest::mouseClick(page->appBar()->bell(), Qt::LeftButton, {},
                          page->appBar()->badge()->geometry().center());
        QVERIFY(holder.isLoading());
        QCOMPARE(run.app.openedPages.last().page, QStringLiteral("NotificationScreen"));
        QTRY_COMPARE(holder.notificationCount(), 2);
        // Exactly one request shows that the tap starts a single load, and that opening the page
        // does not start a second.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/notifications")).size(), 1);
    }

    void avatarMenuEntries()
    {
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        LayoutAppBar* bar = page->appBar();
        const QList<QAction*> entries = bar->avatarMenu()->actions();
        // The menu has three entries, each 48 pixels high, in the order Edit, Change Password,
        // Close.
        QCOMPARE(entries.size(), 3);
        QStringList texts;
        for (QAction* entry : entries) {
            texts << entry->text();
            QCOMPARE(bar->avatarMenu()->actionGeometry(entry).height(), 48);
        }
        QCOMPARE(texts, QStringList({QStringLiteral("Edit"), QStringLiteral("Change Password"),
                                     QStringLiteral("Close")}));

        // "Close" and a dismissed menu do nothing.
        const int requests = run.app.openedPages.size();
        // Choosing Close, and then opening the menu and dismissing it with close(), should open no
        // page, leave the sheet shut and keep the layout on top.
        run.chooseFromMenu(page, bar->closeAction());
        QTest::mouseClick(bar->avatar(), Qt::LeftButton);
        QTRY_VERIFY(bar->avatarMenu()->isVisible());
        bar->avatarMenu()->close();
        QCOMPARE(run.app.openedPages.size(), requests);
        QVERIFY(!page->sheet()->isOpen());
        QCOMPARE(run.app.navigator.top(), page);

        // LogCapture collects log lines while it lives; the password choice is expected to log a
        // line that is exactly "object".
        LogCapture log;
        run.chooseFromMenu(page, bar->changePasswordAction());
        QVERIFY(log.lines().contains(QStringLiteral("object")));
        QCOMPARE(run.app.openedPages.size(), requests + 1);
        // The request carries the session email set in LayoutRun and a mode of 0.
        const Navigator::Request opened = run.app.openedPages.last();
        QCOMPARE(opened.page, QStringLiteral("ChangePasswordScreen"));
        QCOMPARE(opened.args, QVariantMap({{QStringLiteral("email"), QStringLiteral("asha@example.com")},
                                           {QStringLiteral("mode"), 0}}));
        QVERIFY(!page->sheet()->isOpen());
    }

    void editOpensAnEmptySheetEachTime()
    {
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        SideSheet* sheet = page->sheet();
        LayoutProfileSheet* profile = page->profileSheet();
        run.chooseFromMenu(page, page->appBar()->editAction());
        QVERIFY(sheet->isOpen());
        // At the run's 1400x900 size the panel takes the right half: x 700, width 700 and the full
        // height of 900; the profile column is 560, four fifths of that width.
        QTRY_COMPARE(sheet->panel()->geometry(), QRect(700, 0, 700, 900));
        QCOMPARE(profile->column()->width(), 560);
        QCOMPARE(profile->heading()->text(), QStringLiteral("CREATE ACCOUNT"));
        const QList<QLineEdit*> fields{profile->nameField(), profile->emailField(), profile->phoneField()};
        QStringList hints;
        for (QLineEdit* field : fields) {
            hints << field->placeholderText();
            QVERIFY(field->text().isEmpty());
            // Typing into every field lets the second opening prove the fields were cleared, not
            // merely that they started empty.
            QTest::keyClicks(field, QStringLiteral("typed"));
        }
        QCOMPARE(hints, QStringList({QStringLiteral("Name"), QStringLiteral("Email"),
                                     QStringLiteral("Phone Number")}));

        // Update closes the sheet and sends or reports nothing.
        QSignalSpy messages(&run.app.messenger, &Messenger::shown);
        // Update only closes the sheet: isOpen drops at once, visibility follows later, no request
        // reaches the service and the messenger shows nothing.
        QTest::mouseClick(profile->updateButton(), Qt::LeftButton);
        QVERIFY(!sheet->isOpen());
        QTRY_VERIFY(!sheet->isVisible());
        QCOMPARE(run.app.service.requests().size(), 0);
        QCOMPARE(messages.size(), 0);

        // The fields come back empty, although all three still held typed text when Update closed
        // the sheet.
        run.chooseFromMenu(page, page->appBar()->editAction());
        for (QLineEdit* field : fields)
            QVERIFY(field->text().isEmpty());
    }

    void sheetIsModalAndClosesOnBackAndScrim()
    {
        LayoutRun run;
        // The window is resized before open, so the panel settles at x 450, half of the 900 width.
        run.app.navigator.resize(900, 700);
        LayoutScreen* page = run.open();
        QVERIFY(page);
        SideSheet* sheet = page->sheet();
        page->openProfileSheet();
        QTRY_COMPARE(sheet->panel()->x(), 450);

        // Nothing below the sheet takes a tap.
        QTest::mouseClick(page->appBar()->bell(), Qt::LeftButton);
        QCOMPARE(run.app.openedPages.size(), 1);
        QCOMPARE(run.app.service.requests().size(), 0);

        // Back closes the sheet and keeps the page; the next back leaves the page.
        QTest::keyClick(page->profileSheet()->nameField(), Qt::Key_Escape);
        QVERIFY(!sheet->isOpen());
        QCOMPARE(run.app.navigator.top(), page);
        QTRY_VERIFY(!sheet->isVisible());
        page->openProfileSheet();
        QTRY_COMPARE(sheet->panel()->x(), 450);
        // The click at (100, 300) lies left of the panel at x 450, so it lands on the scrim and
        // closes the sheet.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(100, 300));
        QVERIFY(!sheet->isOpen());
        QTRY_VERIFY(!sheet->isVisible());
        // The layout has no back control: the desktop back keys leave it where it is.
        QTest::keyClick(page->appBar(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(run.app.navigator.top(), page);
    }

    void paneKeptUntilTheChoiceChanges_data()
    {
        // start runs before the layout opens and step after its pane has settled; each row then
        // expects the pane name and whether the same widget survived the step.
        QTest::addColumn<Step>("start");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("kept");
        const auto to = [](const char* name) {
            return Step([name](MenueProveder& m) { m.updateScreen(QString::fromLatin1(name)); });
        };
        const Step nothing = [](MenueProveder&) {};
        // Re-sending the current screen, or changing a value the current pane's choice does not
        // depend on, keeps the widget; any change that picks another pane name rebuilds it.
        QTest::newRow("same name again") << nothing << to("Home") << "Dashboard" << true;
        QTest::newRow("series type on the dashboard")
            << nothing << Step([](MenueProveder& m) { m.testTypeData(QStringLiteral("Sectional")); })
            << "Dashboard" << true;
        QTest::newRow("series type on the series page")
            << to("Test") << Step([](MenueProveder& m) { m.testTypeData(QStringLiteral("Mini Mock")); })
            << "TestScreen" << true;
        QTest::newRow("sub-menu toggle")
            << to("Test") << Step([](MenueProveder& m) { m.updateData(); }) << "TestScreen" << true;
        QTest::newRow("to the test list")
            << to("Test") << Step([](MenueProveder& m) { m.testTypeData(QStringLiteral("all_test_screen")); })
            << "AllTestScreen" << false;
        QTest::newRow("to the player")
            << to("Learn") << Step([](MenueProveder& m) { m.videoTypeData(QStringLiteral("play_video")); })
            << "LectureVideoScreen" << false;
        // Starts on the player; the row expects the lists after Learn is sent again, so paneFor
        // must no longer be seeing play_video by then.
        QTest::newRow("player back to the lists") << Step([](MenueProveder& m) {
            m.updateScreen(QStringLiteral("Learn"));
            m.videoTypeData(QStringLiteral("play_video"));
        }) << to("Learn") << "AllLectureScreen" << false;
        QTest::newRow("to another section") << nothing << to("Blog") << "BlogScreen" << false;
        // The rebuilt speed math page must receive argsFor's testCount of 0, which the end of the
        // test checks.
        QTest::newRow("speed math gets its length")
            << nothing << to("speed-math") << "SpeedMathTestScreen" << false;
    }
    void paneKeptUntilTheChoiceChanges()
    {
        QFETCH(Step, start);
        QFETCH(Step, step);
        QFETCH(QString, pane);
        QFETCH(bool, kept);
        LayoutRun run;
        start(run.menu());
        LayoutScreen* page = run.open();
        QVERIFY(page);
        // The QPointer becomes null once the old pane is deleted, so the QTRY on it checks
        // deletion, which pointer equality alone cannot show.
        QPointer<QWidget> before = run.settledPane(page);
        QVERIFY(before);
        step(run.menu());
        QWidget* after = run.settledPane(page);
        QVERIFY(after);
        QCOMPARE(after->objectName(), pane);
        QCOMPARE(page->paneHost()->paneName(), pane);
        QCOMPARE(after == before.data(), kept);
        QTRY_COMPARE(bool(before), kept);
        // Whether the pane was kept or rebuilt, no two pane pages ever existed at the same time.
        QCOMPARE(run.maxAlive, 1);
        if (pane == QLatin1String("SpeedMathTestScreen"))
            QCOMPARE(after->property("args").toMap(), QVariantMap({{QStringLiteral("testCount"), 0}}));
    }

    void screenNameWithoutPaneLeavesItEmpty()
    {
        LayoutRun run;
        LayoutScreen* page = run.open();
        QVERIFY(page);
        QPointer<QWidget> dashboard = run.settledPane(page);
        // A screen name without a pane is a slip, said in the log.
        QTest::ignoreMessage(QtWarningMsg, "No pane is registered as \"\"");
        // "Nowhere" maps to no pane: the host asks for the empty name, which triggers the warning,
        // then shows nothing and deletes the dashboard, while the side menu stays.
        run.menu().updateScreen(QStringLiteral("Nowhere"));
        QVERIFY(!run.settledPane(page));
        QCOMPARE(page->paneHost()->paneName(), QString());
        QTRY_VERIFY(!dashboard);
        QVERIFY(page->showsSideMenu());
        // A pane page whose feature has not registered it stays empty too, and is named in the log.
        QTest::ignoreMessage(QtWarningMsg, "No pane is registered as \"BlogScreen\"");
        // BlogScreen is registered with an empty factory: the host keeps the name BlogScreen but
        // builds no page, and warns with that name.
        run.app.panes.registerPane(QStringLiteral("BlogScreen"), {});
        run.menu().updateScreen(QStringLiteral("Blog"));
        QVERIFY(!run.settledPane(page));
        QCOMPARE(page->paneHost()->paneName(), QStringLiteral("BlogScreen"));
    }

    // A page over the layout keeps the layout's pane, with its state, for the way back.
    void aCoveredLayoutKeepsItsPane()
    {
        LayoutRun run;
        // Set before open, so the layout's first pane is BlogScreen.
        run.menu().updateScreen(QStringLiteral("Blog"));
        LayoutScreen* layout = run.open();
        QVERIFY(layout);
        QPointer<QWidget> pane = run.settledPane(layout);
        QVERIFY(pane);
        pane->setProperty("scrolled", 240); // state of the page: it must be the same widget afterwards

        run.app.navigator.open(QStringLiteral("NotificationScreen"));
        QVERIFY(run.app.navigator.top() != layout);
        QCOMPARE(layout->paneHost()->pane(), pane.data());
        // Going back makes the layout the top page again, and it reuses the same widget, as the
        // property set on it shows.
        QVERIFY(run.app.navigator.back());
        QCOMPARE(run.app.navigator.top(), layout);
        QCOMPARE(run.settledPane(layout), pane.data());
        QCOMPARE(pane->property("scrolled").toInt(), 240);
        // A single pane page was built during the whole run.
        QCOMPARE(run.maxAlive, 1);
    }

    void aCoveredLayoutFollowsThePaneStateOnceOnTop()
    {
        LayoutRun run;
        run.menu().updateScreen(QStringLiteral("speed-math"));
        LayoutScreen* below = run.open();
        QVERIFY(below);
        QPointer<QWidget> first = run.settledPane(below);
        QVERIFY(first);

        // A second layout opened over the first builds its own pane from the same holder state, so
        // two pane pages are alive at this point.
        LayoutScreen* top = run.open();
        QVERIFY(top);
        QVERIFY(run.settledPane(top));
        QCOMPARE(below->paneHost()->pane(), first.data()); // kept while covered

        // A notification reaches both copies; the covered one changes nothing until it is on top.
        run.menu().updateScreen(QStringLiteral("Blog"));
        QCOMPARE(run.settledPane(top)->objectName(), QStringLiteral("BlogScreen"));
        QCOMPARE(run.settledPane(below), first.data());

        // Back on top, the copy below builds the pane of the current state.
        QVERIFY(run.app.navigator.back());
        QCOMPARE(run.app.navigator.top(), below);
        // Once the layout is back on top, the old speed math page is deleted and a BlogScreen is
        // built for the current state.
        QTRY_VERIFY(!first);
        QTRY_VERIFY(below->paneHost()->pane());
        QCOMPARE(below->paneHost()->pane()->objectName(), QStringLiteral("BlogScreen"));
    }
};

// Generates a main that creates the application object the widget tests need and runs every
// private slot of the test class.
QTEST_MAIN(TestLayoutScreen)
#include "tst_layout_screen.moc"
