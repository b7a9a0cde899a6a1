/*
 * Checks each route of AppRoutes against what it should do on a desktop set ("Windows") and a
 * phone set ("Android"). RouteRun gives every registered application page name a recording factory
 * that logs the name and arguments and returns a blank Page, pushes a splash page and gives three
 * endpoints canned replies. A route lambda then runs against the app's AppRoutes. The test
 * compares the recorded page names, the last page's arguments, the pane MenueProveder reports and
 * the requests the fake service received. Other tests fill the stack with NamedPage instances to
 * check how showScore prunes an ended exam, and look up each route's names in a separate
 * Registration built by AppPages::registerAll.
 */
#include "support/pages/named_page.h"
#include "support/pages/page_test_app.h"

#include "accounts/page_names.h"
#include "app/app_pages.h"
#include "app/holder_table.h"
#include "drills/page_names.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "shell/desktop/pane_choice.h"
#include "shell/menue_proveder.h"
#include "widgets/pane_table.h"

#include <QtTest>

#include <functional>

namespace {

// One recorded open: the page name the factory was registered under and the argument map the
// navigator passed to it.
struct Opened {
    QString page;
    QVariantMap args;
};

// The application's own registration of every page and pane.
struct Registration {
    // Members are constructed before this body runs, so navigator and panes exist when registerAll
    // fills them. Here they are only looked up with hasPage and hasPane and never open a page,
    // which keeps them apart from the recording navigator in RouteRun.
    Registration() { AppPages::registerAll(navigator, panes); }
    Navigator navigator;
    PaneTable panes;
};

// The application's routes over a navigator that records what they open: every page name the
// application registers opens a blank page here.
struct RouteRun {
    // The device string goes into the session before any route runs; the expected rows show routes
    // choosing desktop or phone pages from it. examCategoryId 3 is the value destinations later
    // expects as category_id in the course request. The canned replies let the loads started by
    // catalogue and the two reloads finish.
    explicit RouteRun(const QString& device)
    {
        HolderTable::registerAll(app.registry);
        session().deviceType = device;
        session().examCategoryId = 3;
        app.service.setResponse(QStringLiteral("/api/get-courses"), HttpResponse::json("[]"));
        app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json("{}"));
        app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
        // Each factory captures this, and app is a member of the same RouteRun, so the navigator
        // that holds the factories is destroyed along with the records they write into.
        for (const QString& name : PageTestApp::applicationNames().pages)
            app.navigator.registerPage(name, [this, name](const QVariantMap& args) {
                opened.append({name, args});
                return new Page;
            });
        // The splash sits at the bottom of every stack. That is why the expected stacks begin with
        // "Page" and why restartAtLogin expects a depth of 2 rather than 1.
        app.navigator.push(new Page); // the splash
    }
    // Returns the recorded page names in the order they were opened, without their arguments, for
    // a direct comparison with a row's expected list.
    QStringList pages() const
    {
        QStringList names;
        for (const Opened& o : opened)
            names << o.page;
        return names;
    }
    // Reads the pane from MenueProveder's current screen name, the value the desktop layout
    // switches on.
    QString pane() { return app.registry.get<MenueProveder>().screenName(); }

    // Gives the registry of holders, the navigator, the fake HTTP service, the app's own
    // openedPages record and the AppRoutes under test.
    PageTestApp app;
    QList<Opened> opened;
};

using Route = std::function<void(AppRoutes&)>;

// Lists the names of the pages on the stack from the bottom up, splash first, as the expected
// lists in the stack tests are written.
QStringList stackNames(const Navigator& navigator)
{
    QStringList names;
    for (const Page* page : navigator.pages())
        names << page->pageName();
    return names;
}

} // namespace

// Registers the std::function type with Qt's meta-type system so QTest::addColumn<Route> and
// QFETCH can keep it in the data table.
Q_DECLARE_METATYPE(Route)

