/*
 * Runs a phone student's exam holder against a demo service on loopback and checks the demo's
 * replies: start, saves, pause, continue, submission, score, and refusals of bad requests. DemoRun
 * starts the service, sets the session's base URL from its port and registers the exam and score
 * holders. start and save await the holder's own requests with QCoro::waitFor, so the holder's
 * state is final when each check runs. The test app records the routes the holder asks for and the
 * messages it shows; lastPage and lastMessage read the latest of each. One slot switches
 * customersId in the session to act as another student.
 */
#include "support/test_app.h"

#include "demo_service.h"

#include "exams/all_test_list_proveder.h"
#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"

#include <QCoroTask>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int areaTest = 101;   // ten questions, 15 minutes
constexpr int pausedTest = 103; // shown as paused by the catalogue

// The exam holder of a phone student against the demo service on loopback.
struct DemoRun {
    DemoRun()
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        // The result is stored, not verified; each slot checks listening before it uses the
        // service.
        listening = demo.listen(0);
        app.registry.add<StartTestProveder>();
        app.registry.add<ScoreTestResultProveder>();
        session().apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(demo.port());
        // The demo records attempts per customer id, which the catalogue slot relies on when it
        // switches students.
        session().customersId = 42;
        session().deviceType = QStringLiteral("Android");
    }
    StartTestProveder& exam() { return app.registry.get<StartTestProveder>(); }
    void start(int testId) { QCoro::waitFor(exam().loadStartTestData(testId)); }
    // Sends the answer with the exam's own test, question and result ids. For example, save(1,
    // "3", 1) records "3" for the second question, bookmarks it, and sends the current elapsed
    // time and timeLeftSent.
    void save(int index, const QString& answer, int bookmark)
    {
        StartTestProveder& e = exam();
        e.setCurrentIndex(index);
        e.setAnswerId(index, answer);
        // The ids are dereferenced optionals, so start must have loaded a test before any save.
        QCoro::waitFor(e.saveAnswerData(*e.testId(), *e.questions().at(index).id, index, *e.resultId(),
                                        e.elapsed(), exam::recordedAnswer(e.answers().at(index)), bookmark,
                                        e.timeLeftSent()));
    }
    // Each spy entry holds the signal's arguments, and the first is the message text; the result
    // is an empty string when nothing was shown.
    QString lastMessage() const { return shown.isEmpty() ? QString() : shown.last().first().toString(); }
    QString lastPage() const
    {
        return app.routes.calls().isEmpty() ? QString() : app.routes.calls().last().route;
    }

    TestApp app;
    DemoService demo;
    bool listening = false;
    QSignalSpy shown{&app.messages, &RecordingMessages::shown};
};

} // namespace

