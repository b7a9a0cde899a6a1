/*
 * Drives both drills end to end through clicks, once with a desktop screen set and once with a
 * phone one. Each test builds a Road, which wraps the DemoPagesApp client, its PageTestApp, a
 * LogCapture and the reason for the last failure. Road's steps return false after fail() stores
 * why, so QVERIFY2 can print road.failure. A test calls signIn once, then for each drill calls
 * tapTile, answer twice and expectResult, clicks the result's Home button and calls drillsStopped.
 * Question and score requests are counted from request lines in the captured log, and drill ticks
 * are fired by hand through app.ticks.
 */
#include "support/log_capture.h"
#include "support/pages/demo_pages_app.h"

#include "drills/pages/drill_option_tile.h"
#include "drills/pages/drill_screen.h"
#include "drills/pages/timer_ring.h"
#include "drills/pages/vocabulary_score_screen.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/mobile/home.h"
#include "shell/pages/dashboard_drill_tile.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Both drills' main road against the demo service, on each screen set: sign in, the drill starts from
// its tile on the home page, its questions are answered right, wrong and not at all, the run ends on
// the result page, whose " Home " leads home, and nothing of the drill runs or posts after it. Every
// page is reached by clicks.
class TestDemoDrillRoad : public QObject {
    Q_OBJECT

    struct Road {
        // "Windows" gets a 1400×900 window, and any other device a 412×860 one.
        explicit Road(const QString& device)
            : client(device, device == QLatin1String("Windows") ? QSize(1400, 900) : QSize(412, 860))
        {}

        DrillProvider& drill(bool speed)
        {
            if (speed)
                return app.registry.get<SpeedMathTestProvider>();
            return app.registry.get<VocabularyTestProvider>();
        }
        // Speed math takes the model's answer, and vocabulary the word of its first random record.
        // The result is empty when neither is set, so a "right" answer then finds no index and
        // fails with "no tile to tap".
        QString rightAnswer(bool speed)
        {
            if (speed)
                return app.registry.get<SpeedMathTestProvider>().model().answer.value_or(QString());
            const auto& records = app.registry.get<VocabularyTestProvider>().model().randomRecord;
            return records && !records->isEmpty() ? records->first().word.value_or(QString()) : QString();
        }
        // On a phone the drill page is the page on top; otherwise it is looked up as a child of
        // the page on top.
        DrillScreen* screen() const
        {
            Page* top = app.navigator.top();
            if (auto* page = qobject_cast<DrillScreen*>(top))
                return page;
            return top ? top->findChild<DrillScreen*>() : nullptr;
        }
        // Counts log lines equal to the base URL plus the save endpoint, so it depends on the
        // client logging each request URL as a line of its own.
        int posts(bool speed) const
        {
            const QString endpoint =
                speed ? QStringLiteral("/save-speedmath-score") : QStringLiteral("/save-vocabulary-score");
            return int(log.lines().count(session().apiBaseUrl + endpoint));
        }
        int questions(bool speed) const
        {
            const QString endpoint =
                speed ? QStringLiteral("/speed-math") : QStringLiteral("/vocabulary-questions");
            return int(log.lines().count(session().apiBaseUrl + endpoint));
        }
        // Returns false so callers can write `return fail(...)` or `ok || fail(...)`.
        bool fail(const QString& why)
        {
            failure = why;
            return false;
        }

        // Signs in on the login page of the screen set, as the splash opens it; true once the home page
        // of the set is on top.
        bool signIn()
        {
            // Checks that the demo service listens before typing into the login page.
            if (!client.listening)
                return fail(QStringLiteral("the demo service does not listen"));
            if (!client.signInByTyping())
                return fail(QStringLiteral("the sign-in opened nothing"));
            const bool desktop = session().isDesktop();
            // Waits up to 5 s for a LayoutScreen on top (desktop) or a Home page (phone).
            const bool home = QTest::qWaitFor(
                [&] {
                    Page* top = app.navigator.top();
                    return desktop ? qobject_cast<LayoutScreen*>(top) != nullptr
                                   : qobject_cast<Home*>(top) != nullptr;
                },
                5000);
            return home || fail(QStringLiteral("no home page after the sign-in"));
        }

        // Clicks the drill's tile on the home page on top, once the page shows it.
        bool tapTile(bool speed)
        {
            const QString label = speed ? QStringLiteral("Speed Math") : QStringLiteral("Vocabulary");
            DashboardDrillTile* tile = nullptr;
            // Rescans the page on top on every poll, keeping the last visible tile whose text
            // matches the label.
            const auto shown = [&] {
                Page* top = app.navigator.top();
                for (DashboardDrillTile* each :
                     top ? top->findChildren<DashboardDrillTile*>() : QList<DashboardDrillTile*>())
                    if (each->text() == label && each->isVisible())
                        tile = each;
                return tile != nullptr;
            };
            if (!QTest::qWaitFor(shown, 5000))
                return fail(QStringLiteral("no tile ") + label);
            QTest::mouseClick(tile, Qt::LeftButton);
            return true;
        }