// Each destination of the holders' flows on each screen set: the pages pushed (in order, with their
// arguments), the pane of the desktop layout and the loads started on the way.
class TestRoutes : public QObject {
    Q_OBJECT
private slots:
    // An empty pages list means the route opens no page, as with the desktop drills and the two
    // reloads. An empty load means the route must send no request at all.
    void destinations_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QVariantMap>("args"); // of the last page
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("load"); // the endpoint a route starts loading

        // Each route is a lambda over AppRoutes, so one data row can name any route together with
        // the arguments it passes.
        const Route login = [](AppRoutes& r) { r.showLogin(); };
        const Route home = [](AppRoutes& r) { r.showHome(); };
        const Route goHome = [](AppRoutes& r) { r.goHome(); };
        const Route exam = [](AppRoutes& r) { r.showExam(); };
        const Route catalogue = [](AppRoutes& r) { r.showCourseCatalogue(); };
        const Route score = [](AppRoutes& r) { r.showScore({7, QStringLiteral("Quant Mock 1"), {}, {}}); };
        // An absent title yields arguments that lack the "title" key, as the untitled row expects
        // {totalQuestions: 3} alone, not an empty title.
        const Route untitledScore = [](AppRoutes& r) { r.showScore({3, std::nullopt, {}, {}}); };
        const Route speedMath = [](AppRoutes& r) { r.showDrill({drills::pages::Drill::SpeedMath, 6}); };
        const Route vocabulary = [](AppRoutes& r) { r.showDrill({drills::pages::Drill::Vocabulary, 2}); };
        const Route result = [](AppRoutes& r) { r.showDrillResult({1, 2, QStringLiteral("Vocabulary")}); };
        const Route profile = [](AppRoutes& r) {
            r.showProfileCompletion({QStringLiteral("m@example.com"), QStringLiteral("Meera"),
                                     QStringLiteral("Iyer"), QStringLiteral("t")});
        };
        const Route dashboard = [](AppRoutes& r) { r.reloadDashboard(); };
        const Route notifications = [](AppRoutes& r) { r.reloadNotifications(); };
        // The expected argument map for pages that receive none; it is compared only when the row
        // opens a page.
        const QVariantMap none;
        const QVariantMap scoreArgs{{QStringLiteral("totalQuestions"), 7},
                                    {QStringLiteral("title"), QStringLiteral("Quant Mock 1")}};
        const QVariantMap resultArgs{{QStringLiteral("correctAnswers"), 1},
                                     {QStringLiteral("total"), 2},
                                     {QStringLiteral("title"), QStringLiteral("Vocabulary")}};
        const QVariantMap profileArgs{{QStringLiteral("email"), QStringLiteral("m@example.com")},
                                      {QStringLiteral("firstName"), QStringLiteral("Meera")},
                                      {QStringLiteral("lastName"), QStringLiteral("Iyer")},
                                      {QStringLiteral("apiToken"), QStringLiteral("t")}};

