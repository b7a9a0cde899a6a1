#include "exam_page_run.h"

#include "demo_service.h"

#include "widgets/busy_button.h"

#include <QLabel>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ExamSet)

namespace {

constexpr int areaTest = 101; // ten questions, the fourth a one-liner, 15 minutes

// An exam page of either set against the demo service, opened by the exam holder's own route.
struct DemoExam : ExamPageRun {
    explicit DemoExam(ExamSet examSet)
        : ExamPageRun(examSet)
        , demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        listening = demo.listen(0);
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
    }
    bool startDemo()
    {
        QCoro::waitFor(exam().loadStartTestData(areaTest));
        return showsTheExam();
    }
    // Waits for the save the last tap sent.
    void saved(int count)
    {
        QTRY_COMPARE(driver.shown.count(), count);
        QTRY_VERIFY(!driver.app.registry.get<StartTestProveder>().isLoading());
        settle();
    }
    void tap(const QString& name)
    {
        clickButton(name);
        settle();
    }

    // The result the score page shows once it has opened and its request has come back.
    std::optional<score::Result> scoreShown()
    {
        const auto& results = driver.app.registry.get<ScoreTestResultProveder>();
        const bool shown = QTest::qWaitFor([&] {
            return driver.openedPages().contains(QStringLiteral("TestScoreScreen")) && !results.isLoading();
        });
        return shown ? results.firstResult() : std::nullopt;
    }

    DemoService demo;
    bool listening = false;
};

void addSets()
{
    QTest::addColumn<ExamSet>("set");
    QTest::newRow("desktop") << ExamSet::Desktop;
    QTest::newRow("phone") << ExamSet::Phone;
}

} // namespace

class TestDemoExamSessionPages : public QObject {
    Q_OBJECT
private slots:
    void aTestIsTakenThroughThePages_data() { addSets(); }
    void aTestIsTakenThroughThePages()
    {
        QFETCH(ExamSet, set);
        DemoExam run(set);
        QVERIFY(run.listening);
        QVERIFY(run.startDemo());
        QCOMPARE(run.driver.openedPages().last(), set == ExamSet::Desktop ? QStringLiteral("StartExamScreen")
                                                                          : QStringLiteral("QuestionsPage"));
        QCOMPARE(run.palette()->count(), 10);
        QCOMPARE(run.labelText(QStringLiteral("examTitle")),
                 QStringLiteral("Quantitative Aptitude Area Test 1"));

        int messages = 0;
        run.choose(2); // right
        run.tap(QStringLiteral("saveButton"));
        run.saved(++messages);
        QCOMPARE(run.driver.messages().last(), QStringLiteral("Answer saved."));
        run.choose(1); // wrong, and marked
        run.tap(QStringLiteral("markButton"));
        run.saved(++messages);
        run.choose(2); // right
        run.tap(QStringLiteral("saveButton"));
        run.saved(++messages);
        QCOMPARE(run.exam().currentIndex(), 3);
        QVERIFY(run.view()->answerField());
        QTest::keyClicks(run.view()->answerField(), QStringLiteral("90")); // right
        run.tap(QStringLiteral("saveButton"));
        run.saved(++messages);
        QCOMPARE(run.exam().currentIndex(), 4);
        QVERIFY(run.view()->paragraphText());

        // Back to the marked one through the palette (nothing sent), and its answer cleared.
        run.jump(1);
        QCOMPARE(run.chosenTiles(), QList<int>{1});
        QCOMPARE(run.paletteText(), QStringLiteral("ABAA------"));
        run.tap(QStringLiteral("clearButton"));
        run.saved(++messages);
        QCOMPARE(run.paletteText(), QStringLiteral("A-AA------"));
        QCOMPARE(run.exam().currentIndex(), 2);

        Dialog* dialog = run.openSubmitDialog();
        QVERIFY(dialog && dialog->isOpen());
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        const RecordingRoutes::Call score = run.driver.app.routes.calls().last();
        QCOMPARE(score.route, QStringLiteral("showScore"));
        QCOMPARE(score.args.value(QStringLiteral("totalQuestions")).toInt(), 10);
        QCOMPARE(score.args.value(QStringLiteral("title")).toString(),
                 QStringLiteral("Quantitative Aptitude Area Test 1"));
        ScoreTestResultProveder& results = run.driver.app.registry.get<ScoreTestResultProveder>();
        QTRY_VERIFY(!results.isLoading());
        QVERIFY(results.firstResult().has_value());
        const score::Result result = *results.firstResult();
        QCOMPARE(result.rightAnswered, 3);
        QCOMPARE(result.wrongAnswered, 0);
        QCOMPARE(result.notAttempted, 7);
        QCOMPARE(result.marks, 3 * 4);
        QTRY_VERIFY(!dialog->isOpen());
    }