        // Waits for the question to open on the page, then answers it: "right", "wrong" or "time-out".
        bool answer(bool speed, const QString& how)
        {
            DrillProvider& holder = drill(speed);
            // Waits until the page has built exactly one tile per option, because an index into
            // holder.options() is then used as an index into the tiles.
            const bool open = QTest::qWaitFor(
                [&] {
                    return holder.isQuestionOpen() && screen() && !screen()->tiles().isEmpty() &&
                           screen()->tiles().size() == holder.options().size();
                },
                5000);
            if (!open)
                return fail(QStringLiteral("no open question on the page"));
            QCoreApplication::processEvents();
            // Takes these counts before the answer, so each can be checked to grow by exactly one.
            const int attempted = holder.attempted();
            const int posted = posts(speed);
            if (how == QLatin1String("time-out")) {
                // A thousand question ticks is far more than the 90 or 20 seconds a question has,
                // so the countdown must end and the ring must show 0.
                app.ticks.fire(DrillProvider::questionTick, 1000);
                if (screen()->ring()->seconds() != 0)
                    return fail(QStringLiteral("the ring does not show the time up"));
            } else {
                const QString right = rightAnswer(speed);
                int index = int(holder.options().indexOf(right));
                // Steps to the first option that differs from the right one. With options
                // {"12","13","11","14"} and right "12", index becomes 1. If every option equals
                // the right one, index reaches the size and the bounds check below fails.
                if (how == QLatin1String("wrong"))
                    for (index = 0; index < holder.options().size() && holder.options().at(index) == right;)
                        ++index;
                if (index < 0 || index >= screen()->tiles().size())
                    return fail(QStringLiteral("no tile to tap"));
                // Assumes the tiles are shown in the same order as holder.options().
                DrillOptionTile* tile = screen()->tiles().at(index);
                QTest::mouseClick(tile, Qt::LeftButton);
                const auto mark = how == QLatin1String("right") ? DrillOptionTile::Mark::TappedRight
                                                                : DrillOptionTile::Mark::TappedWrong;
                if (tile->mark() != mark)
                    return fail(QStringLiteral("the tapped tile is not marked ") + how);
            }
            // Every way of answering, time-out included, must count as one attempt and send one
            // score post within 5 s.
            if (holder.attempted() != attempted + 1)
                return fail(QStringLiteral("the answer did not count"));
            if (!QTest::qWaitFor([&] { return posts(speed) == posted + 1; }, 5000))
                return fail(QStringLiteral("no score post"));
            // Three pause ticks move on the pause after the answer. The next answer call then
            // waits again for the next question to open.
            app.ticks.fire(DrillProvider::pauseTick, 3);
            return true;
        }

        // The result page on top, with its score and title; then nothing of the drill runs or posts any
        // more.
        VocabularyScoreScreen* expectResult(bool speed, const QString& score)
        {
            // Returns nullptr instead of failing, so QTRY_VERIFY can call it again until the
            // result page is on top and shows the expected score and title.
            auto* result = qobject_cast<VocabularyScoreScreen*>(app.navigator.top());
            if (!result)
                return nullptr;
            QCoreApplication::processEvents();
            auto* shown = result->findChild<QLabel*>(QStringLiteral("scoreText"));
            auto* title = result->findChild<QLabel*>(QStringLiteral("drillTitle"));
            if (!shown || shown->text() != score || !title ||
                title->text() != (speed ? QStringLiteral("Speed Math") : QStringLiteral("Vocabulary")))
                return nullptr;
            // Takes the question count before drillsStopped fires its ticks, so an equal count
            // afterwards shows that no further question was fetched.
            const int asked = questions(speed);
            return drillsStopped(speed) && questions(speed) == asked ? result : nullptr;
        }

        // Whether a countdown or a pause of either drill runs (the dashboard's carousel ticks too).
        bool drillRuns()
        {
            // Checks both drill holders, not only the one just run.
            for (const bool speed : {true, false})
                if (drill(speed).isQuestionOpen() || drill(speed).isPausing())
                    return true;
            return false;
        }

