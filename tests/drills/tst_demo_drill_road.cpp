#include "demo_service.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "drills/pages/drill_option_tile.h"
#include "drills/pages/drill_screen.h"
#include "drills/pages/timer_ring.h"
#include "drills/pages/vocabulary_score_screen.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "shell/desktop/dashboard_drill_tile.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/menue_proveder.h"
#include "widgets/pane_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Both drills' main road against the demo service, on each screen set: the drill starts from its
// tile, its questions are answered right, wrong and not at all, the run ends on the result page, whose
// " Home " leads home, and nothing of the drill runs or posts after it.
class TestDemoDrillRoad : public QObject {
    Q_OBJECT

    struct Road {
        explicit Road(const QString& device)
            : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
        {
            QVERIFY(demo.listen(0));
            HolderTable::registerAll(app.registry);
            app.registry.provide<PaneTable>(&panes);
            AppPages::registerAll(app.navigator, panes);
            const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
            session().apiBaseUrl = origin + QStringLiteral("/api");
            session().mediaBaseUrl = origin + QStringLiteral("/media");
            session().deviceType = device;
            app.navigator.push(new Page);
            app.navigator.resize(device == QLatin1String("Windows") ? QSize(1400, 900) : QSize(412, 860));
            app.navigator.show();
        }

        DrillProvider& drill(bool speed)
        {
            if (speed)
                return app.registry.get<SpeedMathTestProvider>();
            return app.registry.get<VocabularyTestProvider>();
        }
        QString rightAnswer(bool speed)
        {
            if (speed)
                return app.registry.get<SpeedMathTestProvider>().model().answer.value_or(QString());
            const auto& records = app.registry.get<VocabularyTestProvider>().model().randomRecord;
            return records && !records->isEmpty() ? records->first().word.value_or(QString()) : QString();
        }
        DrillScreen* screen() const
        {
            Page* top = app.navigator.top();
            if (auto* page = qobject_cast<DrillScreen*>(top))
                return page;
            return top ? top->findChild<DrillScreen*>() : nullptr;
        }
        int posts(bool speed) const
        {
            const QString endpoint = speed ? "/save-speedmath-score" : "/save-vocabulary-score";
            return int(log.lines().count(session().apiBaseUrl + endpoint));
        }
        int questions(bool speed) const
        {
            const QString endpoint = speed ? "/speed-math" : "/vocabulary-questions";
            return int(log.lines().count(session().apiBaseUrl + endpoint));
        }

        // Waits for the question to open on the page, then answers it: "right", "wrong" or "time-out".
        void answer(bool speed, const QString& how)
        {
            DrillProvider& holder = drill(speed);
            QVERIFY(QTest::qWaitFor([&] { return holder.isQuestionOpen() && screen(); }, 5000));
            QVERIFY(
                QTest::qWaitFor([&] { return screen()->tiles().size() == holder.options().size(); }, 2000));
            QCoreApplication::processEvents();
            const int attempted = holder.attempted();
            const int posted = posts(speed);
            if (how == QLatin1String("time-out")) {
                app.ticks.fire(DrillProvider::questionTick, 1000);
                QCOMPARE(screen()->ring()->seconds(), 0);
            } else {
                const QString right = rightAnswer(speed);
                int index = int(holder.options().indexOf(right));
                if (how == QLatin1String("wrong"))
                    for (index = 0; holder.options().at(index) == right; ++index) {
                    }
                QTest::mouseClick(screen()->tiles().at(index), Qt::LeftButton);
                QCOMPARE(screen()->tiles().at(index)->mark(), how == QLatin1String("right")
                                                                  ? DrillOptionTile::Mark::TappedRight
                                                                  : DrillOptionTile::Mark::TappedWrong);
            }
            QCOMPARE(holder.attempted(), attempted + 1);
            QTRY_COMPARE(posts(speed), posted + 1);
            app.ticks.fire(DrillProvider::pauseTick, 3);
        }

        // The result page on top, with its score; then nothing of the drill runs or posts any more.
        VocabularyScoreScreen* expectResult(bool speed, const QString& score)
        {
            auto* result = qobject_cast<VocabularyScoreScreen*>(app.navigator.top());
            if (!result)
                return nullptr;
            QCoreApplication::processEvents();
            QLabel* shown = result->findChild<QLabel*>(QStringLiteral("scoreText"));
            if (!shown || shown->text() != score)
                return nullptr;
            const int posted = posts(speed);
            const int asked = questions(speed);
            app.ticks.fire(DrillProvider::questionTick, 1000);
            app.ticks.fire(DrillProvider::pauseTick, 10);
            QTest::qWait(100);
            if (drillRuns() || posts(speed) != posted || questions(speed) != asked)
                return nullptr;
            return result;
        }

