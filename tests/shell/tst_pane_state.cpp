/*
 * Tests the pane state in `MenueProveder` and the drawer selection in `MenusProveder`. Most cases
 * are table-driven: each row gives a setup step, an operation, the expected state, and the first
 * line the operation logs. The setup runs before the signal spy and log capture exist, so only the
 * operation's own `changed` signal and log output are counted. A separate test checks that pane
 * switches call the registered timer closers in order before `changed` is emitted, and that the
 * other setters do not call them.
 */
#include "shell/menue_proveder.h"
#include "shell/menus_proveder.h"
#include "support/log_capture.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// A snapshot of the four getters, so every case compares the same fields.
struct PaneState {
    bool testMenuOpen;
    QString screenName;
    QString testType;
    QString videoType;
};

PaneState stateOf(const MenueProveder& menu)
{
    return {menu.testMenuOpen(), menu.screenName(), menu.testType(), menu.videoType()};
}

} // namespace

// `QTest` data columns go through `QVariant`, so `std::function` steps must be declared as a
// metatype to be stored in a column.
Q_DECLARE_METATYPE(std::function<void(MenueProveder&)>)

class TestPaneState : public QObject {
    Q_OBJECT
    using Step = std::function<void(MenueProveder&)>;

private slots:
    void startsOnTheDashboard()
    {
        MenueProveder menu;
        const PaneState s = stateOf(menu);
        QCOMPARE(s.testMenuOpen, false);
        QCOMPARE(s.screenName, QStringLiteral("Home"));
        QCOMPARE(s.testType, QStringLiteral("Area Test"));
        QCOMPARE(s.videoType, QString());
        // The drawer starts on the same Home entry as the pane.
        QCOMPARE(MenusProveder().selectedMenu(), QStringLiteral("Home"));
    }

    void operations_data()
    {
        QTest::addColumn<Step>("setUp");
        QTest::addColumn<Step>("operation");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("testType");
        QTest::addColumn<QString>("videoType");
        QTest::addColumn<QString>("line");

        // Switching to Test and then calling `updateData` leaves the Test sub-menu open, as the
        // "sub-menu toggles open" row confirms.
        const Step openTestMenu = [](MenueProveder& m) {
            m.updateScreen(QStringLiteral("Test"));
            m.updateData();
        };
        // Puts the pane on Learn with a video playing, so a row can check what a second Learn
        // switch does to the video type.
        const Step playing = [](MenueProveder& m) {
            m.updateScreen(QStringLiteral("Learn"));
            m.videoTypeData(QStringLiteral("play_video"));
        };
        const Step none = [](MenueProveder&) {};
        auto update = [](const char* name) {
            // The lambda keeps only the pointer. Each call passes a string literal, which lives
            // for the whole run, so the pointer is still valid when the step runs later.
            return Step([name](MenueProveder& m) { m.updateScreen(QLatin1String(name)); });
        };

        // Choosing Test again keeps the sub-menu open. Choosing any other pane closes it, and each
        // switch logs the sub-menu flag.
        QTest::newRow("Test keeps the open sub-menu") << openTestMenu << update("Test") << true << "Test"
                                                      << "Area Test"
                                                      << ""
                                                      << "CatelougeBool:  true";
        QTest::newRow("another pane closes it") << openTestMenu << update("Blog") << false << "Blog"
                                                << "Area Test"
                                                << ""
                                                << "CatelougeBool:  false";
        // Switching to the pane already shown still clears the video type, so the player is left.
        QTest::newRow("the same pane again leaves the player")
            << playing << update("Learn") << false << "Learn"
            << "Area Test"
            << ""
            << "CatelougeBool:  false";
        // A name with different case and a trailing space is stored verbatim. It is not matched to
        // Learn.
        QTest::newRow("unknown names are kept as they are") << none << update("learn ") << false << "learn "
                                                            << "Area Test"
                                                            << ""
                                                            << "CatelougeBool:  false";
        QTest::newRow("test type") << none << Step([](MenueProveder& m) {
            m.testTypeData(QStringLiteral("all_test_screen"));
        }) << false << "Home"
                                   << "all_test_screen"
                                   << ""
                                   << "testType: all_test_screen";
        // Setting a video type logs the current test type, not the video type.
        QTest::newRow("video mode prints the test type")
            << Step([](MenueProveder& m) { m.testTypeData(QStringLiteral("Sectional")); })
            << Step([](MenueProveder& m) { m.videoTypeData(QStringLiteral("play_video")); }) << false
            << "Home"
            << "Sectional"
            << "play_video"
            << "testType: Sectional";
        QTest::newRow("sub-menu toggles open")
            << update("Test") << Step([](MenueProveder& m) { m.updateData(); }) << true << "Test"
            << "Area Test"
            << ""
            << "CatelougeBool:  true";
        QTest::newRow("sub-menu toggles closed")
            << openTestMenu << Step([](MenueProveder& m) { m.updateData(); }) << false << "Test"
            << "Area Test"
            << ""
            << "CatelougeBool:  false";
    }
    void operations()
    {
        QFETCH(Step, setUp);
        QFETCH(Step, operation);
        MenueProveder menu;
        // The setup runs before the spy and log capture are created, so its signals and log lines
        // are not counted.
        setUp(menu);
        QSignalSpy changed(&menu, &MenueProveder::changed);
        LogCapture log;
        operation(menu);

        const PaneState s = stateOf(menu);
        QTEST(s.testMenuOpen, "menuOpen");
        QTEST(s.screenName, "screen");
        QTEST(s.testType, "testType");
        QTEST(s.videoType, "videoType");
        // `value(0)` gives an empty string when nothing was logged, so a missing line fails the
        // comparison instead of reading past the end of the list.
        QTEST(log.lines().value(0), "line");
        QCOMPARE(log.lines().size(), 1);
        // Each operation, including ones that change nothing visible, must emit `changed` exactly
        // once.
        QCOMPARE(changed.size(), 1);
    }

    // The drills' timers stop on every pane switch, before the layout hears of it.
    void paneSwitchClosesTheDrillTimersFirst()
    {
        MenueProveder menu;
        QStringList calls;
        menu.setTimerClosers(
            {[&] { calls << QStringLiteral("vocabulary"); }, [&] { calls << QStringLiteral("speed-math"); }});
        connect(&menu, &MenueProveder::changed, this, [&] { calls << QStringLiteral("changed"); });
        menu.updateScreen(QStringLiteral("Home"));
        // On a pane switch, the closers run in the order they were registered, and both run before
        // any `changed` slot.
        QCOMPARE(calls, QStringList({QStringLiteral("vocabulary"), QStringLiteral("speed-math"),
                                     QStringLiteral("changed")}));
        calls.clear();
        menu.testTypeData(QStringLiteral("Mini Mock"));
        menu.videoTypeData(QString());
        menu.updateData();
        // Test type, video type and sub-menu updates each emit `changed` once but do not call the
        // timer closers.
        QCOMPARE(calls, QStringList({QStringLiteral("changed"), QStringLiteral("changed"),
                                     QStringLiteral("changed")}));
    }

    void drawerSelectionNotifies()
    {
        MenusProveder drawer;
        QSignalSpy changed(&drawer, &MenusProveder::changed);
        // Selecting a drawer entry stores the name as given and notifies once.
        drawer.showData(QStringLiteral("Practice Test"));
        QCOMPARE(drawer.selectedMenu(), QStringLiteral("Practice Test"));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPaneState)
#include "tst_pane_state.moc"