        // No drill ticks, and firing ticks posts nothing.
        bool drillsStopped(bool speed)
        {
            // Fires enough question ticks to end any countdown, plus some pause ticks. It then
            // waits 100 ms so that any post they trigger has time to be logged.
            const int posted = posts(speed);
            app.ticks.fire(DrillProvider::questionTick, 1000);
            app.ticks.fire(DrillProvider::pauseTick, 10);
            QTest::qWait(100);
            return !drillRuns() && posts(speed) == posted;
        }

        DemoPagesApp client;
        PageTestApp& app = client.app;
        LogCapture log;
        QString failure;
    };

private slots:
    // Speed math is answered right and then left to time out, giving 1/2. Vocabulary is left to
    // time out and then answered wrong, giving 0/2. On the second pass the layout is the new one
    // that Home opened.
    void desktopDrillsFromTheDashboard()
    {
        Road road(QStringLiteral("Windows"));
        QVERIFY2(road.signIn(), qPrintable(road.failure));
        for (const bool speed : {true, false}) {
            auto* layout = qobject_cast<LayoutScreen*>(road.app.navigator.top());
            QVERIFY(layout);
            QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("Dashboard"));
            QVERIFY2(road.tapTile(speed), qPrintable(road.failure));
            QTRY_COMPARE(layout->paneHost()->paneName(), speed ? QStringLiteral("SpeedMathTestScreen")
                                                               : QStringLiteral("VocabularyTestScreen"));
            // The demo student has bought nothing: a run of two questions.
            QTRY_COMPARE(road.drill(speed).checkList().size(), 2);
            QVERIFY2(road.answer(speed, speed ? QStringLiteral("right") : QStringLiteral("time-out")),
                     qPrintable(road.failure));
            QVERIFY2(road.answer(speed, speed ? QStringLiteral("time-out") : QStringLiteral("wrong")),
                     qPrintable(road.failure));
            VocabularyScoreScreen* result = nullptr;
            QTRY_VERIFY(
                (result = road.expectResult(speed, speed ? QStringLiteral("1/2") : QStringLiteral("0/2"))));

            QTest::mouseClick(result->homeButton(), Qt::LeftButton);
            // Home opens a fresh LayoutScreen rather than returning to the earlier one.
            QTRY_VERIFY(qobject_cast<LayoutScreen*>(road.app.navigator.top()) &&
                        road.app.navigator.top() != layout);
            // The result page stays in the navigator's page list beneath the new home.
            QVERIFY(road.app.navigator.pages().contains(result));
            auto* home = qobject_cast<LayoutScreen*>(road.app.navigator.top());
            QTRY_COMPARE(home->paneHost()->paneName(), QStringLiteral("Dashboard"));
            QVERIFY(road.drillsStopped(speed));
        }
    }

    // Speed math is answered wrong and then left to time out, giving 0/2. Vocabulary is answered
    // right and then wrong, giving 1/2.
    void phoneDrillsFromTheHomePage()
    {
        Road road(QStringLiteral("Android"));
        QVERIFY2(road.signIn(), qPrintable(road.failure));
        for (const bool speed : {true, false}) {
            Page* home = road.app.navigator.top();
            QVERIFY(qobject_cast<Home*>(home));
            QVERIFY2(road.tapTile(speed), qPrintable(road.failure));
            QTRY_VERIFY(road.screen());
            // On a phone the drill opens as a page of its own, so the last page the app recorded
            // as opened names the drill's screen.
            QCOMPARE(road.app.openedPages.last().page,
                     speed ? QStringLiteral("SpeedMathTestScreen") : QStringLiteral("VocabularyTestScreen"));
            QVERIFY2(road.answer(speed, speed ? QStringLiteral("wrong") : QStringLiteral("right")),
                     qPrintable(road.failure));
            QVERIFY2(road.answer(speed, speed ? QStringLiteral("time-out") : QStringLiteral("wrong")),
                     qPrintable(road.failure));
            VocabularyScoreScreen* result = nullptr;
            QTRY_VERIFY(
                (result = road.expectResult(speed, speed ? QStringLiteral("0/2") : QStringLiteral("1/2"))));
            // The back action is refused on the result page, which stays on top, so Home is the
            // only way out.
            QVERIFY(!road.app.navigator.back());
            QCOMPARE(road.app.navigator.top(), result);

            QTest::mouseClick(result->homeButton(), Qt::LeftButton);
            // Home pushes a new Home page instead of going back to the first one.
            QTRY_VERIFY(qobject_cast<Home*>(road.app.navigator.top()) && road.app.navigator.top() != home);
            QVERIFY(road.app.navigator.pages().contains(result));
            QVERIFY(road.drillsStopped(speed));
        }
    }
};

QTEST_MAIN(TestDemoDrillRoad)
#include "tst_demo_drill_road.moc"