        // Whether a countdown or a pause of either drill runs (the dashboard's carousel ticks too).
        bool drillRuns()
        {
            for (const bool speed : {true, false})
                if (drill(speed).isQuestionOpen() || drill(speed).isPausing())
                    return true;
            return false;
        }

        // After " Home ": no drill ticks, and firing ticks posts nothing.
        bool drillsStopped(bool speed)
        {
            const int posted = posts(speed);
            app.ticks.fire(DrillProvider::questionTick, 100);
            app.ticks.fire(DrillProvider::pauseTick, 10);
            QTest::qWait(100);
            return !drillRuns() && posts(speed) == posted;
        }

        DemoService demo;
        LogCapture log;
        PageTestApp app;
        PaneTable panes;
    };

    static DashboardDrillTile* drillTile(LayoutScreen* layout, const QString& label)
    {
        for (DashboardDrillTile* tile : layout->findChildren<DashboardDrillTile*>())
            if (tile->text() == label && tile->isVisible())
                return tile;
        return nullptr;
    }

private slots:
    void desktopDrillsFromTheDashboard()
    {
        Road road(QStringLiteral("Windows"));
        Page* login = road.app.navigator.open(QStringLiteral("NewLoginScreen"));
        QVERIFY(login);
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("emailField")),
                         QStringLiteral("student@example.com"));
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("passwordField")),
                         QStringLiteral("demo1234"));
        login->findChild<QPushButton*>(QStringLiteral("loginButton"))->click();
        QTRY_VERIFY(qobject_cast<LayoutScreen*>(road.app.navigator.top()));

        for (const bool speed : {true, false}) {
            auto* layout = qobject_cast<LayoutScreen*>(road.app.navigator.top());
            QVERIFY(layout);
            QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("Dashboard"));
            DashboardDrillTile* tile = nullptr;
            QTRY_VERIFY((tile = drillTile(layout, speed ? "Speed Math" : "Vocabulary")));
            QTest::mouseClick(tile, Qt::LeftButton);
            QTRY_COMPARE(layout->paneHost()->paneName(), speed ? QStringLiteral("SpeedMathTestScreen")
                                                               : QStringLiteral("VocabularyTestScreen"));
            // The demo student has bought nothing: a run of two questions.
            QTRY_COMPARE(road.drill(speed).checkList().size(), 2);
            road.answer(speed, speed ? "right" : "time-out");
            road.answer(speed, speed ? "time-out" : "wrong");
            VocabularyScoreScreen* result = nullptr;
            QTRY_VERIFY((result = road.expectResult(speed, speed ? "1/2" : "0/2")));
            QCOMPARE(result->findChild<QLabel*>("drillTitle")->text(), speed ? "Speed Math" : "Vocabulary");

            result->homeButton()->click();
            QTRY_VERIFY(qobject_cast<LayoutScreen*>(road.app.navigator.top()) &&
                        road.app.navigator.top() != layout);
            QVERIFY(road.app.navigator.pages().contains(result));
            auto* home = qobject_cast<LayoutScreen*>(road.app.navigator.top());
            QTRY_COMPARE(home->paneHost()->paneName(), QStringLiteral("Dashboard"));
            QVERIFY(road.drillsStopped(speed));
        }
    }

    void phoneDrills()
    {
        Road road(QStringLiteral("Android"));
        session().customersId = session().studentId = 1;
        road.app.navigator.push(new Page); // where the phone home stands
        for (const bool speed : {true, false}) {
            // What the phone home's drill tiles call, for a student who has bought nothing.
            if (speed)
                road.app.registry.get<SpeedMathTestProvider>().loadSpeedmathScore(2);
            else
                road.app.registry.get<VocabularyTestProvider>().loadVocabularyScore(2);
            QTRY_VERIFY(road.screen());
            road.answer(speed, speed ? "wrong" : "right");
            road.answer(speed, speed ? "time-out" : "wrong");
            VocabularyScoreScreen* result = nullptr;
            QTRY_VERIFY((result = road.expectResult(speed, speed ? "0/2" : "1/2")));
            QVERIFY(!road.app.navigator.back());
            QCOMPARE(road.app.navigator.top(), result);

            result->homeButton()->click();
            QCOMPARE(road.app.routes.routes().last(), QStringLiteral("goHome"));
            QTRY_COMPARE(road.app.openedPages.last().page, QStringLiteral("Home"));
            QVERIFY(road.drillsStopped(speed));
            // Without a phone home registered the result page stays on top; go on from the home's place.
            while (road.app.navigator.depth() > 2)
                road.app.navigator.pop();
        }
    }
};

QTEST_MAIN(TestDemoDrillRoad)
#include "tst_demo_drill_road.moc"
