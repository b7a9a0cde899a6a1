/*
 * Runs both drills end to end against a real demo service listening on a local port, rather than
 * against canned replies. DemoRun points the session's API base at that service, so every score
 * check, question fetch and answer post a test makes goes through it. The service's counts then
 * carry from one start of a run to the next. The first test walks a two-question run, starts it
 * again, lengthens it and switches student. The second posts missing or malformed forms straight
 * to the score endpoints.
 */
#include "demo_service.h"
#include "drill_run.h"

#include <QJsonObject>

// Both drills against the demo service itself: its sample questions decode into the drill records and
// its in-memory counts resume and close runs as the client expects.
class TestDemoDrills : public QObject {
    Q_OBJECT

    struct DemoRun : DrillRun {
        // Always built for the desktop device. Port 0 lets the system choose a free port, so the
        // base URL can only be built from demo.port() after listen has succeeded.
        explicit DemoRun(const QString& kind)
            : DrillRun(kind, QStringLiteral("Windows"))
            , demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
        {
            QVERIFY(demo.listen(0));
            session().apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(demo.port());
        }
        // Reads the right answer from whichever drill model is active: speed math keeps it in
        // answer, vocabulary in the word of the first random record. A missing optional, an empty
        // record list (through value(0)) or a missing word all give an empty string.
        QString rightAnswer()
        {
            return speed ? speedMath().model().answer.value_or(QString())
                         : vocabulary()
                               .model()
                               .randomRecord.value_or(QList<drills::RandomRecord>{})
                               .value(0)
                               .word.value_or(QString());
        }
        // QStringList::filter matches substrings, so every log line that contains the success text
        // counts once. The test expects one such line per answer the service has saved.
        int savedAnswers() const
        {
            return int(log.lines().filter(QStringLiteral("Score saved successfully")).size());
        }
        DemoService demo;
    };

private slots:
    // One row per drill; the row name and the drill kind are the same string.
    void runsResumeAndEndOnTheServiceCounts_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::newRow("speed-math") << "speed-math";
        QTest::newRow("vocabulary") << "vocabulary";
    }
    void runsResumeAndEndOnTheServiceCounts()
    {
        QFETCH(QString, drill);
        DemoRun run(drill);
        // A fresh student has no counts on the service, so a two-question run opens straight into
        // the drill pane on the desktop.
        QCoro::waitFor(run.start(2));
        QCOMPARE(run.menu().screenName(), run.pane());
        QTRY_VERIFY(run.drill().isQuestionOpen());
        // Both questions are still unanswered, and the served question carries four options, the
        // right one among them.
        QCOMPARE(run.drill().checkList(), QList<int>({0, 0}));
        QCOMPARE(run.drill().options().size(), 4);
        QVERIFY(run.drill().options().contains(run.rightAnswer()));
        if (run.speed)
            QVERIFY(!run.speedMath().model().equation.value_or(QString()).isEmpty());
        else
            QVERIFY(!run.vocabulary().model().randomRecord->first().meaning.value_or(QString()).isEmpty());

        // A right tap, then three pause ticks to get through the pause so that the second question
        // is fetched and opens.
        QVERIFY(run.tap(run.rightAnswer()));
        run.pauseTick(3);
        QTRY_VERIFY(run.drill().isQuestionOpen());
        run.tick(1000); // the second question times out
        run.pauseTick(3);
        // The right answer is marked 1; the timed-out question keeps 0.
        QCOMPARE(run.drill().checkList(), QList<int>({1, 0}));
        // On the desktop the drill runs in the pane, so the only page pushed is the result.
        QCOMPARE(run.pages().size(), 1);
        const QVariantMap result{{QStringLiteral("correctAnswers"), 1},
                                 {QStringLiteral("total"), 2},
                                 {QStringLiteral("title"), run.title()}};
        QCOMPARE(run.pages().last().args, result);
        // Both answers, the time-out included, are posted. The saves settle asynchronously, hence
        // the retrying compare.
        QTRY_COMPARE(run.savedAnswers(), 2);

        // The service now counts the run as done: the tile shows the result without a question.
        QCoro::waitFor(run.start(2));
        // Starting the completed run again pushes a second result page with the same numbers and
        // fetches no question: the count stays at the two from the first run.
        QCOMPARE(run.pages().size(), 2);
        QCOMPARE(run.pages().last().args, result);
        QCOMPARE(run.sent(run.questionEndpoint()), 2);

        // A longer run resumes after the two questions the service has counted.
        QCoro::waitFor(run.start(6));
        // The service has counted two attempted questions, one of them right. Of six slots, the
        // first two are therefore marked done with 1, whether or not they were answered right, and
        // the run opens on the third.
        QCOMPARE(run.drill().checkList(), QList<int>({1, 1, 0, 0, 0, 0}));
        QCOMPARE(run.drill().correct(), 1);
        QCOMPARE(run.drill().attempted(), 2);
        QTRY_VERIFY(run.drill().isQuestionOpen());

        // Counts are kept per student.
        session().customersId = 43;
        QCoro::waitFor(run.start(6));
        QCOMPARE(run.drill().attempted(), 0);
        QCOMPARE(run.drill().checkList(), QList<int>(6, 0));
    }

    // Posts forms directly through the app's web client, bypassing the drill holders, to check the
    // service's own input rules.
    void refusesPostsWithoutAStudent()
    {
        DemoRun run(QStringLiteral("speed-math"));
        const auto post = [&](const QString& endpoint, const FormFields& fields) {
            return QCoro::waitFor(run.app.web.postForm(endpoint, fields)).json().toObject();
        };
        // An empty form, with no student_id, must be refused by both score lookups and by the
        // speed math save.
        const FormFields none;
        for (const QString& endpoint :
             {QStringLiteral("/speedmath-score"), QStringLiteral("/vocabulary-score"),
              QStringLiteral("/save-speedmath-score")})
            QCOMPARE(post(endpoint, none).value(QStringLiteral("status")).toString(),
                     QStringLiteral("error"));
        // An is_correct value other than the expected flag is refused even with a valid student.
        const FormFields badAnswer{{QStringLiteral("student_id"), QStringLiteral("42")},
                                   {QStringLiteral("is_correct"), QStringLiteral("yes")}};
        QCOMPARE(post(QStringLiteral("/save-vocabulary-score"), badAnswer)
                     .value(QStringLiteral("status"))
                     .toString(),
                 QStringLiteral("error"));
        // A known student with no history is not an error: the score list comes back empty.
        const FormFields student{{QStringLiteral("student_id"), QStringLiteral("42")}};
        QCOMPARE(post(QStringLiteral("/vocabulary-score"), student)
                     .value(QStringLiteral("score"))
                     .toArray()
                     .size(),
                 0);
    }
};

QTEST_MAIN(TestDemoDrills)
#include "tst_demo_drills.moc"