        // The two device strings that choose the screen set; they are written into the session by
        // RouteRun.
        const QString desk = QStringLiteral("Windows");
        const QString phone = QStringLiteral("Android");
        QTest::newRow("login, desktop")
            << desk << login << QStringList{QStringLiteral("NewLoginScreen")} << none << "Home"
            << "";
        QTest::newRow("login, phone")
            << phone << login << QStringList{QStringLiteral("LoginScreen")} << none << "Home"
            << "";
        QTest::newRow("home, desktop")
            << desk << home << QStringList{QStringLiteral("LayoutScreen")} << none << "Home"
            << "";
        QTest::newRow("home, phone") << phone << home << QStringList{QStringLiteral("Home")} << none << "Home"
                                     << "";
        QTest::newRow("go home, desktop")
            << desk << goHome << QStringList{QStringLiteral("LayoutScreen")} << none << "Home"
            << "";
        QTest::newRow("go home, phone")
            << phone << goHome << QStringList{QStringLiteral("Home")} << none << "Home"
            << "";
        QTest::newRow("exam, desktop")
            << desk << exam << QStringList{QStringLiteral("StartExamScreen")} << none << "Home"
            << "";
        QTest::newRow("exam, phone") << phone << exam << QStringList{QStringLiteral("QuestionsPage")} << none
                                     << "Home"
                                     << "";
        // On the desktop the catalogue opens LayoutScreen and switches the pane to CourseList. On
        // the phone it pushes CoursesScreen with an empty title and leaves the pane at Home. Both
        // start the course load.
        QTest::newRow("catalogue, desktop")
            << desk << catalogue << QStringList{QStringLiteral("LayoutScreen")} << none << "CourseList"
            << "/api/get-courses";
        QTest::newRow("catalogue, phone")
            << phone << catalogue << QStringList{QStringLiteral("CoursesScreen")}
            << QVariantMap{{QStringLiteral("title"), QString()}} << "Home"
            << "/api/get-courses";
        QTest::newRow("score, desktop")
            << desk << score << QStringList{QStringLiteral("TestScoreScreen")} << scoreArgs << "Home"
            << "";
        QTest::newRow("score, phone")
            << phone << score << QStringList{QStringLiteral("TestScoreScreen")} << scoreArgs << "Home"
            << "";
        QTest::newRow("score without a title")
            << phone << untitledScore << QStringList{QStringLiteral("TestScoreScreen")}
            << QVariantMap{{QStringLiteral("totalQuestions"), 3}} << "Home"
            << "";
        // A desktop drill opens no page and only moves the pane, here to "speed-math". The phone
        // opens a page that carries testCount 6, while the phone vocabulary page gets no
        // arguments.
        QTest::newRow("speed math, desktop") << desk << speedMath << QStringList{} << none << "speed-math"
                                             << "";
        QTest::newRow("speed math, phone")
            << phone << speedMath << QStringList{QStringLiteral("SpeedMathTestScreen")}
            << QVariantMap{{QStringLiteral("testCount"), 6}} << "Home"
            << "";
        QTest::newRow("vocabulary, desktop")
            << desk << vocabulary << QStringList{} << none << "vocabulary-questions"
            << "";
        QTest::newRow("vocabulary, phone")
            << phone << vocabulary << QStringList{QStringLiteral("VocabularyTestScreen")} << none << "Home"
            << "";
        QTest::newRow("drill result, desktop")
            << desk << result << QStringList{QStringLiteral("VocabularyScoreScreen")} << resultArgs << "Home"
            << "";
        QTest::newRow("drill result, phone")
            << phone << result << QStringList{QStringLiteral("VocabularyScoreScreen")} << resultArgs << "Home"
            << "";
        QTest::newRow("profile completion, desktop")
            << desk << profile << QStringList{QStringLiteral("NewGoogleSignUpScreen")} << profileArgs
            << "Home"
            << "";
        QTest::newRow("profile completion, phone")
            << phone << profile << QStringList{QStringLiteral("GooglRegisterScreen")} << profileArgs << "Home"
            << "";
        // The reloads open no page and move no pane; their only effect is the request to their
        // endpoint.
        QTest::newRow("dashboard reload") << desk << dashboard << QStringList{} << none << "Home"
                                          << "/api/index";
        QTest::newRow("notifications reload") << phone << notifications << QStringList{} << none << "Home"
                                              << "/api/notifications";
    }
    // Runs one row: builds a fresh RouteRun for the device, puts the pane at Home, runs the route
    // and then checks pages, last arguments, pane and requests in that order.
    void destinations()
    {
        QFETCH(QString, device);
        QFETCH(Route, route);
        QFETCH(QStringList, pages);
        QFETCH(QVariantMap, args);
        QFETCH(QString, pane);
        QFETCH(QString, load);
        RouteRun run(device);
        // Setting Blog and then Home means every row starts from pane Home whatever the
        // constructor left there. An expected "Home" therefore means the route left the pane alone
        // or set it to Home.
        run.app.registry.get<MenueProveder>().updateScreen(QStringLiteral("Blog"));
        run.app.registry.get<MenueProveder>().updateScreen(QStringLiteral("Home"));
        route(run.app.appRoutes);

        QCOMPARE(run.pages(), pages);
        // The arguments come from the app's own openedPages record, whose last entry is the page
        // this row expects last; with no page opened there is nothing to compare.
        if (!pages.isEmpty())
            QCOMPARE(run.app.openedPages.last().args, args);
        QCOMPARE(run.pane(), pane);
        if (!load.isEmpty()) {
            // QTRY_COMPARE polls because the load is sent asynchronously; exactly one request must
            // reach the endpoint.
            QTRY_COMPARE(run.app.service.requestsTo(load).size(), 1);
            // Only the course load carries a field this test knows, and it must be the
            // examCategoryId 3 set in RouteRun, sent as text.
            if (load == QLatin1String("/api/get-courses"))
                QCOMPARE(run.app.service.requestsTo(load).first().field(QStringLiteral("category_id")),
                         QStringLiteral("3"));
        } else {
            // The 20 ms wait gives a route that should load nothing time to send a stray request
            // before the empty check.
            QTest::qWait(20);
            QVERIFY(run.app.service.requests().isEmpty());
        }
    }

    // The score of an ended attempt takes every exam page and the instruction page beneath it out of the
    // stack, so its back control returns to the list the test was started from; a page that is not an
    // exam's stays.
    void scoreTakesTheEndedExamOutOfTheStack_data()
    {
        // In the desktop row, InstructionScreen and StartExamScreen are removed and
        // TestScoreScreen goes on LayoutScreen. In the paused row, both instruction and exam pairs
        // go while both Home and MobileAllTestScreen copies stay.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("stack"); // above the splash, bottom first
        QTest::addColumn<QStringList>("after");
        QTest::newRow("desktop") << "Windows"
                                 << QStringList{QStringLiteral("LayoutScreen"),
                                                QStringLiteral("InstructionScreen"),
                                                QStringLiteral("StartExamScreen")}
                                 << QStringList{QStringLiteral("Page"), QStringLiteral("LayoutScreen"),
                                                QStringLiteral("TestScoreScreen")};
        QTest::newRow("phone") << "Android"
                               << QStringList{QStringLiteral("Home"), QStringLiteral("MobileAllTestScreen"),
                                              QStringLiteral("InstructionScreen"),
                                              QStringLiteral("QuestionsPage")}
                               << QStringList{QStringLiteral("Page"), QStringLiteral("Home"),
                                              QStringLiteral("MobileAllTestScreen"),
                                              QStringLiteral("TestScoreScreen")};
        QTest::newRow("phone, after a pause and a new start")
            << "Android"
            << QStringList{QStringLiteral("Home"),
                           QStringLiteral("MobileAllTestScreen"),
                           QStringLiteral("InstructionScreen"),
                           QStringLiteral("QuestionsPage"),
                           QStringLiteral("Home"),
                           QStringLiteral("MobileAllTestScreen"),
                           QStringLiteral("InstructionScreen"),
                           QStringLiteral("QuestionsPage")}
            << QStringList{QStringLiteral("Page"),
                           QStringLiteral("Home"),
                           QStringLiteral("MobileAllTestScreen"),
                           QStringLiteral("Home"),
                           QStringLiteral("MobileAllTestScreen"),
                           QStringLiteral("TestScoreScreen")};
        QTest::newRow("an exam page without its instructions")
            << "Windows" << QStringList{QStringLiteral("LayoutScreen"), QStringLiteral("StartExamScreen")}
            << QStringList{QStringLiteral("Page"), QStringLiteral("LayoutScreen"),
                           QStringLiteral("TestScoreScreen")};
    }
    // Checks the stack after showScore: the exact names from the bottom up, a live score page on
    // top, and after one pop the page below it, also live.
    void scoreTakesTheEndedExamOutOfTheStack()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, stack);
        QFETCH(QStringList, after);
        RouteRun run(device);
        // Registered after RouteRun, this replaces the blank-Page recorder for this name with a
        // named page, so stackNames and top() can tell the score page apart.
        run.app.navigator.registerPage(QStringLiteral("TestScoreScreen"), [](const QVariantMap&) {
            return new NamedPage(QStringLiteral("TestScoreScreen"));
        });
        for (const QString& name : stack)
            run.app.navigator.push(new NamedPage(name));
        run.app.appRoutes.showScore({7, QStringLiteral("Quant Mock 1"), {}, {}});
        QCOMPARE(stackNames(run.app.navigator), after);
        QCOMPARE(run.app.navigator.top()->pageName(), QStringLiteral("TestScoreScreen"));
        QVERIFY(run.app.navigator.top()->isLive());
        // Its back control leads to the list the test was started from, which is live again.
        QVERIFY(run.app.navigator.pop());
        // after.at(after.size() - 2) is the page just below the score, e.g. LayoutScreen in the
        // desktop row.
        QCOMPARE(run.app.navigator.top()->pageName(), after.at(after.size() - 2));
        QVERIFY(run.app.navigator.top()->isLive());
    }

    // A score page that did not open leaves the exam page where it is.
    void noScorePageNoChangeOfTheStack()
    {
        RouteRun run(QStringLiteral("Windows"));
        // A factory that returns nullptr stands for a score page that failed to open; showScore
        // must then remove nothing, so all three pushed pages remain above the splash.
        run.app.navigator.registerPage(exams::pages::TestScoreScreen,
                                       [](const QVariantMap&) { return nullptr; });
        for (const char* name : {"LayoutScreen", "InstructionScreen", "StartExamScreen"})
            run.app.navigator.push(new NamedPage(QString::fromLatin1(name)));
        run.app.appRoutes.showScore({7, QStringLiteral("Quant Mock 1"), {}, {}});
        QCOMPARE(stackNames(run.app.navigator),
                 (QStringList{QStringLiteral("Page"), QStringLiteral("LayoutScreen"),
                              QStringLiteral("InstructionScreen"), QStringLiteral("StartExamScreen")}));
    }

    // The list the test was started from loads again, so that its card shows the attempt's new action.
    void scoreLoadsTheTestListAgain_data()
    {
        // The same reload is required on both screen sets.
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    // The first load asks for list id 4 and must finish first so the request count starts at one.
    // showScore must then send a second request with the same id and keep the list's title.
    void scoreLoadsTheTestListAgain()
    {
        QFETCH(QString, device);
        RouteRun run(device);
        run.app.service.setResponse(
            QStringLiteral("/api/mock-test-list"),
            HttpResponse::json("{\"mocks\": [], \"attempted_tests\": [], \"results\": [], "
                               "\"pause\": [], \"series\": []}"));
        AllTestListProveder& list = run.app.registry.get<AllTestListProveder>();
        list.loadAllTestList(4, QStringLiteral("Full Mocks"));
        QTRY_VERIFY(!list.isLoading());
        run.app.appRoutes.showScore({7, QStringLiteral("Quant Mock 1"), {}, {}});
        // Count 2 is the explicit loadAllTestList call plus the reload triggered by showScore.
        QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/mock-test-list")).size(), 2);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/mock-test-list"))
                     .last()
                     .field(QStringLiteral("id")),
                 QStringLiteral("4"));
        QCOMPARE(list.title(), QStringLiteral("Full Mocks"));
    }

    // A pane switch for a desktop drill stops both drills first, as every switch does.
    void desktopDrillPageStopsBothDrills()
    {
        // Both spies are created before the route, so each counts exactly the changed signals the
        // pane switch causes: one per drill holder, even though only speed math was asked for.
        RouteRun run(QStringLiteral("Windows"));
        QSignalSpy vocabulary(&run.app.registry.get<VocabularyTestProvider>(), &Holder::changed);
        QSignalSpy speedMath(&run.app.registry.get<SpeedMathTestProvider>(), &Holder::changed);
        run.app.appRoutes.showDrill({drills::pages::Drill::SpeedMath, 2});
        QCOMPARE(vocabulary.count(), 1); // closeTimer notifies
        QCOMPARE(speedMath.count(), 1);
    }

    // The end of a session leaves only the splash under the login page of the set.
    void restartAtLogin_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("login");
        QTest::newRow("desktop") << "Windows"
                                 << "NewLoginScreen";
        QTest::newRow("phone") << "Android"
                               << "LoginScreen";
    }
    // Depth 3 is splash, home page and the extra page. After restartAtLogin, depth 2 is the splash
    // and the login page of the set, whose name is the last recorded open.
    void restartAtLogin()
    {
        QFETCH(QString, device);
        QFETCH(QString, login);
        RouteRun run(device);
        run.app.appRoutes.showHome();
        run.app.navigator.push(new Page);
        QCOMPARE(run.app.navigator.depth(), 3);
        run.app.appRoutes.restartAtLogin();
        QCOMPARE(run.app.navigator.depth(), 2);
        QCOMPARE(run.pages().last(), login);
    }

    // Every page name that a route opens and every pane that it leaves the desktop layout on is one that
    // the application registers, on each screen set; a name only a route knows would open nothing.
    void everyRouteNameIsRegistered_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    // Runs each route once on a fresh RouteRun and Registration, so opens and pane changes from
    // one route never leak into the next. Default arguments ({}) are enough because only names are
    // checked.
    void everyRouteNameIsRegistered()
    {
        QFETCH(QString, device);
        const QList<Route> routes{
            [](AppRoutes& r) { r.showLogin(); },
            [](AppRoutes& r) { r.restartAtLogin(); },
            [](AppRoutes& r) { r.showHome(); },
            [](AppRoutes& r) { r.goHome(); },
            [](AppRoutes& r) { r.showProfileCompletion({}); },
            [](AppRoutes& r) { r.showExam(); },
            [](AppRoutes& r) { r.showScore({}); },
            [](AppRoutes& r) { r.showCourseCatalogue(); },
            [](AppRoutes& r) {
                r.showDrill({drills::pages::Drill::SpeedMath, 2});
            },
            [](AppRoutes& r) {
                r.showDrill({drills::pages::Drill::Vocabulary, 2});
            },
            [](AppRoutes& r) { r.showDrillResult({}); },
        };
        int opened = 0;
        for (const Route& route : routes) {
            RouteRun run(device);
            const Registration registration;
            route(run.app.appRoutes);
            // Each opened page name must be known to the application's own navigator; the failure
            // message names the unknown page.
            for (const Navigator::Request& request : std::as_const(run.app.openedPages)) {
                QVERIFY2(registration.navigator.hasPage(request.page), qPrintable(request.page));
                ++opened;
            }
            const MenueProveder& menu = run.app.registry.get<MenueProveder>();
            // PaneChoice::paneFor turns the screen name, test type and video type into the pane
            // the desktop layout would show, and that pane must be registered too.
            const QString pane = PaneChoice::paneFor(menu.screenName(), menu.testType(), menu.videoType());
            QVERIFY2(registration.panes.hasPane(pane), qPrintable(menu.screenName()));
        }
        // The count is a floor: with 11 routes, at least 9 opens must be recorded, which leaves
        // room for the two desktop drill routes that only switch the pane.
        QVERIFY(opened >= routes.size() - 2); // the desktop drills only switch the pane
    }
};

// QTEST_MAIN creates the application object the page types need. The .moc include is required
// because TestRoutes declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
