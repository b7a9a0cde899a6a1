/*
 * Drives the speed math and vocabulary holders through DrillRun against a fake service with canned
 * or delayed replies, on a desktop and on a phone device set. A run starts with a score check that
 * decides whether the run resumes, starts fresh or only shows its result. Ticks then count down
 * each question and the pause after it, taps or time-outs post answers, and the end of each pause
 * writes the counts to preferences before the next fetch. The tests also check which taps are
 * ignored, how closeTimer, pane switches and logout stop a run and drop late replies, and how
 * malformed replies and failed posts are reported without breaking the flow.
 */
#include "drill_run.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

// Most tests loop over, or add a row for, each of these two drill kinds.
const QStringList bothDrills{QStringLiteral("speed-math"), QStringLiteral("vocabulary")};

// Builds an expected check list. The answer tests show 0 for unanswered or timed out, 1 for right
// and 2 for wrong; a resumed run also marks its already counted questions 1.
QList<int> statuses(std::initializer_list<int> codes)
{
    return QList<int>(codes);
}

// The form an answer post is expected to carry: student 42, with is_correct given as "1" or "0".
FormFields answerFields(const char* isCorrect)
{
    return {{QStringLiteral("student_id"), QStringLiteral("42")},
            {QStringLiteral("is_correct"), QString::fromLatin1(isCorrect)}};
}

} // namespace

class TestDrillHolders : public QObject {
    Q_OBJECT
private slots:
    // Each score case runs for both drills on both devices, giving 16 rows.
    void scoreCheckOutcomes_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QList<int>>("checkList");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("attempted");

