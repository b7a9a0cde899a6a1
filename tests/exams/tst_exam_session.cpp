/*
 * Runs StartTestProveder, the exam holder, through whole attempts against a fake web service and a
 * tick source the tests fire by hand, with a signed-in desktop student set up by ExamRun. Helpers
 * in the anonymous namespace build start replies from examreplies and swap single keys to make
 * malformed ones. They also program failing or delayed replies per path, launch saves from short
 * step strings without awaiting them, and read back the saves and ends the service received. Each
 * slot, often fed by rows from its _data twin, starts an attempt and then steers saves, clears,
 * pauses, ticks and submissions. It then compares the recorded requests, the routes opened, the
 * messages shown and the holder's counters. Overlapping work is modelled with delayed replies: a
 * test starts a task, acts while the task waits, and only then blocks in QCoro::waitFor.
 */
#include "support/holder_run.h"
#include "support/log_capture.h"
#include "support/test_app.h"

#include "exam_replies.h"

#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;
using Fields = QList<QPair<QString, QString>>;

namespace {

using examreplies::answer;
using examreplies::resultId;
using examreplies::testId;

// Builds count answer records that all carry the text "0", which the chosenOption rows treat as no
// choice; the default start of three such records therefore opens with notAnswered 3 and nothing
// answered or marked.
QJsonArray freshAnswers(int count)
{
    QJsonArray answers;
    for (int i = 0; i < count; ++i)
        answers.append(answer(QStringLiteral("0")));
    return answers;
}

// A successful start of a test with one question per answer record.
QJsonObject startObject(int timeLeft = 90, const QJsonArray& answers = freshAnswers(3))
{
    // Question ids run from 900 upward, one per answer record, so the record at index 2 pairs with
    // id 902; ExamRun::save and startSave rely on this 900 + index mapping when they name
    // question_id.
    QJsonArray questions;
    for (int i = 0; i < answers.size(); ++i)
        questions.append(
            QJsonObject{{QStringLiteral("id"), 900 + i},
                        {QStringLiteral("question_type"), QStringLiteral("mcq")},
                        {QStringLiteral("question"), QStringLiteral("<p>Question <b>%1</b></p>").arg(i + 1)},
                        {QStringLiteral("options"), QStringLiteral(R"(["A","B","C","D"])")}});
    // The options stay a JSON array held as text, which startTakesTheAttempt later finds unchanged
    // in the loaded question.
    return examreplies::startObject(questions, answers, timeLeft);
}

// Compact output puts no whitespace in the reply bodies, so the bodies are byte-identical for
// identical objects.
QByteArray bytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The default start reply has 90 seconds left and three unanswered questions, so a fresh attempt's
// timer reads 01:30.
QByteArray startReply(int timeLeft = 90, const QJsonArray& answers = freshAnswers(3))
{
    return bytes(startObject(timeLeft, answers));
}

// A good start reply with one key replaced.
QByteArray startWith(const char* key, const QJsonValue& value)
{
    QJsonObject object = startObject();
    // QJsonObject::insert overwrites an existing key, so a row can swap test, result, questions or
    // answers while the rest of the reply stays good; inserting an undefined QJsonValue removes
    // the key instead, which is how the answers-missing row drops answers entirely.
    object.insert(QLatin1String(key), value);
    return bytes(object);
}

// A successful JSON reply carrying the message the holder shows; tests compare that text through
// messages().
HttpResponse okReply(const char* message)
{
    return HttpResponse::json(
        bytes({{QStringLiteral("success"), true}, {QStringLiteral("message"), QString::fromUtf8(message)}}));
}

// A client with the exam holder and the holders its flows reach, and a signed-in desktop student.
struct ExamRun : HolderRun<StartTestProveder, ScoreTestResultProveder> {
    // Sets the session fields the requests read: customersId 42 shows up as student_id "42" in
    // each request body the tests compare, and deviceType Windows selects the desktop flows until
    // a test overrides it. The timeout is passed on to HolderRun; the tests whose rows include
    // time-outs build the run with 400ms.
    explicit ExamRun(std::chrono::milliseconds timeout = WebService::defaultTimeout)
        : HolderRun(timeout)
    {
        session().customersId = 42;
        session().examCategoryId = 1;
        session().deviceType = QStringLiteral("Windows");
    }
    // Fetched from the app's registry on each call, so the tests drive the same holder instance
    // the flows and routes use.
    StartTestProveder& exam() { return app.registry.get<StartTestProveder>(); }

    // Programs /api/start-test for this start and blocks until loadStartTestData has finished, so
    // the attempt is open, or refused, before the test goes on.
    void start(const QByteArray& reply = startReply())
    {
        app.service.setResponse(QStringLiteral("/api/start-test"), HttpResponse::json(reply));
        QCoro::waitFor(exam().loadStartTestData(testId));
    }
    // With the default index -1 it saves the holder's current question; otherwise index picks it.
    // Elapsed time and timeLeftSent come from the holder itself, and saveUpdatesTheAnswer expects
    // time_taken 5 and time_left 85 after five ticks of a 90-second start.
    void save(const QString& answer, int bookmark, int index = -1)
    {
        StartTestProveder& e = exam();
        const int at = index < 0 ? e.currentIndex() : index;
        QCoro::waitFor(e.saveAnswerData(testId, 900 + at, at, resultId, e.elapsed(), answer, bookmark,
                                        e.timeLeftSent()));
    }
    // Where the flows went, in order ("showExam", "showScore", ...); the pages each set opens for
    // them are the routes' own tests.
    QStringList pages() const { return app.routes.routes(); }
    // Each entry of shown is one displayed message whose first argument is its text, so the list
    // reads in the order the student saw the messages.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& args : shown)
            texts << args.first().toString();
        return texts;
    }
    // Counts the timers running at a one-second interval; these tests expect 2 while an attempt
    // runs and 0 once it has stopped, ended or never opened.
    int ticking() const { return app.ticks.running(1000ms); }
};

// Makes every request to path fail in the named way from now on, so a resend before the submission
// meets the same failure.
void breakPath(ExamRun& run, const QString& path, const QString& failure)
{
    // Any failure name other than dropped or time-out, such as html, keeps this 502 HTML body,
    // which is not JSON and so cannot be read as a reply.
    HttpResponse response = HttpResponse::text(QByteArrayLiteral("<html>502 Bad Gateway</html>"), 502);
    if (failure == QLatin1String("dropped"))
        response.drop = true;
    else if (failure == QLatin1String("time-out"))
        response.silent = true;
    run.app.service.setResponse(path, response);
}

// Texts compared through messages(): loadFailed for malformed starts, notSaved for saves without a
// readable reply, notSubmitted for submissions that were neither confirmed nor found ended.
const QString loadFailed = QString::fromLatin1(Messages::loadFailedText);
const QString notSaved = QString::fromLatin1(StartTestProveder::answerNotSavedText);
const QString notSubmitted = QString::fromLatin1(StartTestProveder::testNotSubmittedText);

// A reply to one request: "ok", "refused", "500" (a refusal with the status 500) or "lost" (the
// connection drops), after delayMs.
HttpResponse answerOf(const QString& reply, int delayMs = 0)
{
    // Any other reply word, ok and lost included, gets the Answer saved body; lost keeps that body
    // but also sets drop, and the rows with a lost save never expect Answer saved for it.
    HttpResponse response =
        reply == QLatin1String("refused")
            ? HttpResponse::json(QByteArrayLiteral(R"({"success": false, "message": "Closed"})"))
        : reply == QLatin1String("500")
            ? HttpResponse::json(QByteArrayLiteral(R"({"success": false, "message": "Server busy"})"), 500)
            : okReply("Answer saved");
    response.drop = reply == QLatin1String("lost");
    response.delayMs = delayMs;
    return response;
}

// Starts a save or clear of the form "kind:question:answer:reply:delay" without waiting for it; kind is
// "save", "mark", "clear" (the desktop's) or "phone clear". The service answers it as reply says.
// "choose:question:answer" only records a choice, as an option tap does.
QCoro::Task<> startSave(ExamRun& run, const QString& step)
{
    // Worked split: "save:1:3:ok:150" gives kind save, question 1, answer 3, reply ok and delay
    // 150; "clear:0::lost:150" gives an empty answer. A choose step has only three parts, so the
    // reply and delay parts are read only after its early return.
    const QStringList part = step.split(QLatin1Char(':'));
    const QString kind = part.at(0);
    const int at = part.at(1).toInt();
    const QString answer = part.at(2);
    if (kind == QLatin1String("choose")) {
        run.exam().setAnswerId(at, answer);
        // A choice sends no request, so an already finished task is returned, which keeps the
        // caller's list of tasks uniform for every step kind.
        return []() -> QCoro::Task<> { co_return; }();
    }
    // Queued for this request before the call is made; later requests to the path, such as the
    // submission's resends, meet what the test set with setResponse, as the rows' resend column
    // shows.
    run.app.service.enqueueResponse(QStringLiteral("/api/save-answer"),
                                    answerOf(part.at(3), part.at(4).toInt()));
    StartTestProveder& exam = run.exam();
    // The phone's clear goes through clearResponseAtOnce with time taken 0; the service records it
    // like the desktop clear, as "0  0" for question 0.
    if (kind == QLatin1String("phone clear"))
        return exam.clearResponseAtOnce(testId, 900 + at, at, resultId, 0, exam.timeLeftSent());
    // Only a non-empty answer is recorded locally first; a clear leaves the local choice alone and
    // sends an empty answer.
    if (!answer.isEmpty())
        exam.setAnswerId(at, answer);
    // mark sends bookmark 1, save and clear send 0; the task is returned unawaited so several
    // saves can be on their way when the submission starts.
    return exam.saveAnswerData(testId, 900 + at, at, resultId, 0, answer,
                               kind == QLatin1String("mark") ? 1 : 0, exam.timeLeftSent());
}