class TestDemoExamSession : public QObject {
    Q_OBJECT
private slots:
    void aTestRunsFromStartToScore()
    {
        DemoRun run;
        QVERIFY(run.listening);
        run.start(areaTest);
        StartTestProveder& exam = run.exam();
        QCOMPARE(run.lastPage(), QStringLiteral("showExam"));
        QCOMPARE(exam.questions().size(), 10);
        QCOMPARE(exam.answers().size(), 10);
        QCOMPARE(exam.test().first().mockTitle, QStringLiteral("Quantitative Aptitude Area Test 1"));
        QCOMPARE(exam.timeLeft(), 15 * 60);
        QCOMPARE(exam.getTimerText(), QStringLiteral("15:00"));
        QCOMPARE(exam.notAnswered(), 10);
        QCOMPARE(exam::optionTexts(exam.questions().at(0))->size(), 4);
        QCOMPARE(exam.questions().at(3).questionType, QStringLiteral("one_liner"));
        QVERIFY(exam::optionTexts(exam.questions().at(3))->isEmpty());
        QVERIFY(exam.questions().at(4).paragraph->contains(QLatin1String("<b>")));
        const int resultId = *exam.resultId();

        // Thirty one-second ticks run the clock from 900 to 870 seconds, the time the following
        // saves send.
        run.app.ticks.fire(1000ms, 30);
        run.save(0, QStringLiteral("2"), 0);
        run.save(1, QStringLiteral("3"), 1);
        run.save(3, QStringLiteral("90"), 0);
        QCOMPARE(run.lastMessage(), QStringLiteral("Answer saved."));
        // After the save at index 3 the current index is 4, so a save moves on to the next
        // question.
        QCOMPARE(exam.currentIndex(), 4);
        QCOMPARE(exam.answered(), 3);
        const int savedTime = exam.timeLeftSent();
        QCOMPARE(savedTime, 15 * 60 - 30);

        QCoro::waitFor(exam.pauseTest(*exam.testId(), resultId));
        QCOMPARE(run.lastPage(), QStringLiteral("goHome"));
        // Pausing stops the one-second countdown; no timer of that interval is left running.
        QCOMPARE(run.app.ticks.running(1000ms), 0);

        // "Continue" starts the same attempt again, with its answers and the time of the last save.
        run.start(areaTest);
        // Continuing reuses the same attempt. The result id, the answers, the bookmark and the 870
        // seconds come back; question 2 counts as both answered and marked.
        QCOMPARE(*exam.resultId(), resultId);
        QCOMPARE(exam.timeLeft(), savedTime);
        QCOMPARE(exam.answers().at(0).answerId, QStringLiteral("2"));
        QCOMPARE(exam.answers().at(1).bookmarked, 1);
        QCOMPARE(exam.answers().at(3).answerId, QStringLiteral("90"));
        QCOMPARE((QList<int>{exam.answered(), exam.notAnswered(), exam.marked(), exam.answeredMarked()}),
                 (QList<int>{3, 7, 1, 1}));
        // A continued attempt opens at the first question, not at the one last saved.
        QCOMPARE(exam.currentIndex(), 0);

        QCoro::waitFor(exam.submitAnswerData(*exam.testId(), resultId, exam.timeLeftSent()));
        QCOMPARE(run.lastPage(), QStringLiteral("showScore"));
        QCOMPARE(run.app.routes.calls().last().args.value(QStringLiteral("totalQuestions")), 10);
        ScoreTestResultProveder& score = run.app.registry.get<ScoreTestResultProveder>();
        QTRY_VERIFY(!score.isLoading());
        QVERIFY(score.firstResult().has_value());
        const score::Result result = *score.firstResult();
        QCOMPARE(result.rightAnswered, 2);
        QCOMPARE(result.wrongAnswered, 1);
        QCOMPARE(result.notAttempted, 7);
        // Two right and one wrong give 2 × 4 − 1 = 7 marks; the seven untouched questions cost
        // nothing.
        QCOMPARE(result.marks, 2 * 4 - 1);
        QCOMPARE(result.timeLeft, savedTime);

        // The service takes the end of an attempt once: a second submission, which it calls already
        // submitted, finds the attempt's result and goes on to the score without telling the student it
        // failed. The next start is a new attempt.
        const int shown = int(run.shown.count());
        // The resend carries 0 seconds left, yet the marks stay 7 and showScore is asked for a
        // second time with no new message; the first result stands.
        QCoro::waitFor(exam.submitAnswerData(*exam.testId(), resultId, 0));
        QCOMPARE(run.app.routes.routes().count(QStringLiteral("showScore")), 2);
        QCOMPARE(run.shown.count(), shown);
        QCOMPARE(score.firstResult()->marks, 2 * 4 - 1);
        run.start(areaTest);
        // After a finished attempt, a new start opens a fresh result with all ten questions
        // unanswered.
        QVERIFY(*exam.resultId() != resultId);
        QCOMPARE(exam.notAnswered(), 10);
    }

    void questionTextsCarryHtmlAndAPicture()
    {
        DemoRun run;
        QVERIFY(run.listening);
        run.start(areaTest);
        const auto& questions = run.exam().questions();
        QVERIFY(questions.at(1).question->contains(QLatin1String("<table")));
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        // The third question's HTML carries an img whose src must point at the demo's own host and
        // port, under /media/.
        const QRegularExpressionMatch match = image.match(*questions.at(2).question);
        QVERIFY(match.hasMatch());
        const QUrl url(match.captured(1));
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(url.port(), int(run.demo.port()));
        QVERIFY(url.path().startsWith(QLatin1String("/media/")));

        QNetworkAccessManager network;
        // The unique_ptr deletes the reply at the end of the slot; QTRY_VERIFY keeps the event
        // loop running until the request finishes.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
        QVERIFY(!QImage::fromData(reply->readAll()).isNull());
    }