    // A "Save & Next" still on its way when the attempt is submitted (by the dialog, the desktop panel's
    // "Submit" or the time running out) reaches the service before the end, whether the service takes it
    // late or its connection is lost and the submission sends it again; the score counts it, and nothing
    // comes after the submission's message.
    void aSaveOnItsWayReachesTheServiceBeforeTheEnd_data()
    {
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<QString>("submitBy");
        QTest::addColumn<bool>("taken"); // the held save is taken late, or its connection is lost
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            QTest::addRow("%s, dialog: taken late", name) << set << "dialog" << true;
            QTest::addRow("%s, dialog: lost", name) << set << "dialog" << false;
            QTest::addRow("%s, time up: lost", name) << set << "time up" << false;
        }
        QTest::newRow("desktop, panel: taken late") << ExamSet::Desktop << "panel" << true;
    }
    void aSaveOnItsWayReachesTheServiceBeforeTheEnd()
    {
        QFETCH(ExamSet, set);
        QFETCH(QString, submitBy);
        QFETCH(bool, taken);
        DemoExam run(set);
        QVERIFY(run.listening);
        QVERIFY(run.startDemo());
        run.choose(2); // right
        run.demo.holdNext(QStringLiteral("/api/save-answer"));
        run.tap(QStringLiteral("saveButton"));
        QTRY_COMPARE(run.demo.heldCount(), 1);

        if (submitBy == QLatin1String("time up")) {
            run.driver.app.ticks.fire(1000ms, run.exam().timeLeft() + 1);
        } else if (submitBy == QLatin1String("panel")) {
            run.tap(QStringLiteral("panelSubmitButton"));
        } else {
            Dialog* dialog = run.openSubmitDialog();
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        // The submission waits; a tap meanwhile sends nothing.
        QTest::qWait(100);
        QVERIFY(run.exam().isSubmitting());
        QVERIFY(run.uncover());
        run.tap(QStringLiteral("markButton"));
        QVERIFY(!run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        QCOMPARE(run.demo.heldCount(), 1);

        run.demo.releaseHeld(taken);
        const std::optional<score::Result> result = run.scoreShown();
        QVERIFY(result);
        QCOMPARE(result->rightAnswered, 1);
        QCOMPARE(result->notAttempted, 9);
        QCOMPARE(result->bookmarked, 0);
        QTest::qWait(100);
        QCOMPARE(run.driver.messages().last(), QStringLiteral("Test submitted successfully."));
        QVERIFY(!run.driver.messages().contains(QString::fromLatin1(StartTestProveder::answerNotSavedText)));
    }

    // A "Clear Response" whose connection is lost is sent again at "Submit": the score counts the
    // question the student cleared as not attempted.
    void aLostClearIsClearedAtTheSubmission_data() { addSets(); }
    void aLostClearIsClearedAtTheSubmission()
    {
        QFETCH(ExamSet, set);
        DemoExam run(set);
        QVERIFY(run.listening);
        QVERIFY(run.startDemo());
        run.choose(2); // right
        run.tap(QStringLiteral("saveButton"));
        run.saved(1);
        run.jump(0);
        run.demo.holdNext(QStringLiteral("/api/save-answer"));
        run.tap(QStringLiteral("clearButton"));
        QTRY_COMPARE(run.demo.heldCount(), 1);
        run.demo.releaseHeld(false);
        QTRY_COMPARE(run.driver.messages().last(),
                     QString::fromLatin1(StartTestProveder::answerNotSavedText));
        ExamPageRun::settle();
        QCOMPARE(run.paletteText(), QStringLiteral("----------"));

        Dialog* dialog = run.openSubmitDialog();
        QVERIFY(dialog && dialog->isOpen());
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        const std::optional<score::Result> result = run.scoreShown();
        QVERIFY(result);
        QCOMPARE(result->rightAnswered, 0);
        QCOMPARE(result->notAttempted, 10);
    }

    // A lost save whose resend at "Submit" the service refuses (the demo takes no answer longer than
    // 40 characters): its message shows, nothing ends and the attempt stays open; the student, who has
    // seen the refusal, then submits the attempt without it.
    void aRefusedResendKeepsTheAttemptOpen_data() { addSets(); }
    void aRefusedResendKeepsTheAttemptOpen()
    {
        QFETCH(ExamSet, set);
        DemoExam run(set);
        QVERIFY(run.listening);
        QVERIFY(run.startDemo());
        run.jump(3);
        QVERIFY(run.view()->answerField());
        QTest::keyClicks(run.view()->answerField(),
                         QStringLiteral("ninety, since 45 and 45 make ninety together"));
        run.demo.holdNext(QStringLiteral("/api/save-answer"));
        run.tap(QStringLiteral("saveButton"));
        QTRY_COMPARE(run.demo.heldCount(), 1);
        run.demo.releaseHeld(false);
        QTRY_COMPARE(run.driver.messages().size(), 1);

        Dialog* dialog = run.openSubmitDialog();
        QVERIFY(dialog && dialog->isOpen());
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_COMPARE(run.driver.messages().size(), 2);
        QCOMPARE(run.driver.messages().last(), QStringLiteral("The answer is too long."));
        ExamPageRun::settle();
        QVERIFY(!run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        QVERIFY(dialog->isOpen());
        QVERIFY(run.exam().takesAnswers());
        QVERIFY(!run.exam().isSubmitted());
        QVERIFY(run.child<QWidget>(QStringLiteral("saveButton"))->isEnabled());

        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        const std::optional<score::Result> result = run.scoreShown();
        QVERIFY(result);
        QCOMPARE(result->notAttempted, 10);
    }

    // While "/end-test" is on its way the page shows it: a ring in place of "Yes" and of the submit
    // button, the answer controls greyed; the end's reply then opens the score.
    void aSlowEndShowsOnThePage_data() { addSets(); }
    void aSlowEndShowsOnThePage()
    {
        QFETCH(ExamSet, set);
        DemoExam run(set);
        QVERIFY(run.listening);
        QVERIFY(run.startDemo());
        run.demo.holdNext(QStringLiteral("/api/end-test"));
        Dialog* dialog = run.openSubmitDialog();
        QVERIFY(dialog && dialog->isOpen());
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_COMPARE(run.demo.heldCount(), 1);
        ExamPageRun::settle();
        auto* yes = dialog->findChild<BusyButton*>(QStringLiteral("submitDialogRingPlace"));
        QVERIFY(yes && yes->isBusy());
        const QString place = set == ExamSet::Desktop ? QStringLiteral("submitRingPlace")
                                                      : QStringLiteral("submitTestRingPlace");
        QVERIFY(run.child<BusyButton>(place)->isBusy());
        for (const char* name : {"saveButton", "markButton", "clearButton"})
            QVERIFY(!run.child<QWidget>(QLatin1String(name))->isEnabled());
        for (ExamOptionTile* tile : run.view()->tiles())
            QVERIFY(!tile->isEnabled());

        run.demo.releaseHeld(true);
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        QCOMPARE(run.driver.messages().last(), QStringLiteral("Test submitted successfully."));
    }

    // On the phone an attempt is paused from the clock and continued by a new start, which brings back
    // its answers; the desktop continues a paused attempt the same way.
    void anAttemptIsPausedAndContinued_data() { addSets(); }
    void anAttemptIsPausedAndContinued()
    {
        QFETCH(ExamSet, set);
        DemoExam run(set);
        QVERIFY(run.listening);
        QVERIFY(run.startDemo());
        int messages = 0;
        run.driver.app.ticks.fire(1000ms, 20);
        run.choose(4);
        run.tap(QStringLiteral("markButton"));
        run.saved(++messages);
        StartTestProveder& exam = run.exam();
        const int resultId = *exam.resultId();
        const int left = exam.timeLeftSent();
        if (set == ExamSet::Phone) {
            run.tap(QStringLiteral("clock"));
            Dialog* pause = run.dialog(QStringLiteral("pauseDialog"));
            QVERIFY(pause && pause->isOpen());
            QTest::mouseClick(pause->button(1), Qt::LeftButton);
            QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("Home")));
        } else {
            QCoro::waitFor(exam.pauseTest(*exam.testId(), resultId)); // the desktop page has no pause
        }
        QVERIFY(!exam.isCountdownRunning());

        QVERIFY(run.startDemo());
        QCOMPARE(*exam.resultId(), resultId);
        QCOMPARE(exam.timeLeft(), left);
        QCOMPARE(run.paletteText(), QStringLiteral("B---------"));
        QCOMPARE(run.chosenTiles(), QList<int>{4});
        QCOMPARE(run.exam().currentIndex(), 0);
        run.jump(5);
        QCOMPARE(run.exam().currentIndex(), 5);
    }
};

QTEST_MAIN(TestDemoExamSessionPages)
#include "tst_demo_exam_session_pages.moc"