// The saves and ends the service received, in order: "question_no answer is_bookmarked" or "end".
QStringList savesAndEnds(const ExamRun& run)
{
    // A clear sends an empty answer, so its line has two spaces: question 0 cleared reads "0  0",
    // while a marked save of option 3 on question 1 reads "1 3 1".
    QStringList sent;
    for (const FakeService::Request& request : run.app.service.requests())
        if (request.path == QLatin1String("/api/end-test"))
            sent << QStringLiteral("end");
        else if (request.path == QLatin1String("/api/save-answer"))
            sent << request.field(QStringLiteral("question_no")) + QLatin1Char(' ') +
                        request.field(QStringLiteral("answer")) + QLatin1Char(' ') +
                        request.field(QStringLiteral("is_bookmarked"));
    return sent;
}

} // namespace

// Each private slot is one test; a slot named X_data fills the columns and rows that QTest feeds
// to X, which then runs once per row.
class TestExamSession : public QObject {
    Q_OBJECT
private slots:
    // Columns: the device type set before the start, the start reply body, the routes expected,
    // the messages expected, and whether the attempt runs (two timers, three questions and
    // answers, one test and one result record).
    void startOutcome_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("running");

        // A type 1 refusal opens the course catalogue on both devices and shows no message at all.
        const QByteArray refusedType1 =
            QByteArrayLiteral(R"({"success": false, "type": "1", "message": "Buy a course"})");
        QTest::newRow("ok, desktop") << QStringLiteral("Windows") << startReply()
                                     << QStringList{QStringLiteral("showExam")} << QStringList{} << true;
        QTest::newRow("ok, phone") << QStringLiteral("Android") << startReply()
                                   << QStringList{QStringLiteral("showExam")} << QStringList{} << true;
        QTest::newRow("type 1, desktop")
            << QStringLiteral("Windows") << refusedType1 << QStringList{QStringLiteral("showCourseCatalogue")}
            << QStringList{} << false;
        QTest::newRow("type 1, phone")
            << QStringLiteral("Android") << refusedType1 << QStringList{QStringLiteral("showCourseCatalogue")}
            << QStringList{} << false;
        QTest::newRow("refused") << QStringLiteral("Windows")
                                 << QByteArrayLiteral(R"({"success": false, "message": "Not open yet"})")
                                 << QStringList{} << QStringList{QStringLiteral("Not open yet")} << false;
        // Here success is the text "true", not the boolean, and no message is given; the row
        // expects no route, no running attempt and the shown text "null".
        QTest::newRow("refused without message")
            << QStringLiteral("Windows") << QByteArrayLiteral(R"({"success": "true", "type": 1})")
            << QStringList{} << QStringList{QStringLiteral("null")} << false;