    void aPausedTestOfTheCatalogueContinues()
    {
        DemoRun run;
        QVERIFY(run.listening);
        run.start(pausedTest);
        const StartTestProveder& exam = run.exam();
        QCOMPARE(run.lastPage(), QStringLiteral("showExam"));
        // The demo's paused test 103 comes back with two answers, one of them also bookmarked, and
        // 20 × 60 − 4 × 60 = 960 seconds left.
        QCOMPARE(exam.answered(), 2);
        QCOMPARE(exam.answeredMarked(), 1);
        QCOMPARE(exam.timeLeft(), 20 * 60 - 4 * 60);
    }

    // The demo behaves like the service: each test has the questions its card counts, the test list
    // shows each student's own finished and paused tests, and one test needs a course first.
    void theTestListFollowsTheStudentsAttempts()
    {
        DemoRun run;
        QVERIFY(run.listening);
        run.app.registry.add<AllTestListProveder>();
        AllTestListProveder& list = run.app.registry.get<AllTestListProveder>();
        // Each call reloads series 11, so the card reflects the latest attempts; an id missing
        // from the list counts as Start.
        const auto actionOf = [&](int testId) {
            QCoro::waitFor(list.loadAllTestList(11, QStringLiteral("Quant")));
            for (qsizetype i = 0; i < list.mocks().size(); ++i)
                if (list.mocks().at(i).id == testId)
                    return list.cardAction(i);
            return catalogue::CardAction::Start;
        };
        // Test 102 shows Analyse from the demo's sample flags before this student has done
        // anything.
        QCOMPARE(actionOf(102), catalogue::CardAction::Analyse); // the sample flags of a fresh student

        StartTestProveder& exam = run.exam();
        run.start(areaTest);
        QCOMPARE(exam.questions().size(), 10);
        QCoro::waitFor(exam.pauseTest(*exam.testId(), *exam.resultId()));
        // Pausing turns the card to Continue, and submitting the continued attempt turns it to
        // Analyse.
        QCOMPARE(actionOf(areaTest), catalogue::CardAction::Continue);
        run.start(areaTest);
        QCoro::waitFor(exam.submitAnswerData(*exam.testId(), *exam.resultId(), exam.timeLeftSent()));
        QCOMPARE(actionOf(areaTest), catalogue::CardAction::Analyse);

        run.start(102);
        QCOMPARE(exam.questions().size(), 15);
        QCOMPARE(exam.answers().size(), 15);
        QCOMPARE(exam.questions().at(14).id, 1115); // the card's own question ids

        // Another student sees the sample flags, not the first student's attempts.
        session().customersId = 77;
        QCOMPARE(actionOf(areaTest), catalogue::CardAction::Start);

        const qsizetype routesBefore = run.app.routes.calls().size();
        run.start(104);
        // Test 104 asks for exactly one route, the course catalogue, and does not open the exam.
        QCOMPARE(run.app.routes.calls().size(), routesBefore + 1);
        QCOMPARE(run.lastPage(), QStringLiteral("showCourseCatalogue"));
    }

    void theDemoRefusesRequestsOfNoAttempt()
    {
        DemoRun run;
        QVERIFY(run.listening);
        run.start(areaTest);
        StartTestProveder& exam = run.exam();
        // A result id 100 past the real one is refused as an unknown test; the next call uses the
        // real result id with question id 1, which is refused as an unknown question. Neither
        // refusal counts an answer or moves the current index.
        QCoro::waitFor(
            exam.saveAnswerData(areaTest, 1, 0, *exam.resultId() + 100, 0, QStringLiteral("1"), 0, 10));
        QCOMPARE(run.lastMessage(), QStringLiteral("The test could not be found."));
        QCoro::waitFor(exam.saveAnswerData(areaTest, 1, 0, *exam.resultId(), 0, QStringLiteral("1"), 0, 10));
        QCOMPARE(run.lastMessage(), QStringLiteral("The question could not be found."));
        QCOMPARE(exam.answered(), 0);
        QCOMPARE(exam.currentIndex(), 0);
    }
};

QTEST_MAIN(TestDemoExamSession)
#include "tst_demo_exam_session.moc"