        struct Case {
            const char* name;
            QByteArray score;
            bool runs;
            QList<int> checkList;
            int correct;
            int attempted;
        };
        // An empty score list starts fresh. Four of six attempted resumes with four slots done and
        // three right. Six attempted, or more than six, counts the run as completed and shows only
        // its result.
        const Case cases[] = {
            {"fresh", R"({"status":"success","score":[]})", true, statuses({0, 0, 0, 0, 0, 0}), 0, 0},
            {"resume", R"({"status":"success","score":[{"attempted_questions":4,"correct_answers":3}]})",
             true, statuses({1, 1, 1, 1, 0, 0}), 3, 4},
            {"completed",
             R"({"status":"success","score":[{"attempted_questions":6,"correct_answers":5}]})",
             false,
             {},
             0,
             0},
            {"over the count",
             R"({"status":"success","score":[{"attempted_questions":9,"correct_answers":2}]})",
             false,
             {},
             0,
             0},
        };
        // Row names read like "vocabulary Android resume".
        for (const QString& drill : bothDrills)
            for (const char* device : {"Windows", "Android"})
                for (const Case& c : cases)
                    QTest::addRow("%s %s %s", qPrintable(drill), device, c.name)
                        << drill << QString::fromLatin1(device) << c.score << c.runs << c.checkList
                        << c.correct << c.attempted;
    }
    // Every row serves one score reply and a question, starts a six-question run and checks the
    // holder, the log and the pushed pages.
    void scoreCheckOutcomes()
    {
        QFETCH(QString, drill);
        QFETCH(QString, device);
        QFETCH(QByteArray, score);
        QFETCH(bool, runs);
        QFETCH(QList<int>, checkList);
        QFETCH(int, correct);
        QFETCH(int, attempted);
        DrillRun run(drill, device);
        const bool desktop = device == QLatin1String("Windows");
        run.serve(run.scoreEndpoint(), score);
        run.serveQuestion();

        // The task is kept rather than awaited, so the loading state can be seen while the score
        // check is still pending.
        QCoro::Task<> check = run.start(6);
        QVERIFY(run.drill().isLoading());
        QCoro::waitFor(std::move(check));
        const auto requests = run.received(run.scoreEndpoint());
        QCOMPARE(requests.size(), 1);
        // The score check is sent exactly once and carries nothing but the student id.
        QCOMPARE(requests.first().fields, FormFields({{QStringLiteral("student_id"), QStringLiteral("42")}}));
        // contains on a QStringList matches whole lines, so the log must hold a line that is
        // exactly "score".
        QVERIFY(run.log.lines().contains(QStringLiteral("score")));

        const QList<RecordingRoutes::Call> pages = run.pages();
        if (!runs) {
            // Only the result: the service's right answers over the run length, on both screen sets.
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().route, QStringLiteral("showDrillResult"));
            // The result shows the service's correct count over the requested run length, not over
            // the attempted count. For example, 9 attempted with 2 right gives 2 of 6.
            const QVariantMap expected{
                {QStringLiteral("correctAnswers"), score.contains("\"correct_answers\":5") ? 5 : 2},
                {QStringLiteral("total"), 6},
                {QStringLiteral("title"), run.title()}};
            QCOMPARE(pages.first().args, expected);
            QCOMPARE(run.sent(run.questionEndpoint()), 0);
            QCOMPARE(run.menu().screenName(), QStringLiteral("Home"));
            QVERIFY(!run.drill().isLoading());
            return;
        }
        // A resumed or fresh run keeps the requested total of six; the check list and the counts
        // come from the score reply.
        QCOMPARE(run.drill().checkList(), checkList);
        QCOMPARE(run.drill().total(), 6);
        QCOMPARE(run.drill().correct(), correct);
        QCOMPARE(run.drill().attempted(), attempted);
        // For the resume case the log holds exactly "count: 3" and "Total: 4".
        QVERIFY(run.log.lines().contains(QStringLiteral("count: ") + QString::number(correct)));
        QVERIFY(run.log.lines().contains(QStringLiteral("Total: ") + QString::number(attempted)));
        // On the desktop the drill opens in the pane with no page pushed. On the phone a showDrill
        // page is pushed with the drill kind and the run length, and the menu stays on Home.
        if (desktop) {
            QVERIFY(pages.isEmpty());
            QCOMPARE(run.menu().screenName(), run.pane());
        } else {
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().route, QStringLiteral("showDrill"));
            const QVariantMap args{{QStringLiteral("drill"),
                                    run.speed ? QStringLiteral("speed-math") : QStringLiteral("vocabulary")},
                                   {QStringLiteral("testCount"), 6}};
            QCOMPARE(pages.first().args, args);
            QCOMPARE(run.menu().screenName(), QStringLiteral("Home"));
        }
        // The pane switch stops both drills; the run's own first question still arrives and opens.
        QVERIFY(run.drill().isLoading());
        QTRY_VERIFY(run.drill().isQuestionOpen());
        QVERIFY(!run.drill().isLoading());
        // A newly opened question shows the full ring.
        QCOMPARE(run.drill().progress(), 1.0);
        QCOMPARE(run.sent(run.questionEndpoint()), 1);
        // The question fetch is sent once and carries no form fields.
        QCOMPARE(run.received(run.questionEndpoint()).first().fields, FormFields());
        QCOMPARE(run.drill().options().size(), 4);
    }

    // The served question's right answer is "Candid". Matching is exact, so a different letter
    // case or a trailing blank counts as wrong (2), and an empty tapped value means no tap at all,
    // a time-out (0).
    void answerOutcomes_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("tapped"); // empty: the time runs out
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("isCorrect");
        for (const QString& drill : bothDrills) {
            const QByteArray d = drill.toLatin1();
            QTest::newRow((d + " right").constData()) << drill << "Candid" << 1 << "1";
            QTest::newRow((d + " wrong").constData()) << drill << "Frank" << 2 << "0";
            QTest::newRow((d + " letter case differs").constData()) << drill << "candid" << 2 << "0";
            QTest::newRow((d + " trailing blank").constData()) << drill << "Candid " << 2 << "0";
            QTest::newRow((d + " time-out").constData()) << drill << "" << 0 << "0";
        }
    }
    // Each row taps one answer, or lets the time run out, on the first question of a two-question
    // run, then checks the counts, the pause and the posted form.
    void answerOutcomes()
    {
        QFETCH(QString, drill);
        QFETCH(QString, tapped);
        QFETCH(int, status);
        QFETCH(QString, isCorrect);
        DrillRun run(drill);
        run.startFresh(2);
        // Ten ticks move the ring below full, and left records that value so the test can see it
        // frozen after a tap.
        run.tick(10);
        const double left = run.drill().progress();

        if (tapped.isEmpty()) {
            // 1000 ticks run past the question time of either drill, which is 900 or 200 ticks
            // according to the tick test.
            run.tick(1000);
            // After a time-out the holder reports no selection and no correct answer.
            QCOMPARE(run.drill().selected(), QString());
            QCOMPARE(run.drill().correctAnswer(), QString());
        } else {
            QVERIFY(run.tap(tapped));
            QCOMPARE(run.drill().selected(), tapped);
            QCOMPARE(run.drill().correctAnswer(), QStringLiteral("Candid"));
            // The log holds exactly "total_count: 1" once the tap is counted.
            QVERIFY(run.log.lines().contains(QStringLiteral("total_count: 1")));
            if (run.speed)
                QVERIFY(run.log.lines().contains(QStringLiteral("[%1, 0]").arg(status)));
            // The ring keeps the time that was left when the answer was taken.
            run.tick(50);
            QCOMPARE(run.drill().progress(), left);
        }
        // A tap and a time-out alike count as one attempt; only a status of 1 adds to correct.
        QCOMPARE(run.drill().checkList(), statuses({status, 0}));
        QCOMPARE(run.drill().attempted(), 1);
        QCOMPARE(run.drill().correct(), status == 1 ? 1 : 0);
        QVERIFY(!run.drill().isQuestionOpen());
        // The question is closed and the pause has begun with its counter at 2; the pause tick
        // test shows that it then counts down to 0 and ends on the following tick.
        QVERIFY(run.drill().isPausing());
        QCOMPARE(run.drill().pauseCount(), 2);
        // The post is counted as sent right away; the fake service receives it asynchronously,
        // hence the retrying compare. A time-out also posts, with is_correct "0".
        QCOMPARE(run.sent(run.answerEndpoint()), 1);
        QTRY_COMPARE(run.received(run.answerEndpoint()).size(), 1);
        QCOMPARE(run.received(run.answerEndpoint()).first().fields, answerFields(qPrintable(isCorrect)));
    }

    // The countdown lasts the drill's question time and the pause three seconds; after each question
    // the preferences hold the counts so far.
    void ticksEndQuestionsAndPauses_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("questionTicks");
        QTest::newRow("speed-math") << "speed-math" << 900;
        QTest::newRow("vocabulary") << "vocabulary" << 200;
    }
    // Runs the countdown of one question and the pause after it, tick by tick, and checks when the
    // answer is posted and when the preferences are written.
    void ticksEndQuestionsAndPauses()
    {
        QFETCH(QString, drill);
        QFETCH(int, questionTicks);
        DrillRun run(drill);
        run.startFresh(3);
        // tick() with no count advances one tick and returns how many it ran.
        QCOMPARE(run.tick(), 1);
        // The ring shows whole seconds left: the full time only before the first tick.
        QCOMPARE(int(run.drill().progress() * run.secondsPerQuestion()), run.secondsPerQuestion() - 1);
        // Ten ticks short of the question time, the question is still open and nothing is posted.
        run.tick(questionTicks - 11);
        QVERIFY(run.drill().isQuestionOpen());
        QVERIFY(run.drill().progress() > 0);
        QCOMPARE(run.sent(run.answerEndpoint()), 0);
        // Twenty more ticks cross the end. For speed math that is 890 ticks in all while open and
        // 910 once closed: the ring reads 0, one attempt is counted and the time-out is posted.
        run.tick(20);
        QVERIFY(!run.drill().isQuestionOpen());
        QCOMPARE(run.drill().progress(), 0.0);
        QCOMPARE(run.drill().attempted(), 1);
        QCOMPARE(run.sent(run.answerEndpoint()), 1);

        // Two pause ticks bring the counter to 0, but the next question is not yet fetched and the
        // preferences are not written yet.
        QCOMPARE(run.pauseTick(2), 2);
        QCOMPARE(run.drill().pauseCount(), 0);
        QCOMPARE(run.sent(run.questionEndpoint()), 1);
        QVERIFY(!run.app.preferences.contains(run.scoreKey()));
        // The third pause tick ends the pause. It writes the counts so far (0 right, 1 attempted,
        // list "[0,0,0]" for the timed-out first slot) and fetches the second question.
        run.pauseTick();
        QVERIFY(!run.drill().isPausing());
        QCOMPARE(run.sent(run.questionEndpoint()), 2);
        QCOMPARE(run.app.preferences.intValue(run.scoreKey()), 0);
        QCOMPARE(run.app.preferences.intValue(run.totalKey()), 1);
        QCOMPARE(run.app.preferences.textValue(run.listKey()), QStringLiteral("[0,0,0]"));
        QTRY_VERIFY(run.drill().isQuestionOpen());
        QCOMPARE(run.drill().progress(), 1.0);
    }

    void endOfRunWritesPreferencesAndOpensTheResult_data()
    {
        QTest::addColumn<QString>("drill");
        for (const QString& drill : bothDrills)
            QTest::newRow(qPrintable(drill)) << drill;
    }
    // Runs a two-question run to its end with one right and one wrong tap, then checks the
    // preferences, the result page and the posts.
    void endOfRunWritesPreferencesAndOpensTheResult()
    {
        QFETCH(QString, drill);
        DrillRun run(drill);
        run.startFresh(2);
        QVERIFY(run.tap(QStringLiteral("Candid")));
        run.pauseTick(3);
        QTRY_VERIFY(run.drill().isQuestionOpen());
        QVERIFY(run.tap(QStringLiteral("Frank")));
        // Two pause ticks into the last pause the result is not open yet.
        run.pauseTick(2);
        QCOMPARE(run.pages().size(), 1); // the drill page only
        // The final pause tick ends the run instead of fetching a third question. The question
        // count stays at 2, the preferences hold 1 of 2 with list "[1,2]", the result page opens
        // and no timer is left running.
        run.pauseTick();

        QCOMPARE(run.sent(run.questionEndpoint()), 2);
        QCOMPARE(run.app.preferences.intValue(run.scoreKey()), 1);
        QCOMPARE(run.app.preferences.intValue(run.totalKey()), 2);
        QCOMPARE(run.app.preferences.textValue(run.listKey()), QStringLiteral("[1,2]"));
        QCOMPARE(run.pages().size(), 2);
        QCOMPARE(run.pages().last().route, QStringLiteral("showDrillResult"));
        const QVariantMap expected{{QStringLiteral("correctAnswers"), 1},
                                   {QStringLiteral("total"), 2},
                                   {QStringLiteral("title"), run.title()}};
        QCOMPARE(run.pages().last().args, expected);
        QCOMPARE(run.runningTimers(), 0);
        // The two posts arrive in answer order: right, then wrong.
        QTRY_COMPARE(run.received(run.answerEndpoint()).size(), 2);
        QCOMPARE(run.received(run.answerEndpoint()).at(0).fields, answerFields("1"));
        QCOMPARE(run.received(run.answerEndpoint()).at(1).fields, answerFields("0"));
    }

    // Five situations for each drill, giving ten rows.
    void tapsThatDoNotCount_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("when");
        for (const QString& drill : bothDrills)
            for (const char* when : {"during the pause", "after the time-out",
                                     "while the next question loads", "on no option", "after closeTimer"})
                QTest::addRow("%s %s", qPrintable(drill), when) << drill << QString::fromLatin1(when);
    }
    // Each case brings the holder to a state where taps must be ignored, then checks that tapping
    // every option, or passing an out-of-range index, changes nothing and posts nothing.
    void tapsThatDoNotCount()
    {
        QFETCH(QString, drill);
        QFETCH(QString, when);
        DrillRun run(drill);
        run.startFresh(3);
        if (when == QStringLiteral("during the pause")) {
            QVERIFY(run.tap(QStringLiteral("Frank")));
            run.pauseTick();
        } else if (when == QStringLiteral("after the time-out")) {
            run.tick(1000);
        } else if (when == QStringLiteral("while the next question loads")) {
            QVERIFY(run.tap(QStringLiteral("Frank")));
            // A silent reply never answers the next question fetch, so the holder keeps waiting
            // with the previous options on show.
            HttpResponse silent;
            silent.silent = true;
            run.app.service.setResponse(QStringLiteral("/api") + run.questionEndpoint(), silent);
            run.pauseTick(3);
            // The second fetch has gone out and is left hanging.
            QCOMPARE(run.sent(run.questionEndpoint()), 2);
        } else if (when == QStringLiteral("after closeTimer")) {
            run.drill().closeTimer();
        }
        // A snapshot of the state that every ignored tap must leave as it is.
        const QList<int> checkList = run.drill().checkList();
        const int attempted = run.drill().attempted();
        const int correct = run.drill().correct();
        const QString selected = run.drill().selected();
        const int posts = run.sent(run.answerEndpoint());
        // Not even a changed signal may be emitted by a refused tap.
        QSignalSpy changed(&run.drill(), &Holder::changed);

        // In "on no option" the question is still open, so only the out-of-range indices below are
        // tried, not the real options.
        if (when != QStringLiteral("on no option"))
            for (const QString& option : run.drill().options())
                QVERIFY(!run.tap(option));
        // Indices -1 and the option count lie just outside the valid range and are refused in
        // every case.
        QVERIFY(!run.drill().takeAnswer(-1));
        QVERIFY(!run.drill().takeAnswer(int(run.drill().options().size())));
        QCOMPARE(run.drill().checkList(), checkList);
        QCOMPARE(run.drill().attempted(), attempted);
        QCOMPARE(run.drill().correct(), correct);
        QCOMPARE(run.drill().selected(), selected);
        QCOMPARE(run.sent(run.answerEndpoint()), posts);
        QCOMPARE(changed.count(), 0);
    }

    // closeTimer (every desktop pane switch, and a drill page that leaves) and the end of the session
    // stop both timers and forget the question on its way: nothing is posted for a question nobody saw.
    void stoppingEndsTheRun_data()
    {
        // Three ways of stopping at four points of a run, for both drills: 24 rows.
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("when");
        for (const QString& drill : bothDrills)
            for (const char* how : {"closeTimer", "pane switch", "logout"})
                for (const char* when :
                     {"question open", "pause", "first question on its way", "next question on its way"})
                    QTest::addRow("%s %s %s", qPrintable(drill), how, when)
                        << drill << QString::fromLatin1(how) << QString::fromLatin1(when);
    }
    // Stops a three-question desktop run in one of three ways at one of four points, then checks
    // that nothing restarts, nothing more is posted or fetched, and a late reply is dropped.
    void stoppingEndsTheRun()
    {
        QFETCH(QString, drill);
        QFETCH(QString, how);
        QFETCH(QString, when);
        DrillRun run(drill, QStringLiteral("Windows"));
        // Marks the delayed question so the test can see in the log that its reply did arrive.
        const QString late = QStringLiteral("late question");
        // The score check answers at once while the first question's reply is delayed by 200, so
        // start returns with that question still loading.
        if (when == QStringLiteral("first question on its way")) {
            run.serve(run.scoreEndpoint(), R"({"status":"success","score":[]})");
            run.serve(run.questionEndpoint(),
                      run.question(QStringLiteral("Candid"), {QStringLiteral("Lateword")}, late), 200);
            run.serveAnswers();
            QCoro::waitFor(run.start(3));
            QVERIFY(run.drill().isLoading());
        } else {
            run.startFresh(3);
            // A tap puts the run in its pause for every point but "question open".
            if (when != QStringLiteral("question open"))
                QVERIFY(run.tap(QStringLiteral("Candid")));
            if (when == QStringLiteral("next question on its way")) {
                // The next question's reply is delayed; three pause ticks send its request and
                // leave it on its way.
                run.serve(run.questionEndpoint(),
                          run.question(QStringLiteral("Candid"), {QStringLiteral("Lateword")}, late), 200);
                run.pauseTick(3);
            }
        }
        // The counts before the stop; neither may grow afterwards.
        const int posts = run.sent(run.answerEndpoint());
        const int questions = run.sent(run.questionEndpoint());

        if (how == QStringLiteral("closeTimer")) {
            run.drill().closeTimer();
        } else if (how == QStringLiteral("pane switch")) {
            // Moving the menu to another pane is the desktop pane switch.
            run.menu().updateScreen(QStringLiteral("Blog"));
        } else {
            QSignalSpy changed(&run.drill(), &Holder::changed);
            // Logout goes through the StudentDataOwner interface. It must emit exactly one change
            // and clear every field of the run.
            static_cast<StudentDataOwner&>(run.drill()).dropStudentData();
            QCOMPARE(changed.count(), 1);
            // A new student id, so the check below that every answer post carries 42 would catch a
            // post made after the logout.
            session().customersId = 77; // the next student signs in
            QVERIFY(run.drill().checkList().isEmpty());
            QVERIFY(run.drill().options().isEmpty());
            QCOMPARE(run.drill().total(), 0);
            QCOMPARE(run.drill().attempted(), 0);
            QCOMPARE(run.drill().correct(), 0);
            QCOMPARE(run.drill().selected(), QString());
            QCOMPARE(run.drill().correctAnswer(), QString());
        }
        // Its page covered and back on top does not bring a stopped run back.
        run.drill().setOnScreen(false);
        run.drill().setOnScreen(true);
        QCOMPARE(run.runningTimers(), 0);
        QVERIFY(!run.drill().isLoading());
        if (when.endsWith(QStringLiteral("on its way")))
            QTRY_VERIFY(run.log.contains(late)); // the late reply arrives, and is dropped
        // Thousands of ticks prove that no countdown or pause is left running to post or fetch
        // anything.
        run.tick(3000);
        run.pauseTick(10);
        QVERIFY(!run.drill().isQuestionOpen());
        QCOMPARE(run.runningTimers(), 0);
        QCOMPARE(run.sent(run.answerEndpoint()), posts);
        QCOMPARE(run.sent(run.questionEndpoint()), questions);
        QVERIFY(!run.drill().options().contains(QStringLiteral("Lateword")));
        QVERIFY(run.pages().isEmpty()); // no result page for a run nobody sees
        for (const FakeService::Request& post : run.received(run.answerEndpoint()))
            QCOMPARE(post.field(QStringLiteral("student_id")), QStringLiteral("42"));
        // closeTimer and a pane switch keep the three-slot list for the page; logout cleared it
        // above.
        if (how != QStringLiteral("logout")) // the page still shows where the run stood
            QCOMPARE(run.drill().checkList().size(), 3);
    }

    // A score check of the previous student that comes back after the logout starts nothing.
    void logoutDropsAScoreCheckOnItsWay()
    {
        for (const QString& drill : bothDrills) {
            DrillRun run(drill, QStringLiteral("Windows"));
            // A delayed, empty score reply with a marker, so its arrival can be seen in the log.
            run.serve(run.scoreEndpoint(), R"({"status":"success","score":[],"late":1})", 200);
            run.serveQuestion();
            QCoro::Task<> check = run.start(6);
            QVERIFY(run.drill().isLoading());
            // A logout while the check is pending clears the loading state at once.
            static_cast<StudentDataOwner&>(run.drill()).dropStudentData();
            QVERIFY(!run.drill().isLoading());
            // The reply still arrives and is logged, but it fetches no question, switches no pane
            // and leaves the check list empty.
            QCoro::waitFor(std::move(check));
            QVERIFY(run.log.contains(QStringLiteral("\"late\":1")));
            QCOMPARE(run.sent(run.questionEndpoint()), 0);
            QCOMPARE(run.menu().screenName(), QStringLiteral("Home"));
            QVERIFY(run.drill().checkList().isEmpty());
        }
    }

    // A tap on the other drill's tile switches the pane, which stops this drill.
    void theOtherDrillsStartStopsThisOne()
    {
        // Speed math is running on the desktop when the vocabulary drill is started.
        DrillRun run(QStringLiteral("speed-math"), QStringLiteral("Windows"));
        run.startFresh(2);
        run.app.service.setResponse(QStringLiteral("/api/vocabulary-score"),
                                    HttpResponse::json(R"({"status":"success","score":[]})"));
        run.app.service.setResponse(
            QStringLiteral("/api/vocabulary-questions"),
            HttpResponse::json(R"({"random_record":[{"word":"Frugal"}],"options":[]})"));
        // Starting the vocabulary run switches the pane to its questions, which stops speed math.
        QCoro::waitFor(run.vocabulary().loadVocabularyScore(2));
        QVERIFY(!run.speedMath().isQuestionOpen());
        QCOMPARE(run.menu().screenName(), QStringLiteral("vocabulary-questions"));
        QTRY_VERIFY(run.vocabulary().isQuestionOpen());
        // Only one question countdown runs afterwards, and it belongs to the vocabulary drill that
        // is now open.
        QCOMPARE(run.app.ticks.running(DrillProvider::questionTick), 1);
    }

    void overlappingScoreChecksKeepTheLatest_data()
    {
        QTest::addColumn<QString>("drill");
        for (const QString& drill : bothDrills)
            QTest::newRow(qPrintable(drill)) << drill;
    }
    // Two score checks overlap; the reply of the later check must win even though the earlier one
    // arrives last.
    void overlappingScoreChecksKeepTheLatest()
    {
        QFETCH(QString, drill);
        DrillRun run(drill);
        run.serveQuestion();
        // The queued replies answer the requests in order: the first gets the reply delayed by 300
        // with an empty score, the second gets one attempted and right at once.
        HttpResponse older = FakeService::jsonAfter(R"({"status":"success","score":[],"older":true})", 300);
        run.app.service.enqueueResponse(QStringLiteral("/api") + run.scoreEndpoint(), older);
        run.app.service.enqueueResponse(
            QStringLiteral("/api") + run.scoreEndpoint(),
            HttpResponse::json(
                R"({"status":"success","score":[{"attempted_questions":1,"correct_answers":1}]})"));
        // The first start is kept pending until its request has reached the service; the second
        // start is then run to completion before the first is awaited.
        QCoro::Task<> first = run.start(6);
        QTRY_COMPARE(run.received(run.scoreEndpoint()).size(), 1);
        QCoro::waitFor(run.start(6));
        QCoro::waitFor(std::move(first));
        QTRY_VERIFY(run.drill().isQuestionOpen());
        // The later check's counts hold: one slot done, a single question fetch and a single page,
        // despite the first reply arriving afterwards.
        QCOMPARE(run.drill().checkList(), statuses({1, 0, 0, 0, 0, 0}));
        QCOMPARE(run.drill().attempted(), 1);
        QCOMPARE(run.sent(run.questionEndpoint()), 1);
        QCOMPARE(run.pages().size(), 1);
        QVERIFY(!run.drill().isLoading());
    }

    // Builds malformed replies for three stages. Each drill gets 7 score cases plus its question
    // cases at two stages: 17 rows for speed math and 19 for vocabulary.
    void failuresEndTheFlowCleanly_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        // Each score body is not JSON, is not an object, or has a field missing or of the wrong
        // type; a count sent as text is refused too.
        const QList<QPair<const char*, QByteArray>> scoreBodies{
            {"html error page", "<html>502</html>"},
            {"not an object", R"([{"status":"success"}])"},
            {"status of another type", R"({"status":true,"score":[]})"},
            {"no score list", R"({"status":"success"})"},
            {"score not a list", R"({"status":"success","score":{"attempted_questions":1}})"},
            {"count missing", R"({"status":"success","score":[{"correct_answers":1}]})"},
            {"count as text",
             R"({"status":"success","score":[{"attempted_questions":"1","correct_answers":1}]})"},
        };
        // Speed math questions need an Equation, a text Answer and a non-empty options list.
        const QList<QPair<const char*, QByteArray>> speedBodies{
            {"no Answer", R"({"Equation":"2 + 2 =","options":["4","5"]})"},
            {"no options", R"({"Equation":"2 + 2 =","Answer":"4"})"},
            {"empty options", R"({"Equation":"2 + 2 =","Answer":"4","options":[]})"},
            {"Answer as a number", R"({"Equation":"2 + 2 =","Answer":4,"options":["4"]})"},
            {"html error page", "<html>502</html>"},
        };
        // Vocabulary questions need a non-empty record list whose first record has a text word,
        // and an options list; empty options are tested only alongside a first record with no word
        // or a numeric word.
        const QList<QPair<const char*, QByteArray>> vocabularyBodies{
            {"no record list", R"({"options":[{"word":"Frank"}]})"},
            {"empty record list", R"({"random_record":[],"options":[{"word":"Frank"}]})"},
            {"first record without word", R"({"random_record":[{"meaning":"open"}],"options":[]})"},
            {"no options", R"({"random_record":[{"word":"Candid","meaning":"open"}]})"},
            {"word as a number", R"({"random_record":[{"word":7}],"options":[]})"},
            {"html error page", "<html>502</html>"},
        };
        // An HTML body is served with status 502, any other with 200.
        for (const QString& drill : bothDrills) {
            for (const auto& [name, body] : scoreBodies)
                QTest::addRow("%s score %s", qPrintable(drill), name)
                    << drill << "score" << (body.startsWith('<') ? 502 : 200) << body;
            for (const char* stage : {"first question", "next question"})
                for (const auto& [name, body] :
                     drill == QStringLiteral("speed-math") ? speedBodies : vocabularyBodies)
                    QTest::addRow("%s %s %s", qPrintable(drill), stage, name)
                        << drill << QString::fromLatin1(stage) << (body.startsWith('<') ? 502 : 200) << body;
        }
    }
    // Serves the broken reply at its stage, then checks that the flow stops with one failure
    // message, one error log line and no timers.
    void failuresEndTheFlowCleanly()
    {
        QFETCH(QString, drill);
        QFETCH(QString, stage);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        DrillRun run(drill);
        QSignalSpy shown(&run.app.messages, &RecordingMessages::shown);
        const HttpResponse broken = HttpResponse::json(body, status);
        QString before;
        if (stage == QStringLiteral("score")) {
            run.app.service.setResponse(QStringLiteral("/api") + run.scoreEndpoint(), broken);
            QCoro::waitFor(run.start(6));
            // A broken score reply fetches no question and pushes no page.
            QCOMPARE(run.sent(run.questionEndpoint()), 0);
            QVERIFY(run.pages().isEmpty());
        } else if (stage == QStringLiteral("first question")) {
            run.serve(run.scoreEndpoint(), R"({"status":"success","score":[]})");
            run.app.service.setResponse(QStringLiteral("/api") + run.questionEndpoint(), broken);
            QCoro::waitFor(run.start(6));
            // A broken first question ends the loading with no options.
            QTRY_VERIFY(!run.drill().isLoading());
            QVERIFY(run.drill().options().isEmpty());
        } else {
            run.startFresh(6);
            before = run.drill().options().join(QLatin1Char('|'));
            QVERIFY(run.tap(QStringLiteral("Candid")));
            run.app.service.setResponse(QStringLiteral("/api") + run.questionEndpoint(), broken);
            // The pause ends as usual, so the counts so far are written to preferences before the
            // broken next question comes back.
            run.pauseTick(3);
            QTRY_COMPARE(shown.count(), 1);
            // The previous question stays on the page, not open; the counts so far are kept.
            QCOMPARE(run.drill().options().join(QLatin1Char('|')), before);
            QCOMPARE(run.app.preferences.intValue(run.scoreKey()), 1);
        }
        // Every stage shows the load-failure text exactly once.
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        // indexOf on a QStringList matches whole lines, so the log must hold a line that is
        // exactly "API Error: ".
        QVERIFY(run.log.indexOf(QStringLiteral("API Error: ")) >= 0);
        QVERIFY(!run.drill().isLoading());
        QVERIFY(!run.drill().isQuestionOpen());
        // Only a failed first question leaves the holder in its failed state.
        QCOMPARE(run.drill().hasFailed(), stage == QStringLiteral("first question"));
        QCOMPARE(run.runningTimers(), 0);
        // Tapping the first option left on show, or an empty string when none is, is refused.
        QVERIFY(!run.tap(run.drill().options().value(0)));
        // The end of the session leaves no failure behind for the next student.
        static_cast<StudentDataOwner&>(run.drill()).dropStudentData();
        QVERIFY(!run.drill().hasFailed());
    }

    // A score status other than success opens nothing and shows no message.
    void otherScoreStatusOpensNothing()
    {
        for (const QString& drill : bothDrills) {
            DrillRun run(drill, QStringLiteral("Windows"));
            QSignalSpy shown(&run.app.messages, &RecordingMessages::shown);
            run.serve(run.scoreEndpoint(), R"({"status":"failed","message":"No record"})");
            QSignalSpy changed(&run.drill(), &Holder::changed);
            QCoro::waitFor(run.start(2));
            QVERIFY(!run.drill().isLoading());
            // The holder still reports at least two changes while it handles the check.
            QVERIFY(changed.count() >= 2);
            QCOMPARE(run.sent(run.questionEndpoint()), 0);
            QVERIFY(run.pages().isEmpty());
            QCOMPARE(run.menu().screenName(), QStringLiteral("Home"));
            QCOMPARE(shown.count(), 0);
        }
    }

    // An answer the service did not take, whether its post got no reply or a reply that says so, is
    // logged and told; the run goes on. A reply of 200 with "status" "success" took it.
    void failedAnswerPostDoesNotStopTheRun_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("taken");

        struct Case {
            const char* name;
            int status;
            QByteArray body;
            bool drop;
            bool taken;
        };
        // Only the last two cases are taken. A 500 reply is not taken even if its body says
        // success, and drop stands for a connection lost before any reply.
        const Case cases[] = {
            {"html error page", 500, "<html></html>", false, false},
            {"lost connection", 200, "", true, false},
            {"500 with a JSON body", 500, R"({"status":"success"})", false, false},
            {"403 with a refusal", 403, R"({"status":"error","message":"Not allowed"})", false, false},
            {"refused", 200, R"({"status":"error","message":"is_correct must be 0 or 1"})", false, false},
            {"no status", 200, R"({"message":"Score saved successfully"})", false, false},
            {"status of another type", 200, R"({"status":true})", false, false},
            {"not an object", 200, R"(["success"])", false, false},
            {"taken", 200, R"({"status":"success"})", false, true},
            {"taken with the counts", 200,
             R"({"status":"success","message":"Score saved successfully","attempted_questions":1,)"
             R"("correct_answers":1})",
             false, true},
        };
        for (const QString& drill : bothDrills)
            for (const Case& c : cases)
                QTest::addRow("%s %s", qPrintable(drill), c.name)
                    << drill << c.status << c.body << c.drop << c.taken;
    }
    // Each row answers the first question of a two-question run right while the answer post fails
    // or succeeds, then checks that the run goes on with the right count kept.
    void failedAnswerPostDoesNotStopTheRun()
    {
        QFETCH(QString, drill);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, drop);
        QFETCH(bool, taken);
        DrillRun run(drill);
        QSignalSpy shown(&run.app.messages, &RecordingMessages::shown);
        run.startFresh(2);
        // HTML bodies are served as text, all others as JSON.
        HttpResponse answer =
            body.startsWith('<') ? HttpResponse::text(body, status) : HttpResponse::json(body, status);
        answer.drop = drop;
        run.app.service.setResponse(QStringLiteral("/api") + run.answerEndpoint(), answer);
        // The log is cleared so that the error count below covers only this one answer post.
        run.log.clear();
        QVERIFY(run.tap(QStringLiteral("Candid")));
        if (!taken) {
            // A post that is not taken shows the answer-not-saved text once.
            QTRY_COMPARE(shown.count(), 1);
            QCOMPARE(shown.first().first().toString(), QString::fromLatin1(Messages::answerNotSavedText));
        }
        run.pauseTick(3);
        QTRY_VERIFY(run.drill().isQuestionOpen());
        // The right answer still counts for this run whatever happened to its post.
        QCOMPARE(run.drill().correct(), 1);
        // By now the post has long been settled: told once, logged once, never sent again.
        QCOMPARE(shown.count(), taken ? 0 : 1);
        const QStringList& lines = run.log.lines();
        const auto errors = std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) {
            return line.startsWith(QStringLiteral("API Error: "));
        });
        QCOMPARE(int(errors), taken ? 0 : 1);
        // The service received exactly one answer post: no retry.
        QCOMPARE(run.received(run.answerEndpoint()).size(), 1);
    }

    // The served question has the word "Tenacious" with two other words as its choices.
    void vocabularyOffersTheWordAndItsChoicesShuffled()
    {
        DrillRun run(QStringLiteral("vocabulary"));
        run.serve(run.scoreEndpoint(), R"({"status":"success","score":[]})");
        run.serve(run.questionEndpoint(), run.question(QStringLiteral("Tenacious"),
                                                       {QStringLiteral("Frugal"), QStringLiteral("Candid")}));
        run.serveAnswers();
        QCoro::waitFor(run.start(2));
        QTRY_VERIFY(run.drill().isQuestionOpen());
        QStringList offered = run.drill().options();
        // The options come in shuffled order, so they are sorted before being compared.
        offered.sort();
        QCOMPARE(offered, QStringList({QStringLiteral("Candid"), QStringLiteral("Frugal"),
                                       QStringLiteral("Tenacious")}));
        // The first record's meaning is kept in the model as the question reply gives it.
        QCOMPARE(run.vocabulary().model().randomRecord->first().meaning, QStringLiteral("q"));
        QVERIFY(run.tap(QStringLiteral("Tenacious")));
        QCOMPARE(run.drill().checkList().first(), 1);
    }

    // Resuming two of six questions logs one whole line per slot: "newData" for each of the two
    // done slots and "newDataNotUpdated" for each of the four open ones.
    void resumeMarksDoneQuestionsInTheLog()
    {
        DrillRun run(QStringLiteral("speed-math"));
        run.serve(run.scoreEndpoint(),
                  R"({"status":"success","score":[{"attempted_questions":2,"correct_answers":0}]})");
        run.serveQuestion();
        QCoro::waitFor(run.start(6));
        QCOMPARE(run.log.lines().count(QStringLiteral("newData")), 2);
        QCOMPARE(run.log.lines().count(QStringLiteral("newDataNotUpdated")), 4);
        QCOMPARE(run.drill().checkList(), statuses({1, 1, 0, 0, 0, 0}));
    }
};

QTEST_MAIN(TestDrillHolders)
#include "tst_drill_holders.moc"