        // Each malformed row runs on the desktop and expects no route, only the loadFailed
        // message, and no running attempt.
        const auto malformed = [&](const char* name, const QByteArray& reply) {
            QTest::newRow(name) << QStringLiteral("Windows") << reply << QStringList{}
                                << QStringList{loadFailed} << false;
        };
        // Each of these replaces one key of a good start: an empty or non-list test, an empty
        // result or one whose time_left is missing or text, no questions, two answers for three
        // questions, answers removed, or an answers list holding the number 7.
        malformed("empty test", startWith("test", QJsonArray{}));
        malformed("test not a list", startWith("test", QJsonObject{{QStringLiteral("id"), testId}}));
        malformed("empty result", startWith("result", QJsonArray{}));
        malformed("result without time_left",
                  startWith("result", QJsonArray{QJsonObject{{QStringLiteral("id"), resultId}}}));
        malformed("time_left as text",
                  startWith("result",
                            QJsonArray{QJsonObject{{QStringLiteral("id"), resultId},
                                                   {QStringLiteral("time_left"), QStringLiteral("90")}}}));
        malformed("empty questions", startWith("questions", QJsonArray{}));
        malformed("short answers", startWith("answers", freshAnswers(2)));
        malformed("answers missing", startWith("answers", QJsonValue()));
        malformed("answer not an object", startWith("answers", QJsonArray{answer(QStringLiteral("0")),
                                                                          answer(QStringLiteral("0")), 7}));
        // Whole bodies that are not an object: a JSON array and an HTML page.
        malformed("array reply", QByteArrayLiteral("[]"));
        malformed("not JSON", QByteArrayLiteral("<html>oops</html>"));
    }
    void startOutcome()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, messages);
        QFETCH(bool, running);
        ExamRun run;
        LogCapture log;
        // The run's constructor sets Windows; the row's device replaces it before the start is
        // made.
        session().deviceType = device;
        run.app.service.setResponse(QStringLiteral("/api/get-courses"),
                                    HttpResponse::json(QByteArrayLiteral("[]")));
        run.start(reply);

        const StartTestProveder& exam = run.exam();
        QCOMPARE(run.pages(), pages);
        QCOMPARE(run.messages(), messages);
        QVERIFY(!exam.isLoading());
        QVERIFY(!exam.isStarting());
        // A running attempt has two one-second timers; a refused or malformed start leaves none,
        // so nothing ticks for an attempt that never opened.
        QCOMPARE(run.ticking(), running ? 2 : 0);
        QCOMPARE(exam.questions().size(), running ? 3 : 0);
        QCOMPARE(exam.answers().size(), running ? 3 : 0);
        QCOMPARE(exam.test().size(), running ? 1 : 0);
        QCOMPARE(exam.result().size(), running ? 1 : 0);
        // An API Error log line appears exactly in the loadFailed rows and not for refusals the
        // service explained with its own text.
        QCOMPARE(log.indexOf(QStringLiteral("API Error: ")) >= 0, messages == QStringList{loadFailed});

        // One start request per row, carrying student 42 and test 101, whatever the reply turns
        // out to be.
        const auto start = run.app.service.requestsTo(QStringLiteral("/api/start-test"));
        QCOMPARE(start.size(), 1);
        QCOMPARE(start.first().fields, (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                                               {QStringLiteral("test_id"), QStringLiteral("101")}}));
    }

    void recordsKeepWhatTheServiceSent()
    {
        // Fields absent from the JSON come back as null in toJson, in a fixed key order, so
        // writing a record out shows exactly what the service sent.
        const exam::Test test = exam::Test::fromJson(QJsonObject{
            {QStringLiteral("id"), 7}, {QStringLiteral("mock_title"), QStringLiteral("Mini Mock")}});
        QCOMPARE(test.toJson(),
                 QByteArrayLiteral(R"({"id":7,"mock_title":"Mini Mock","mock_duration":null,"pass_per":null,)"
                                   R"("negative_marks":null,"total_marks":null})"));
        // The options text, uneven spacing included, stays unchanged in the record; only
        // optionTexts parses it, here into four strings.
        const QString options = QStringLiteral(R"([ "10 %", "20 %",  "30 %", "40 %" ])");
        const exam::QuestionList question =
            exam::QuestionList::fromJson(QJsonObject{{QStringLiteral("options"), options}});
        QCOMPARE(question.options, options);
        QCOMPARE(exam::optionTexts(question), (QStringList{QStringLiteral("10 %"), QStringLiteral("20 %"),
                                                           QStringLiteral("30 %"), QStringLiteral("40 %")}));
        // An options list holding a non-string, or a record with no options at all, gives an empty
        // result that tests as false.
        QVERIFY(!exam::optionTexts(exam::QuestionList::fromJson(
            QJsonObject{{QStringLiteral("options"), QStringLiteral(R"(["a", 2])")}})));
        QVERIFY(!exam::optionTexts(exam::QuestionList{}));
        // time_left given as text makes Result::fromJson throw DecodeError, matching the
        // loadFailed that startOutcome expects for the time_left-as-text row.
        QVERIFY_THROWS_EXCEPTION(DecodeError, exam::Result::fromJson(QJsonObject{
                                                  {QStringLiteral("time_left"), QStringLiteral("90")}}));
    }

    void chosenOption_data()
    {
        // Columns: the answer_id value of a record, the option number chosenOption reads from it,
        // and the text recordedAnswer keeps.
        QTest::addColumn<QJsonValue>("answerId");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("3") << QJsonValue(QStringLiteral("3")) << 3 << QStringLiteral("3");
        // "0", an empty string, "null" in either case and an absent value all mean no choice:
        // option 0 and no recorded text.
        QTest::newRow("0") << QJsonValue(QStringLiteral("0")) << 0 << QString();
        QTest::newRow("empty") << QJsonValue(QString()) << 0 << QString();
        QTest::newRow("null text") << QJsonValue(QStringLiteral("null")) << 0 << QString();
        QTest::newRow("Null") << QJsonValue(QStringLiteral("Null")) << 0 << QString();
        QTest::newRow("absent") << QJsonValue() << 0 << QString();
        // Typed text is no option number, so chosenOption gives 0 while recordedAnswer keeps "42
        // km" for questions answered by typing.
        QTest::newRow("typed text") << QJsonValue(QStringLiteral("42 km")) << 0 << QStringLiteral("42 km");
    }
    void chosenOption()
    {
        QFETCH(QJsonValue, answerId);
        QFETCH(int, option);
        QFETCH(QString, recorded);
        const auto record = exam::AnswerListModel::fromJson(answer(answerId));
        QCOMPARE(exam::chosenOption(record), option);
        QCOMPARE(exam::recordedAnswer(record), recorded);
    }

    void startTakesTheAttempt()
    {
        ExamRun run;
        // The spy is attached before the call so it also catches the change emitted while the load
        // is still in flight.
        QSignalSpy changed(&run.exam(), &Holder::changed);
        run.app.service.setResponse(QStringLiteral("/api/start-test"), HttpResponse::json(startReply()));
        QCoro::Task<> starting = run.exam().loadStartTestData(testId);
        // The flag is checked before the task is awaited, so it must be set by the time the call
        // first waits for the service.
        QVERIFY(run.exam().isLoading());
        QVERIFY(changed.count() >= 1);
        QCoro::waitFor(std::move(starting));

        const StartTestProveder& exam = run.exam();
        QCOMPARE(exam.testId(), testId);
        QCOMPARE(exam.resultId(), resultId);
        QCOMPARE(exam.test().first().mockTitle, QStringLiteral("Quant Mock 1"));
        QCOMPARE(exam.questions().at(1).options, QStringLiteral(R"(["A","B","C","D"])"));
        QCOMPARE(exam.timeLeft(), 90);
        QCOMPARE(exam.timeLeftSent(), 90);
        // 90 seconds reads as 01:30, minutes and seconds.
        QCOMPARE(exam.getTimerText(), QStringLiteral("01:30"));
        QCOMPARE(exam.currentIndex(), 0);
        QCOMPARE(exam.elapsed(), 0);
        // All three fresh records carry "0", so none counts as answered.
        QCOMPARE(exam.notAnswered(), 3);
    }

    // The start counts the legend from the reply's answers and logs the answered count.
    void theStartCountsTheLegend()
    {
        ExamRun run;
        LogCapture log;
        // Four records: "2" and "4" count as answered, the absent value and "null" as not
        // answered; the expected marked and answeredMarked counts follow from the second value
        // each record was built with.
        run.start(
            startReply(90, QJsonArray{answer(QStringLiteral("2"), 1), answer(QJsonValue()),
                                      answer(QStringLiteral("null"), 1), answer(QStringLiteral("4"), 2)}));
        const StartTestProveder& exam = run.exam();
        QCOMPARE((QList<int>{exam.answered(), exam.notAnswered(), exam.marked(), exam.answeredMarked()}),
                 (QList<int>{2, 2, 2, 1}));
        // The logged count is of answered records, 2 here.
        QVERIFY(log.lines().contains(QStringLiteral("totalAnswer: 2")));
    }

    void saveUpdatesTheAnswer_data()
    {
        // from is the current question before the save and to the one after it; answerId and
        // attempted are what the record at from holds afterwards.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("bookmark");
        QTest::addColumn<QString>("answerId");
        QTest::addColumn<int>("attempted");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("counts"); // answered, notAnswered, marked, answeredMarked
        // Worked row: saving "2" on question 0 without a bookmark records answer 2 and attempted
        // 1, moves to question 1, and leaves 1 answered and 2 not answered.
        QTest::newRow("save & next") << 0 << QStringLiteral("2") << 0 << QStringLiteral("2") << 1 << 1
                                     << QList<int>{1, 2, 0, 0};
        QTest::newRow("mark for review")
            << 0 << QStringLiteral("3") << 1 << QStringLiteral("3") << 1 << 1 << QList<int>{1, 2, 1, 1};
        // Marking with no answer keeps the question unattempted but marked: 0 answered, 3 not
        // answered, 1 marked and 0 answered-and-marked.
        QTest::newRow("mark without answer")
            << 1 << QString() << 1 << QString() << 0 << 2 << QList<int>{0, 3, 1, 0};
        QTest::newRow("clear response")
            << 0 << QString() << 0 << QString() << 0 << 1 << QList<int>{0, 3, 0, 0};
        QTest::newRow("one-liner text") << 1 << QStringLiteral("42 km") << 0 << QStringLiteral("42 km") << 1
                                        << 2 << QList<int>{1, 2, 0, 0};
        // Question 2 is the last of three, so the save leaves the index at 2 instead of moving on.
        QTest::newRow("last question stays")
            << 2 << QStringLiteral("1") << 0 << QStringLiteral("1") << 1 << 2 << QList<int>{1, 2, 0, 0};
    }
    void saveUpdatesTheAnswer()
    {
        QFETCH(int, from);
        QFETCH(QString, answer);
        QFETCH(int, bookmark);
        QFETCH(QString, answerId);
        QFETCH(int, attempted);
        QFETCH(int, to);
        QFETCH(QList<int>, counts);
        ExamRun run;
        LogCapture log;
        run.start();
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        // Five ticks before the save give time_taken 5 and, from a 90-second start, time_left 85
        // in the request.
        run.app.ticks.fire(1000ms, 5);
        run.exam().setCurrentIndex(from);
        run.save(answer, bookmark);

        const StartTestProveder& exam = run.exam();
        const exam::AnswerListModel& record = exam.answers().at(from);
        QCOMPARE(record.answerId, answerId);
        QCOMPARE(record.attempted, attempted);
        QCOMPARE(record.bookmarked, bookmark);
        // The record keeps the five seconds spent on the question.
        QCOMPARE(record.timeTaken, 5);
        QCOMPARE(exam.currentIndex(), to);
        QCOMPARE((QList<int>{exam.answered(), exam.notAnswered(), exam.marked(), exam.answeredMarked()}),
                 counts);
        // Each row, clears and marks included, shows the service's message exactly once.
        QCOMPARE(run.messages(), QStringList{QStringLiteral("Answer saved")});
        QVERIFY(!exam.isLoading());
        // The log holds a line with the question index and the answer sent, and a line reporting
        // time_taken 0 must come after it.
        const int at = log.indexOf(QStringLiteral("DDDD:%1 %2").arg(from).arg(answer));
        QVERIFY(at >= 0);
        // A log line reading just "3" appears only in the rows where the index moved.
        QCOMPARE(log.lines().contains(QStringLiteral("3")), to != from);
        QVERIFY(log.indexOf(QStringLiteral("time_taken=>>>>> 0"), at) > at);
        // QCOMPARE on the list checks order too: the save posts these nine fields in exactly this
        // order.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer")).first().fields,
                 (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                         {QStringLiteral("test_id"), QStringLiteral("101")},
                         {QStringLiteral("question_id"), QString::number(900 + from)},
                         {QStringLiteral("question_no"), QString::number(from)},
                         {QStringLiteral("result_id"), QStringLiteral("555")},
                         {QStringLiteral("time_taken"), QStringLiteral("5")},
                         {QStringLiteral("answer"), answer},
                         {QStringLiteral("time_left"), QStringLiteral("85")},
                         {QStringLiteral("is_bookmarked"), QString::number(bookmark)}}));
    }

    void failedSaveKeepsTheLocalChoice_data()
    {
        // Each failure pairs with the message shown: the service's own text for a refusal,
        // notSaved for a dropped connection, a time-out or a non-JSON body.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QStringLiteral("refused") << QStringLiteral("Answer window closed");
        QTest::newRow("dropped connection") << QStringLiteral("dropped") << notSaved;
        QTest::newRow("time-out") << QStringLiteral("time-out") << notSaved;
        QTest::newRow("not JSON") << QStringLiteral("html") << notSaved;
    }
    void failedSaveKeepsTheLocalChoice()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        // Built with the short timeout, which bounds how long the time-out row's silent reply is
        // waited for.
        ExamRun run(400ms);
        LogCapture log;
        run.start();
        if (failure == QLatin1String("refused"))
            run.app.service.setResponse(QStringLiteral("/api/save-answer"),
                                        HttpResponse::json(QByteArrayLiteral(
                                            R"({"success": false, "message": "Answer window closed"})")));
        else
            breakPath(run, QStringLiteral("/api/save-answer"), failure);
        // The local choice is made first and recordedAnswer reads it back, so the save sends "4".
        run.exam().setAnswerId(0, QStringLiteral("4"));
        run.save(exam::recordedAnswer(run.exam().answers().at(0)), 0);

        QCOMPARE(run.messages(), QStringList{message});
        // One tap, one request.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer")).size(), 1);
        // The choice survives the failure but is not counted: attempted stays 0, the index stays
        // on question 0, all three questions stay not answered, and both timers keep running.
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("4"));
        QCOMPARE(run.exam().answers().at(0).attempted, 0);
        QCOMPARE(run.exam().currentIndex(), 0);
        QCOMPARE(run.exam().notAnswered(), 3);
        QCOMPARE(log.indexOf(QStringLiteral("API Error: ")) >= 0, failure != QLatin1String("refused"));
        QCOMPARE(run.ticking(), 2);

        // Once the service takes saves, the same tap sends "4" again, marks it attempted and moves
        // to question 1.
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        run.save(exam::recordedAnswer(run.exam().answers().at(0)), 0);
        QCOMPARE(run.exam().currentIndex(), 1);
        QCOMPARE(run.exam().answers().at(0).attempted, 1);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer"))
                     .last()
                     .field(QStringLiteral("answer")),
                 QStringLiteral("4"));
    }

    // A question whose save or clear failed counts as not answered until its answer is saved, and the
    // submission first sends again what the failed save sent (a clear included), with its review flag.
    void unsavedAnswersAreSentBeforeTheSubmission_data()
    {
        QTest::addColumn<QString>("saved");  // what a successful save left first ("" none)
        QTest::addColumn<QString>("answer"); // what the failed save sent
        QTest::addColumn<int>("bookmark");
        QTest::addColumn<QString>("resent"); // "question_no answer is_bookmarked"
        // Worked: a failed save of "4" on question 0 is resent as "0 4 0", and the marked one as
        // "0 4 1".
        QTest::newRow("save & next") << QString() << QStringLiteral("4") << 0 << QStringLiteral("0 4 0");
        QTest::newRow("mark for review") << QString() << QStringLiteral("4") << 1 << QStringLiteral("0 4 1");
        // Question 0 first saves "2" successfully, then a clear of it is dropped; the resend is
        // the clear, "0  0", and not the earlier "2".
        QTest::newRow("a clear whose reply was lost")
            << QStringLiteral("2") << QString() << 0 << QStringLiteral("0  0");
    }
    void unsavedAnswersAreSentBeforeTheSubmission()
    {
        QFETCH(QString, saved);
        QFETCH(QString, answer);
        QFETCH(int, bookmark);
        QFETCH(QString, resent);
        ExamRun run;
        run.start();
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        if (!saved.isEmpty()) {
            // The good save moves the index on, so it is set back to question 0 before the failing
            // save.
            run.exam().setAnswerId(0, saved);
            run.save(saved, 0, 0);
            run.exam().setCurrentIndex(0);
        }
        breakPath(run, QStringLiteral("/api/save-answer"), QStringLiteral("dropped"));
        if (!answer.isEmpty())
            run.exam().setAnswerId(0, answer);
        run.save(answer, bookmark, 0);
        // A failed save leaves the question flagged unsaved and counted as neither answered nor
        // marked, even in the marked row.
        QVERIFY(run.exam().isUnsaved(0));
        QCOMPARE(run.exam().answered(), 0);
        QCOMPARE(run.exam().marked(), 0);
        QCOMPARE(run.exam().notAnswered(), 3);

        run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Test submitted"));
        // Requests before this point belong to the start and the earlier saves; only those after
        // it come from the submission.
        const qsizetype before = run.app.service.requests().size();
        QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent()));
        QStringList paths;
        for (qsizetype i = before; i < run.app.service.requests().size(); ++i)
            paths << run.app.service.requests().at(i).path;
        // The resend must come before the end; any later requests, such as the result read, are
        // not compared.
        QCOMPARE(paths.mid(0, 2),
                 (QStringList{QStringLiteral("/api/save-answer"), QStringLiteral("/api/end-test")}));
        const FakeService::Request again = run.app.service.requests().at(before);
        QCOMPARE(again.field(QStringLiteral("question_no")) + QLatin1Char(' ') +
                     again.field(QStringLiteral("answer")) + QLatin1Char(' ') +
                     again.field(QStringLiteral("is_bookmarked")),
                 resent);
        QVERIFY(!run.exam().isUnsaved(0));
        // After the resend the record holds what was resent: answered for "4", not answered and
        // empty for the clear.
        QCOMPARE(run.exam().answered(), answer.isEmpty() ? 0 : 1);
        QCOMPARE(exam::recordedAnswer(run.exam().answers().at(0)), answer);
        QCOMPARE(run.pages().last(), QStringLiteral("showScore"));
    }

    // A resent answer that is lost, or that the service refuses (as a refusal or as a 500 with a JSON
    // body), stops the submission with its message: nothing ends and the attempt stays open. The next
    // submission sends a lost answer again; a refused one, which the student has been shown, is not sent
    // again unless the student chose anew, so a refusal never keeps the attempt from ending.
    void aResentAnswerThatIsLostOrRefusedStopsTheSubmission_data()
    {
        QTest::addColumn<QString>("resend");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("nextTry"); // what the next submission sends
        // A taken resend lets the end go out, shows Test submitted, and leaves nothing for a next
        // try.
        QTest::newRow("saved") << QStringLiteral("ok") << true << QStringLiteral("Test submitted")
                               << QStringList{};
        // A refusal shows the service's text and ends nothing; the next try posts only end,
        // because the refused choice has already been shown to the student.
        QTest::newRow("refused") << QStringLiteral("refused") << false << QStringLiteral("Closed")
                                 << QStringList{QStringLiteral("end")};
        QTest::newRow("refused with a 500") << QStringLiteral("500") << false << QStringLiteral("Server busy")
                                            << QStringList{QStringLiteral("end")};
        // When the student picks 4 after the refusal, the next try resends "1 4 0" before the end.
        QTest::newRow("refused, then chosen anew")
            << QStringLiteral("refused, choose") << false << QStringLiteral("Closed")
            << QStringList{QStringLiteral("1 4 0"), QStringLiteral("end")};
        // Lost or unreadable resends show notSaved and go again unchanged, as "1 3 0", on the next
        // try.
        QTest::newRow("dropped connection") << QStringLiteral("dropped") << false << notSaved
                                            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("end")};
        QTest::newRow("not JSON") << QStringLiteral("html") << false << notSaved
                                  << QStringList{QStringLiteral("1 3 0"), QStringLiteral("end")};
    }
    void aResentAnswerThatIsLostOrRefusedStopsTheSubmission()
    {
        QFETCH(QString, resend);
        QFETCH(bool, submitted);
        QFETCH(QString, message);
        QFETCH(QStringList, nextTry);
        ExamRun run;
        run.start();
        // The first save of 3 on question 1 meets the 502 HTML reply and is left unsaved.
        breakPath(run, QStringLiteral("/api/save-answer"), QStringLiteral("html"));
        run.exam().setAnswerId(1, QStringLiteral("3"));
        run.save(QStringLiteral("3"), 0, 1);
        QVERIFY(run.exam().isUnsaved(1));
        if (resend == QLatin1String("ok"))
            run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        else if (resend.startsWith(QLatin1String("refused")) || resend == QLatin1String("500"))
            run.app.service.setResponse(QStringLiteral("/api/save-answer"),
                                        answerOf(resend.section(QLatin1Char(','), 0, 0)));
        else
            breakPath(run, QStringLiteral("/api/save-answer"), resend);
        run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Test submitted"));
        // The result read answers with id 555 so that a taken end can open the score.
        run.app.service.setResponse(
            QStringLiteral("/api/test-result"),
            HttpResponse::json(QByteArrayLiteral(R"({"success": true, "result": [{"id": 555}]})")));
        // Messages shown before the submission are skipped when comparing.
        const int shown = int(run.messages().size());
        QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent()));

        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).isEmpty(), !submitted);
        QCOMPARE(run.exam().isSubmitted(), submitted);
        QCOMPARE(run.messages().mid(shown), QStringList{message});
        // Only a taken resend clears the unsaved flag; a refused one keeps it even though the next
        // try does not send it again.
        QCOMPARE(run.exam().isUnsaved(1), resend != QLatin1String("ok"));
        QCOMPARE(run.pages().contains(QStringLiteral("showScore")), submitted);
        QVERIFY(!run.exam().isSubmitting());
        // Whatever the outcome both timers are stopped; a failed submission takes answers again
        // without restarting the countdown.
        QCOMPARE(run.exam().takesAnswers(), !submitted);
        QCOMPARE(run.ticking(), 0);
        if (submitted)
            return;

        // The student tries again, after choosing anew where the row says so, and the service now takes
        // every save.
        if (resend.endsWith(QLatin1String("choose")))
            run.exam().setAnswerId(1, QStringLiteral("4"));
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        // Counts the saves and ends so far, so only the second try's requests are compared.
        const int before = int(savesAndEnds(run).size());
        QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent()));
        QCOMPARE(savesAndEnds(run).mid(before), nextTry);
        QVERIFY(run.exam().isSubmitted());
    }

    // A choice made or a character typed while a save of the same question is on its way stays
    // recorded when the reply comes, so the next save sends it.
    void anEditDuringASaveIsKept()
    {
        ExamRun run;
        run.start();
        run.exam().setCurrentIndex(2);
        HttpResponse slow = okReply("Answer saved");
        slow.delayMs = 150;
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), slow);
        // The save sends "12"; while its 150ms reply is pending the student's edit turns the local
        // answer into "125".
        run.exam().setAnswerId(2, QStringLiteral("12"));
        QCoro::Task<> saving =
            run.exam().saveAnswerData(testId, 902, 2, resultId, 0, QStringLiteral("12"), 0, 90);
        run.exam().setAnswerId(2, QStringLiteral("125"));
        QCoro::waitFor(std::move(saving));
        // The reply marks the question attempted and answered without overwriting the newer local
        // text.
        QCOMPARE(run.exam().answers().at(2).answerId, QStringLiteral("125"));
        QCOMPARE(run.exam().answers().at(2).attempted, 1);
        QCOMPARE(run.exam().answered(), 1);
        QVERIFY(!run.exam().isUnsaved(2));
    }

    void paletteAndLocalAnswersAreBoundsChecked()
    {
        ExamRun run;
        run.start();
        QSignalSpy changed(&run.exam(), &Holder::changed);
        // With three questions the valid indexes are 0 to 2; 3 and -1 are ignored and the index
        // stays at 2.
        run.exam().setCurrentIndex(2);
        run.exam().setCurrentIndex(3);
        run.exam().setCurrentIndex(-1);
        QCOMPARE(run.exam().currentIndex(), 2);
        run.exam().setAnswerId(2, QStringLiteral("1"));
        run.exam().setAnswerId(7, QStringLiteral("1"));
        QCOMPARE(run.exam().answers().at(2).answerId, QStringLiteral("1"));
        // Only the accepted index change and the accepted answer at 2 emit changed; setAnswerId at
        // 7 is ignored and emits nothing.
        QCOMPARE(changed.count(), 2);
        // Choosing locally sends nothing; only a save does.
        QVERIFY(run.app.service.requestsTo(QStringLiteral("/api/save-answer")).isEmpty());
    }

    // A submission, tapped or at the end of the time, waits for every save and clear still on its way,
    // sends again those that failed, and only then posts the end; a second tap meanwhile sends nothing.
    // A lost save that the submission sends again is not reported; a lost resend stops the submission.
    void aSubmissionWaitsForTheSavesOnTheirWay_data()
    {
        QTest::addColumn<QStringList>("onTheirWay"); // see startSave
        QTest::addColumn<bool>("timeUp");
        QTest::addColumn<QString>("resend"); // how the service answers a save sent again
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("messages");
        const QString saved = QStringLiteral("Answer saved");
        const QString submitted = QStringLiteral("Test submitted");
        // Worked: a save of 3 on question 1, taken after 150ms, sends "1 3 0"; the submission
        // waits for it, posts end, and Answer saved then Test submitted are shown.
        QTest::newRow("a save that is taken")
            << QStringList{QStringLiteral("save:1:3:ok:150")} << false << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("end")} << QStringList{saved, submitted};
        // A mark the service refuses shows Closed and is then resent by the submission with its
        // flag; this row's resend is taken, so the end follows.
        QTest::newRow("a mark that is refused")
            << QStringList{QStringLiteral("mark:1:3:refused:150")} << false << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 1"), QStringLiteral("1 3 1"), QStringLiteral("end")}
            << QStringList{QStringLiteral("Closed"), submitted};
        QTest::newRow("a save whose reply is lost")
            << QStringList{QStringLiteral("save:1:3:lost:150")} << false << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("1 3 0"), QStringLiteral("end")}
            << QStringList{submitted};
        // The submission's resend is lost as well, so no end is posted, only notSaved is shown,
        // and question 1 stays unsaved.
        QTest::newRow("a save whose reply and resend are lost")
            << QStringList{QStringLiteral("save:1:3:lost:150")} << false << QStringLiteral("lost")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("1 3 0")} << QStringList{notSaved};
        // A taken clear of question 0 needs no resend, so only the end follows it.
        QTest::newRow("a clear that is taken")
            << QStringList{QStringLiteral("clear:0::ok:150")} << false << QStringLiteral("ok")
            << QStringList{QStringLiteral("0  0"), QStringLiteral("end")} << QStringList{saved, submitted};
        // What goes again is what the student chose last: a clear whose reply is lost is cleared again,
        // on both sets, and a choice made after it is sent instead.
        QTest::newRow("a clear whose reply is lost")
            << QStringList{QStringLiteral("clear:0::lost:150")} << false << QStringLiteral("ok")
            << QStringList{QStringLiteral("0  0"), QStringLiteral("0  0"), QStringLiteral("end")}
            << QStringList{submitted};
        QTest::newRow("a phone clear whose reply is lost")
            << QStringList{QStringLiteral("phone clear:0::lost:150")} << false << QStringLiteral("ok")
            << QStringList{QStringLiteral("0  0"), QStringLiteral("0  0"), QStringLiteral("end")}
            << QStringList{submitted};
        // The choice of 3 made after the lost clear replaces it, so "0 3 0" is sent instead of a
        // second clear.
        QTest::newRow("a lost clear, then a choice")
            << QStringList{QStringLiteral("clear:0::lost:150"), QStringLiteral("choose:0:3")} << false
            << QStringLiteral("ok")
            << QStringList{QStringLiteral("0  0"), QStringLiteral("0 3 0"), QStringLiteral("end")}
            << QStringList{submitted};
        QTest::newRow("the time runs out after a lost clear")
            << QStringList{QStringLiteral("clear:0::lost:150")} << true << QStringLiteral("ok")
            << QStringList{QStringLiteral("0  0"), QStringLiteral("0  0"), QStringLiteral("end")}
            << QStringList{submitted};
        // Two saves of one question answered out of order: the later one is the student's last word.
        QTest::newRow("a save, then a clear lost before the save is answered")
            << QStringList{QStringLiteral("save:0:3:ok:300"), QStringLiteral("clear:0::lost:50")} << false
            << QStringLiteral("ok")
            << QStringList{QStringLiteral("0 3 0"), QStringLiteral("0  0"), QStringLiteral("0  0"),
                           QStringLiteral("end")}
            << QStringList{saved, submitted};
        // Here the later clear is taken before the earlier save's reply is lost; the taken clear
        // stands as the last word, so nothing is resent.
        QTest::newRow("a lost save, then a clear taken before it")
            << QStringList{QStringLiteral("save:0:3:lost:300"), QStringLiteral("clear:0::ok:50")} << false
            << QStringLiteral("ok")
            << QStringList{QStringLiteral("0 3 0"), QStringLiteral("0  0"), QStringLiteral("end")}
            << QStringList{saved, submitted};
        // A resend that the service refuses stops the submission, as a lost one does.
        QTest::newRow("a lost save whose resend is refused")
            << QStringList{QStringLiteral("save:1:3:lost:150")} << false << QStringLiteral("refused")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("1 3 0")}
            << QStringList{QStringLiteral("Closed")};
        // A 500 carrying a JSON refusal stops the submission with its text, Server busy, just as a
        // plain refusal does.
        QTest::newRow("a lost save whose resend is refused with a 500")
            << QStringList{QStringLiteral("save:1:3:lost:150")} << false << QStringLiteral("500")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("1 3 0")}
            << QStringList{QStringLiteral("Server busy")};
        QTest::newRow("the time runs out, and the resend is refused")
            << QStringList{QStringLiteral("save:1:3:lost:150")} << true << QStringLiteral("refused")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("1 3 0")}
            << QStringList{QStringLiteral("Closed")};
        // Replies arrive in reverse order; both saves are taken and neither is resent.
        QTest::newRow("two saves, the later answered first")
            << QStringList{QStringLiteral("save:1:3:ok:250"), QStringLiteral("save:2:4:ok:50")} << false
            << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("2 4 0"), QStringLiteral("end")}
            << QStringList{saved, saved, submitted};
        // Only the lost save on question 1 goes again, after the taken save on question 2.
        QTest::newRow("two saves, the earlier lost")
            << QStringList{QStringLiteral("save:1:3:lost:250"), QStringLiteral("save:2:4:ok:50")} << false
            << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("2 4 0"), QStringLiteral("1 3 0"),
                           QStringLiteral("end")}
            << QStringList{saved, submitted};
        QTest::newRow("the time runs out during a save")
            << QStringList{QStringLiteral("save:1:3:ok:150")} << true << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("end")} << QStringList{saved, submitted};
        QTest::newRow("the time runs out during a lost save")
            << QStringList{QStringLiteral("save:1:3:lost:150")} << true << QStringLiteral("ok")
            << QStringList{QStringLiteral("1 3 0"), QStringLiteral("1 3 0"), QStringLiteral("end")}
            << QStringList{submitted};
    }
    void aSubmissionWaitsForTheSavesOnTheirWay()
    {
        QFETCH(QStringList, onTheirWay);
        QFETCH(bool, timeUp);
        QFETCH(QString, resend);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, messages);
        ExamRun run;
        // Question 0 starts with answer 2 recorded, so the clears on it change a real answer.
        QJsonArray answers = freshAnswers(3);
        answers[0] = answer(QStringLiteral("2"));
        // With one second left, the time-up rows reach 00:00 on the first tick and submit on the
        // second.
        run.start(startReply(timeUp ? 1 : 90, answers));
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), answerOf(resend));
        run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Test submitted"));
        run.app.service.setResponse(
            QStringLiteral("/api/test-result"),
            HttpResponse::json(QByteArrayLiteral(R"({"success": true, "result": [{"id": 555}]})")));

        std::vector<QCoro::Task<>> saves;
        for (const QString& step : onTheirWay) {
            // Each step waits until its request has reached the service, so the saves go out in
            // the row's order before the submission starts; a choose sends nothing, so nothing is
            // waited for.
            const qsizetype before = run.app.service.requestsTo(QStringLiteral("/api/save-answer")).size();
            saves.push_back(startSave(run, step));
            if (!step.startsWith(QLatin1String("choose")))
                QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer")).size(),
                             before + 1);
        }
        if (timeUp) {
            run.app.ticks.fire(1000ms, 2); // 00:00, then the tick that submits
        } else {
            // The first submission is kept pending; the second call returns while the first still
            // waits for the saves, and the expected requests show it adds none.
            QCoro::Task<> submitting =
                run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent());
            QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent()));
        }
        // Right after the tap or the final tick the attempt is submitting and takes no answers.
        QVERIFY(run.exam().isSubmitting());
        QVERIFY(!run.exam().takesAnswers());
        QTRY_VERIFY(!run.exam().isSubmitting());
        // The save tasks are awaited here so none of them outlives the run.
        for (QCoro::Task<>& save : saves)
            QCoro::waitFor(std::move(save));

        QCOMPARE(savesAndEnds(run), sent);
        QCOMPARE(run.messages(), messages);
        const bool submitted = sent.endsWith(QStringLiteral("end"));
        QCOMPARE(run.exam().isSubmitted(), submitted);
        QCOMPARE(run.pages().count(QStringLiteral("showScore")), submitted ? 1 : 0);
        // Only question 1 can stay unsaved, and only in the rows whose submission stopped.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run.exam().isUnsaved(i), !submitted && i == 1);
        QCOMPARE(run.ticking(), 0);
    }

    // From the submission's start until its outcome the attempt takes no answer, no clear and no pause;
    // a submission that the service refuses opens the attempt again.
    void whileItsSubmissionIsOnItsWayTheAttemptIsSettled_data()
    {
        QTest::addColumn<bool>("saveOnItsWay");
        QTest::addColumn<bool>("refused");
        QTest::newRow("waiting for a save") << true << false;
        QTest::newRow("the end on its way") << false << false;
        QTest::newRow("the end on its way, then refused") << false << true;
    }
    void whileItsSubmissionIsOnItsWayTheAttemptIsSettled()
    {
        QFETCH(bool, saveOnItsWay);
        QFETCH(bool, refused);
        ExamRun run;
        run.start();
        // The end reply takes 150ms, long enough for the edits below to land while it is on its
        // way.
        HttpResponse end =
            refused ? HttpResponse::json(QByteArrayLiteral(R"({"success": false, "message": "Try again"})"))
                    : okReply("Test submitted");
        end.delayMs = 150;
        run.app.service.setResponse(QStringLiteral("/api/end-test"), end);
        // A refused end is followed by a check that says the test is not submitted yet, so the
        // attempt opens again.
        run.app.service.setResponse(
            QStringLiteral("/api/test-result"),
            HttpResponse::json(
                refused ? QByteArrayLiteral(
                              R"({"success": false, "message": "The test has not been submitted yet."})")
                        : QByteArrayLiteral(R"({"success": true, "result": [{"id": 555}]})")));
        run.app.service.setResponse(QStringLiteral("/api/pause-test"), okReply("Test paused"));
        // Saves take 150ms, so in the waiting row the clear of question 0 is still on its way when
        // the submission starts.
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), answerOf(QStringLiteral("ok"), 150));
        std::optional<QCoro::Task<>> saving;
        if (saveOnItsWay)
            saving = run.exam().saveAnswerData(testId, 900, 0, resultId, 0, QString(), 0, 90);
        QCoro::Task<> submitting = run.exam().submitAnswerData(testId, resultId, 90);
        // Without a pending save the end is posted at once; the edits below then happen while it
        // is in flight.
        if (!saveOnItsWay)
            QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).size(), 1);

        StartTestProveder& exam = run.exam();
        // Each of these (a save, a marked save, an empty save, a phone clear and a pause) is made
        // during the submission and must change nothing.
        exam.setAnswerId(1, QStringLiteral("4"));
        QCoro::waitFor(exam.saveAnswerData(testId, 901, 1, resultId, 0, QStringLiteral("4"), 0, 90));
        QCoro::waitFor(exam.saveAnswerData(testId, 901, 1, resultId, 0, QStringLiteral("4"), 1, 90));
        QCoro::waitFor(exam.saveAnswerData(testId, 901, 1, resultId, 0, QString(), 0, 90));
        QCoro::waitFor(exam.clearResponseAtOnce(testId, 901, 1, resultId, 0, 90));
        QCoro::waitFor(exam.pauseTest(testId, resultId));
        // Not even the local choice is taken: question 1 still holds "0".
        QCOMPARE(exam.answers().at(1).answerId, QStringLiteral("0"));
        QCoro::waitFor(std::move(submitting));
        if (saving)
            QCoro::waitFor(std::move(*saving));

        // Only the clear already on its way and the end reach the service; no pause request is
        // sent.
        QCOMPARE(savesAndEnds(run), (saveOnItsWay ? QStringList{QStringLiteral("0  0"), QStringLiteral("end")}
                                                  : QStringList{QStringLiteral("end")}));
        QVERIFY(run.app.service.requestsTo(QStringLiteral("/api/pause-test")).isEmpty());
        QCOMPARE(run.pages().contains(QStringLiteral("goHome")), false);
        QCOMPARE(exam.isSubmitted(), !refused);
        QCOMPARE(exam.takesAnswers(), refused);
        QCOMPARE(run.messages().last(),
                 refused ? QStringLiteral("Try again") : QStringLiteral("Test submitted"));
        if (!refused)
            return;
        // After a refused submission the attempt takes answers again, so this save goes out after
        // the end and is counted.
        exam.setAnswerId(1, QStringLiteral("4"));
        QCoro::waitFor(exam.saveAnswerData(testId, 901, 1, resultId, 0, QStringLiteral("4"), 0, 90));
        QCOMPARE(savesAndEnds(run), (QStringList{QStringLiteral("end"), QStringLiteral("1 4 0")}));
        QCOMPARE(exam.answered(), 1);
    }

    // The end of the session stops a submission that waits for a save: nothing is sent or shown, and a
    // save of the ended session still on its way does not hold the next attempt's submission.
    void theEndOfTheSessionStopsAWaitingSubmission()
    {
        ExamRun run;
        run.start();
        run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Test submitted"));
        run.app.service.setResponse(
            QStringLiteral("/api/test-result"),
            HttpResponse::json(QByteArrayLiteral(R"({"success": true, "result": [{"id": 555}]})")));
        // An 800ms save keeps the first attempt's save pending through the logout, the next start
        // and its submission.
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), answerOf(QStringLiteral("ok"), 800));
        QCoro::Task<> saving =
            run.exam().saveAnswerData(testId, 900, 0, resultId, 0, QStringLiteral("2"), 0, 90);
        QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer")).size(), 1);
        QCoro::Task<> submitting = run.exam().submitAnswerData(testId, resultId, 90);
        // Dropping the student data while the submission waits for the save ends the submission
        // without posting end.
        run.exam().dropStudentData();
        QCoro::waitFor(std::move(submitting));
        QVERIFY(!saving.isReady()); // the submission stopped without waiting for the save
        QVERIFY(!run.exam().isSubmitting());
        QVERIFY(run.app.service.requestsTo(QStringLiteral("/api/end-test")).isEmpty());

        // The new start's submission goes out at once; the old session's save does not hold it
        // back.
        run.start();
        QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, 90));
        QVERIFY(!saving.isReady()); // nor does the next attempt's submission wait for it
        QCoro::waitFor(std::move(saving));
        // The old save still reaches the service; the only message is the new attempt's Test
        // submitted, and the routes show two starts and one score.
        QCOMPARE(savesAndEnds(run), (QStringList{QStringLiteral("0 2 0"), QStringLiteral("end")}));
        QCOMPARE(run.messages(), QStringList{QStringLiteral("Test submitted")});
        QCOMPARE(run.pages(), (QStringList{QStringLiteral("showExam"), QStringLiteral("showExam"),
                                           QStringLiteral("showScore")}));
    }

    // A holder that goes away while its submission waits for a save is never touched again.
    void aHolderThatGoesAwayWhileItsSubmissionWaits()
    {
        ExamRun run;
        // Built on its own, outside the registry, so resetting the pointer destroys this holder
        // while its save and submission are pending.
        auto exam = std::make_unique<StartTestProveder>();
        run.app.service.setResponse(QStringLiteral("/api/start-test"), HttpResponse::json(startReply()));
        QCoro::waitFor(exam->loadStartTestData(testId));
        QVERIFY(exam->isCountdownRunning());
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), answerOf(QStringLiteral("ok"), 100));
        run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Test submitted"));
        // The returned tasks are not kept; the save is answered after 100ms and the submission
        // waits on it.
        static_cast<void>(exam->saveAnswerData(testId, 900, 0, resultId, 0, QStringLiteral("2"), 0, 90));
        static_cast<void>(exam->submitAnswerData(testId, resultId, 90));
        exam.reset();
        // The 200ms wait passes the save's 100ms reply; with the holder gone, no end may be posted
        // and no message shown.
        QTest::qWait(200); // the save's reply is due meanwhile
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer")).size(), 1);
        QVERIFY(run.app.service.requestsTo(QStringLiteral("/api/end-test")).isEmpty());
        QVERIFY(run.messages().isEmpty());
    }

    void countdownSubmitsOnceAtZero()
    {
        ExamRun run;
        run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Time is up"));
        run.app.service.setResponse(
            QStringLiteral("/api/test-result"),
            HttpResponse::json(QByteArrayLiteral(R"({"success": true, "result": []})")));
        // Two seconds left: two ticks bring timeLeft to 0 and elapsed to 2 without submitting; the
        // third tick submits.
        run.start(startReply(2));
        run.app.ticks.fire(1000ms, 2);
        QCOMPARE(run.exam().timeLeft(), 0);
        QCOMPARE(run.exam().elapsed(), 2);
        QVERIFY(run.app.service.requestsTo(QStringLiteral("/api/end-test")).isEmpty());

        run.app.ticks.fire(1000ms);
        QCOMPARE(run.ticking(), 0);
        QTRY_COMPARE(run.pages().size(), 2);
        QCOMPARE(run.pages().last(), QStringLiteral("showScore"));
        // The score route receives the question count, 3, and the test's title.
        QCOMPARE(run.app.routes.calls().last().args,
                 (QVariantMap{{QStringLiteral("totalQuestions"), 3},
                              {QStringLiteral("title"), QStringLiteral("Quant Mock 1")}}));
        // The end carries time_left 0 because the countdown ran out.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).first().fields,
                 (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                         {QStringLiteral("test_id"), QStringLiteral("101")},
                         {QStringLiteral("result_id"), QStringLiteral("555")},
                         {QStringLiteral("time_left"), QStringLiteral("0")}}));
        QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/test-result")).size(), 1);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/test-result")).first().fields,
                 (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                         {QStringLiteral("test_id"), QStringLiteral("101")},
                         {QStringLiteral("result_id"), QStringLiteral("555")}}));

        // Five more ticks after the submission give 0 from fire, and the end is still posted only
        // once.
        QCOMPARE(run.app.ticks.fire(1000ms, 5), 0);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).size(), 1);
    }

    // A submission whose outcome is not known (no readable reply) or that the service refuses is
    // resolved by the attempt's result: when the service has it, the attempt has ended and the score
    // opens as after a success (without a second load); otherwise the attempt stays open for another try.
    void submitOutcome_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("check"); // how "/test-result" answers: ended, not ended, or a failure
        QTest::addColumn<QStringList>("messages");
        const QString submitted = QStringLiteral("Test submitted");
        const QString already = QStringLiteral("This test has already been submitted.");
        const QString ended = QStringLiteral("ended");
        const QString notEnded = QStringLiteral("not ended");
        const QString unconfirmed = QString::fromLatin1(StartTestProveder::submissionUnconfirmedText);
        // Worked: a taken end shows Test submitted and opens the score, whose own load is the
        // single result read.
        QTest::newRow("ok") << QString() << ended << QStringList{submitted};
        QTest::newRow("refused") << QStringLiteral("Already ended") << notEnded
                                 << QStringList{QStringLiteral("Already ended")};
        // A refusal whose check finds the attempt ended opens the score without any message.
        QTest::newRow("refused, but ended") << already << ended << QStringList{};
        // When the check after a refusal is lost, the service's refusal text is shown and the
        // attempt stays open.
        QTest::newRow("refused, check lost") << QStringLiteral("Already ended") << QStringLiteral("dropped")
                                             << QStringList{QStringLiteral("Already ended")};
        // An unreadable end whose check says not ended shows notSubmitted and leaves the attempt
        // open.
        QTest::newRow("dropped connection")
            << QStringLiteral("dropped") << notEnded << QStringList{notSubmitted};
        QTest::newRow("dropped connection, but ended") << QStringLiteral("dropped") << ended << QStringList{};
        QTest::newRow("not JSON") << QStringLiteral("html") << notEnded << QStringList{notSubmitted};
        QTest::newRow("not JSON, but ended") << QStringLiteral("html") << ended << QStringList{};
        QTest::newRow("time-out, but ended") << QStringLiteral("time-out") << ended << QStringList{};
        // Neither the end nor its check can be read: the service may hold the attempt as submitted.
        QTest::newRow("not JSON, check cut short")
            << QStringLiteral("html") << QStringLiteral("cut short") << QStringList{unconfirmed};
        QTest::newRow("not JSON, check lost")
            << QStringLiteral("html") << QStringLiteral("dropped") << QStringList{unconfirmed};
        QTest::newRow("dropped connection, check not JSON")
            << QStringLiteral("dropped") << QStringLiteral("html") << QStringList{unconfirmed};
        QTest::newRow("time-out, check timed out")
            << QStringLiteral("time-out") << QStringLiteral("time-out") << QStringList{unconfirmed};
        // A 500 carrying a readable JSON refusal is a known not-ended answer, so notSubmitted is
        // shown rather than the unconfirmed text.
        QTest::newRow("not JSON, check refused with a 500")
            << QStringLiteral("html") << QStringLiteral("500") << QStringList{notSubmitted};
    }
    void submitOutcome()
    {
        QFETCH(QString, failure);
        QFETCH(QString, check);
        QFETCH(QStringList, messages);
        // Only the ended check opens the score; each other check leaves the attempt open.
        const bool ended = check == QLatin1String("ended");
        // The short timeout bounds the rows whose end or check times out or is cut short.
        ExamRun run(400ms);
        run.start();
        // Three ticks from 90 seconds make the end's time_left 87.
        run.app.ticks.fire(1000ms, 3);
        const QStringList broken{QStringLiteral("dropped"), QStringLiteral("html"),
                                 QStringLiteral("time-out")};
        // An empty failure is a taken end; dropped, html and time-out break the path; any other
        // text becomes the service's refusal message.
        if (failure.isEmpty())
            run.app.service.setResponse(QStringLiteral("/api/end-test"), okReply("Test submitted"));
        else if (broken.contains(failure))
            breakPath(run, QStringLiteral("/api/end-test"), failure);
        else
            run.app.service.setResponse(QStringLiteral("/api/end-test"),
                                        HttpResponse::json(bytes({{QStringLiteral("success"), false},
                                                                  {QStringLiteral("message"), failure}})));
        const QByteArray result =
            QByteArrayLiteral(R"({"success": true, "result": [{"id": 555, "marks": 8}]})");
        if (ended) {
            run.app.service.setResponse(QStringLiteral("/api/test-result"), HttpResponse::json(result));
        } else if (broken.contains(check)) {
            breakPath(run, QStringLiteral("/api/test-result"), check);
        } else if (check == QLatin1String("cut short")) {
            // Half the body arrives, then nothing more: the transfer ends with the time-out.
            HttpResponse cut = HttpResponse::json(result.left(result.size() / 2));
            // The header announces the full length while only half the body is sent, so the
            // transfer stays incomplete until the time-out.
            cut.headers.append({QByteArrayLiteral("Content-Length"), QByteArray::number(result.size())});
            run.app.service.setResponse(QStringLiteral("/api/test-result"), cut);
        } else {
            run.app.service.setResponse(
                QStringLiteral("/api/test-result"),
                HttpResponse::json(
                    QByteArrayLiteral(
                        R"({"success": false, "message": "The test has not been submitted yet."})"),
                    check == QLatin1String("500") ? 500 : 200));
        }

        QCoro::Task<> submitting = run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent());
        QCOMPARE(run.ticking(), 0); // stopped before the reply
        QCoro::waitFor(std::move(submitting));

        QCOMPARE(run.messages(), messages);
        QCOMPARE(run.pages().last() == QLatin1String("showScore"), ended);
        QCOMPARE(run.exam().isSubmitted(), ended);
        // One tap, one request.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).size(), 1);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test"))
                     .first()
                     .field(QStringLiteral("time_left")),
                 QStringLiteral("87"));
        const ScoreTestResultProveder& score = run.app.registry.get<ScoreTestResultProveder>();
        // After a taken end the score starts its own load; after a failure the score has a first
        // result exactly when the check found the attempt ended, without loading again.
        if (failure.isEmpty())
            QVERIFY(score.isLoading()); // the score page opens with its ring
        else
            QCOMPARE(score.firstResult().has_value(), ended);
        // The score reports a failure whenever the attempt has not ended.
        QCOMPARE(score.hasFailed(), !ended);
        // One read of the result: the score's load after a success, the check after anything else.
        QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/test-result")).size(), 1);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/test-result")).first().fields,
                 (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                         {QStringLiteral("test_id"), QStringLiteral("101")},
                         {QStringLiteral("result_id"), QStringLiteral("555")}}));
        // A short wait confirms that no second read of the result follows.
        QTest::qWait(20);
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/test-result")).size(), 1);
        QVERIFY(!run.exam().isSubmitting());
        QCOMPARE(run.ticking(), 0);

        // A student whose submission did not go through can submit again.
        if (!ended) {
            const qsizetype sent = run.app.service.requestsTo(QStringLiteral("/api/end-test")).size();
            QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, run.exam().timeLeftSent()));
            QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).size(), sent + 1);
        }
    }

    void pauseOutcome_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("paused");
        const QByteArray ok = QByteArrayLiteral(R"({"success": true, "message": "Test paused"})");
        // A taken pause on either device leads from the exam to a dashboard reload and then home.
        const QStringList home{QStringLiteral("showExam"), QStringLiteral("reloadDashboard"),
                               QStringLiteral("goHome")};
        QTest::newRow("phone") << QStringLiteral("Android") << ok << home << QStringLiteral("Test paused")
                               << true;
        QTest::newRow("desktop") << QStringLiteral("Windows") << ok << home << QStringLiteral("Test paused")
                                 << true;
        QTest::newRow("refused") << QStringLiteral("Android")
                                 << QByteArrayLiteral(R"({"success": false, "message": "No pause left"})")
                                 << QStringList{QStringLiteral("showExam")} << QStringLiteral("No pause left")
                                 << false;
        // A body that is not JSON shows testNotPausedText and keeps the attempt open.
        QTest::newRow("not JSON") << QStringLiteral("Android") << QByteArrayLiteral("oops")
                                  << QStringList{QStringLiteral("showExam")}
                                  << QString::fromLatin1(StartTestProveder::testNotPausedText) << false;
    }
    void pauseOutcome()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, pages);
        QFETCH(QString, message);
        QFETCH(bool, paused);
        ExamRun run;
        session().deviceType = device;
        run.app.service.setResponse(QStringLiteral("/api/index"),
                                    HttpResponse::json(QByteArrayLiteral("{}")));
        run.start();
        run.app.service.setResponse(QStringLiteral("/api/pause-test"), HttpResponse::json(reply));
        QCoro::waitFor(run.exam().pauseTest(testId, resultId));

        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/pause-test")).first().fields,
                 (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                         {QStringLiteral("test_id"), QStringLiteral("101")},
                         {QStringLiteral("result_id"), QStringLiteral("555")}}));
        QCOMPARE(run.pages(), pages);
        QCOMPARE(run.messages(), QStringList{message});
        // A taken pause stops both timers; a refused or unreadable one leaves them running.
        QCOMPARE(run.ticking(), paused ? 0 : 2);
    }

    void repeatedTapsDoNotDoubleTheSession()
    {
        ExamRun run;
        // A start reply 150ms late, with 600 seconds left, lets the second tap arrive while the
        // first start is on its way.
        HttpResponse slow = FakeService::jsonAfter(startReply(600), 150);
        run.app.service.setResponse(QStringLiteral("/api/start-test"), slow);
        QCoro::Task<> first = run.exam().loadStartTestData(testId);
        QCoro::Task<> second = run.exam().loadStartTestData(testId);
        // Awaiting the second load first shows it finishes without a request of its own.
        QCoro::waitFor(std::move(second));
        QCoro::waitFor(std::move(first));
        // One request, one showExam and two timers, not four.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/start-test")).size(), 1);
        QCOMPARE(run.pages(), QStringList{QStringLiteral("showExam")});
        QCOMPARE(run.ticking(), 2);

        HttpResponse slowEnd = okReply("Test submitted");
        slowEnd.delayMs = 150;
        run.app.service.setResponse(QStringLiteral("/api/end-test"), slowEnd);
        run.app.service.setResponse(QStringLiteral("/api/test-result"),
                                    HttpResponse::json(QByteArrayLiteral(R"({"success": false})")));
        // Two taps while the end takes 150ms must post only one end.
        QCoro::Task<> submit = run.exam().submitAnswerData(testId, resultId, 600);
        QCoro::waitFor(run.exam().submitAnswerData(testId, resultId, 600));
        QCoro::waitFor(std::move(submit));
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/end-test")).size(), 1);
        // The score opens once even though the result read is refused.
        QCOMPARE(run.pages().count(QStringLiteral("showScore")), 1);
    }

    void aNewAttemptStartsClean()
    {
        ExamRun run;
        run.start(startReply(300));
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), okReply("Answer saved"));
        // Four ticks and a move to question 2 leave state that the second start must reset.
        run.app.ticks.fire(1000ms, 4);
        run.exam().setCurrentIndex(2);

        // The second start finds the first countdown still running (the student left without submitting).
        QJsonArray saved = freshAnswers(3);
        saved[0] = answer(QStringLiteral("2"), 1);
        // The second start's first record holds answer 2 and counts as answered and marked.
        run.start(startReply(120, saved));
        // Still two timers: the first countdown does not run beside the second.
        QCOMPARE(run.ticking(), 2);
        QCOMPARE(run.exam().currentIndex(), 0);
        QCOMPARE(run.exam().elapsed(), 0);
        QCOMPARE(run.exam().timeLeftSent(), 120);
        QCOMPARE(run.exam().answeredMarked(), 1);
        run.save(QStringLiteral("1"), 0);
        // The save sends time_left 120, the new attempt's value, not anything left from the first
        // attempt.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/save-answer"))
                     .last()
                     .field(QStringLiteral("time_left")),
                 QStringLiteral("120"));
        // One tick after the restart gives elapsed 1 and 119 seconds left.
        run.app.ticks.fire(1000ms);
        QCOMPARE(run.exam().elapsed(), 1);
        QCOMPARE(run.exam().timeLeft(), 119);
    }

    void repliesOfAnEarlierAttemptAreDropped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("save") << QStringLiteral("/api/save-answer");
        QTest::newRow("submit") << QStringLiteral("/api/end-test");
        QTest::newRow("pause") << QStringLiteral("/api/pause-test");
    }
    void repliesOfAnEarlierAttemptAreDropped()
    {
        QFETCH(QString, path);
        ExamRun run;
        run.start();
        // Each path's reply comes 200ms late; a new start meanwhile must make the holder ignore
        // it.
        HttpResponse late = okReply("Late reply");
        late.delayMs = 200;
        run.app.service.setResponse(path, late);
        QCoro::Task<> pending =
            path.endsWith(QLatin1String("save-answer"))
                ? run.exam().saveAnswerData(testId, 900, 0, resultId, 0, QStringLiteral("3"), 1, 90)
            : path.endsWith(QLatin1String("end-test")) ? run.exam().submitAnswerData(testId, resultId, 90)
                                                       : run.exam().pauseTest(testId, resultId);
        // The second start, with 60 seconds, replaces the attempt the pending request belongs to.
        run.start(startReply(60));
        QCoro::waitFor(std::move(pending));

        QCOMPARE(run.pages(), (QStringList{QStringLiteral("showExam"), QStringLiteral("showExam")}));
        QVERIFY(run.messages().isEmpty());
        // The late marked save of 3 must not reach the new attempt's first record, which stays
        // "0".
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("0"));
        QCOMPARE(run.exam().currentIndex(), 0);
        QCOMPARE(run.ticking(), 2);
        // A late end does not create the score holder, and a late pause does not reload the
        // dashboard.
        QVERIFY(!run.app.registry.isCreated<ScoreTestResultProveder>());
        QVERIFY(!run.app.routes.routes().contains(QStringLiteral("reloadDashboard")));
    }

    void logoutEndsTheSession()
    {
        ExamRun run;
        run.start();
        HttpResponse late = okReply("Late reply");
        late.delayMs = 200;
        run.app.service.setResponse(QStringLiteral("/api/save-answer"), late);
        QCoro::Task<> pending =
            run.exam().saveAnswerData(testId, 900, 0, resultId, 0, QStringLiteral("3"), 0, 90);
        // Logout stops the timers and empties questions, answers, test and result at once, before
        // the pending save's reply.
        run.exam().dropStudentData();
        QCOMPARE(run.ticking(), 0);
        QVERIFY(run.exam().questions().isEmpty());
        QVERIFY(run.exam().answers().isEmpty());
        QVERIFY(run.exam().test().isEmpty());
        QVERIFY(run.exam().result().isEmpty());
        // The late reply neither shows its message nor refills the answers.
        QCoro::waitFor(std::move(pending));
        QVERIFY(run.messages().isEmpty());
        QVERIFY(run.exam().answers().isEmpty());

        // A start in flight at logout opens nothing, and the next sign-in can start again.
        HttpResponse slow = FakeService::jsonAfter(startReply(), 150);
        run.app.service.setResponse(QStringLiteral("/api/start-test"), slow);
        QCoro::Task<> starting = run.exam().loadStartTestData(testId);
        // Logout while the 150ms start is on its way: that start later opens no second page,
        // starts no timers and leaves nothing loading.
        run.exam().dropStudentData();
        QCoro::waitFor(std::move(starting));
        QCOMPARE(run.pages(), QStringList{QStringLiteral("showExam")});
        QCOMPARE(run.ticking(), 0);
        QVERIFY(!run.exam().isLoading());
        // A start after it works as usual and adds the second showExam.
        run.start();
        QCOMPARE(run.pages().size(), 2);
    }
};

// QTEST_MAIN builds the application object and runs each slot of the class with its rows.
QTEST_MAIN(TestExamSession)
#include "tst_exam_session.moc"
