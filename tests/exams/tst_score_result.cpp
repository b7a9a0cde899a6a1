/*
 * Tests the holder that fetches a student's mock-test result. Each case gives the test service a
 * reply for /api/test-result, runs loadResultData through QCoro::waitFor and then checks the
 * holder's loading flag, rows, failure state, change signals and any message shown. ScoreRun sets
 * the session's customersId to 42, which is why the request is expected to carry student_id "42".
 * The cases cover how one record is written back to JSON, the multipart request and its log lines,
 * the state seen while a reply is on its way, a silent clear, malformed replies, a load overtaken
 * by a newer one and a logout while a reply is outstanding.
 */
#include "support/holder_run.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/test_app.h"

#include "exams/score_test_result_proveder.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Fields = QList<QPair<QString, QString>>;

// A successful reply with one full record; the load test reads marks 25, right 7, wrong 3, not
// attempted 15, time left 312 and mock test 101 from it.
const QByteArray goodResult =
    R"({"success": true, "message": "Result fetched", "result": [{"id": 9001, "is_deleted": false,)"
    R"("mock_test_id": 101, "student_id": 42, "time_left": 312, "active_question": 10, "attempted": 10,)"
    R"("not_attempted": 15, "right_answered": 7, "wrong_answered": 3, "bookmarked": 2, "marks": 25,)"
    R"("percentage": 62, "is_end": 1, "is_resume": 0, "created_at": "2026-12-15T10:00:00.000000Z",)"
    R"("updated_at": "2026-12-15T10:15:00.000000Z"}]})";
// A minimal successful reply whose id 9002 tells it apart from goodResult's 9001, so a test can
// see which of two loads was applied.
const QByteArray otherResult = R"({"success": true, "result": [{"id": 9002, "marks": 12}]})";

// Fixture for these tests: the holder under test reached through the app's registry, with the
// session's customer id set before any load so it ends up in the request fields.
struct ScoreRun : HolderRun<ScoreTestResultProveder> {
    ScoreRun() { session().customersId = 42; }
    ScoreTestResultProveder& score() { return app.registry.get<ScoreTestResultProveder>(); }
};

} // namespace

class TestScoreResult : public QObject {
    Q_OBJECT
private slots:
    void recordWritesEveryKeyInOrder()
    {
        // Only id and marks are given; toJson is still expected to write every key in one fixed
        // order, null for each missing one, so the comparison fails if a key is dropped or moved.
        const score::Result result =
            score::Result::fromJson(QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("marks"), 25}});
        QCOMPARE(result.toJson(),
                 QByteArray(
                     R"({"id":1,"is_deleted":null,"mock_test_id":null,"student_id":null,"time_left":null,)"
                     R"("active_question":null,"attempted":null,"not_attempted":null,"right_answered":null,)"
                     R"("wrong_answered":null,"bookmarked":null,"marks":25,"percentage":null,"is_end":null,)"
                     R"("is_resume":null,"created_at":null,"updated_at":null})"));
    }

    void loadSendsTheAttemptAndReadsTheResult()
    {
        ScoreRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/test-result"), HttpResponse::json(goodResult));
        QCoro::waitFor(run.score().loadResultData(101, 9001));

        const auto requests = run.app.service.requestsTo(QStringLiteral("/api/test-result"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        // QList comparison is ordered, so the three form fields must be sent in exactly this
        // order: student, test, then result.
        QCOMPARE(requests.first().fields, (Fields{{QStringLiteral("student_id"), QStringLiteral("42")},
                                                  {QStringLiteral("test_id"), QStringLiteral("101")},
                                                  {QStringLiteral("result_id"), QStringLiteral("9001")}}));
        // The log is expected to hold the full request address and both body markers, once each at
        // least.
        QVERIFY(log.lines().contains(session().apiBaseUrl + QStringLiteral("/test-result")));
        QVERIFY(log.indexOf(QStringLiteral("requestBody: ")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: ")) >= 0);

        QVERIFY(!run.score().isLoading());
        QCOMPARE(run.score().result().size(), 1);
        const std::optional<score::Result> first = run.score().firstResult();
        QVERIFY(first);
        QCOMPARE(first->marks, 25);
        QCOMPARE(first->rightAnswered, 7);
        QCOMPARE(first->wrongAnswered, 3);
        QCOMPARE(first->notAttempted, 15);
        QCOMPARE(first->timeLeft, 312);
        QCOMPARE(first->mockTestId, 101);
        QCOMPARE(first->isDeleted, false);
        // A good load puts nothing in run.shown, the list of messages shown to the user.
        QCOMPARE(run.shown.count(), 0);
    }

    void loadingIsSetBeforeTheCallReturns()
    {
        ScoreRun run;
        run.app.service.setResponse(QStringLiteral("/api/test-result"), HttpResponse::json(otherResult));
        QCoro::waitFor(run.score().loadResultData(101, 9002));
        QVERIFY(run.score().firstResult());

        // The spy starts after the first load so it counts only the second: one change when
        // loading starts and the old rows go, one when the reply is applied.
        QSignalSpy changed(&run.score(), &Holder::changed);
        run.app.service.setResponse(QStringLiteral("/api/test-result"),
                                    FakeService::jsonAfter(goodResult, 50));
        // The task is kept and not awaited yet; the 50 ms delay on the reply keeps it in flight
        // for the checks below.
        QCoro::Task<> load = run.score().loadResultData(101, 9001);
        // The score page pushed right after the call starts with its ring, not with the old attempt.
        QVERIFY(run.score().isLoading());
        QVERIFY(run.score().result().isEmpty());
        QCOMPARE(changed.count(), 1);
        QCoro::waitFor(std::move(load));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(run.score().firstResult()->id, 9001);
    }

    void clearDataDoesNotNotify()
    {
        ScoreRun run;
        run.app.service.setResponse(QStringLiteral("/api/test-result"), HttpResponse::json(goodResult));
        QCoro::waitFor(run.score().loadResultData(101, 9001));
        QSignalSpy changed(&run.score(), &Holder::changed);
        // clearData empties the rows and the first result without a change signal; a caller that
        // needs a redraw must notify on its own.
        run.score().clearData();
        QVERIFY(run.score().result().isEmpty());
        QVERIFY(!run.score().firstResult());
        QCOMPARE(changed.count(), 0);
    }

    void failureEndsTheLoad_data()
    {
        // Every row here is expected to fail the whole load: the reply must be an object, success
        // must be the boolean true, and result a non-empty array whose elements are objects with
        // numeric fields.
        LoadFailures::addUnreadableRows("result: none");
        QTest::newRow("an array") << 200 << QByteArray(R"([{"id": 1}])");
        QTest::newRow("refused") << 200 << QByteArray(R"({"success": false, "message": "No result found"})");
        QTest::newRow("success as text")
            << 200 << QByteArray(R"({"success": "true", "result": [{"id": 1}]})");
        QTest::newRow("success missing") << 200 << QByteArray(R"({"result": [{"id": 1}]})");
        QTest::newRow("result missing") << 200 << QByteArray(R"({"success": true})");
        QTest::newRow("result empty") << 200 << QByteArray(R"({"success": true, "result": []})");
        QTest::newRow("result an object") << 200 << QByteArray(R"({"success": true, "result": {"id": 1}})");
        // Only the second element is bad, yet the first must not be kept either: no half-read
        // result.
        QTest::newRow("marks as text")
            << 200 << QByteArray(R"({"success": true, "result": [{"id": 1}, {"marks": "25"}]})");
        QTest::newRow("element not an object")
            << 200 << QByteArray(R"({"success": true, "result": [{"id": 1}, 2]})");
    }
    void failureEndsTheLoad()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        ScoreRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/test-result"), HttpResponse::json(body, status));
        QSignalSpy changed(&run.score(), &Holder::changed);
        QCoro::waitFor(run.score().loadResultData(101, 9001));
        // No spinner for good and no half-read result of this attempt.
        QVERIFY(!run.score().isLoading());
        QVERIFY(run.score().result().isEmpty());
        QVERIFY(!run.score().firstResult());
        QVERIFY(run.score().hasFailed());
        // Two changes: one as loading starts, one as it ends in failure.
        QCOMPARE(changed.count(), 2);
        QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
        QCOMPARE(run.shown.count(), 1);
        // The failure shows exactly one message, Messages::loadFailedText.
        QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
    }

    void onlyTheLatestLoadIsApplied()
    {
        ScoreRun run;
        run.app.service.enqueueResponse(QStringLiteral("/api/test-result"),
                                        FakeService::jsonAfter(goodResult, 150));
        run.app.service.enqueueResponse(QStringLiteral("/api/test-result"), HttpResponse::json(otherResult));
        // Replies are served in queue order: the first load gets goodResult 150 ms late, the
        // second gets otherResult at once. The older load finishing last must not overwrite the
        // newer result, so 9002 is expected to stay.
        QCoro::Task<> first = run.score().loadResultData(101, 9001);
        QCoro::Task<> second = run.score().loadResultData(102, 9002);
        QCoro::waitFor(std::move(second));
        QCoro::waitFor(std::move(first));
        QCOMPARE(run.score().result().size(), 1);
        QCOMPARE(run.score().firstResult()->id, 9002);
        QVERIFY(!run.score().isLoading());
    }

    void logoutEmptiesAndDropsTheReplyInFlight()
    {
        ScoreRun run;
        run.app.service.setResponse(QStringLiteral("/api/test-result"), HttpResponse::json(otherResult));
        QCoro::waitFor(run.score().loadResultData(101, 9002));

        run.app.service.setResponse(QStringLiteral("/api/test-result"),
                                    FakeService::jsonAfter(goodResult, 100));
        QCoro::Task<> load = run.score().loadResultData(101, 9001);
        // Dropping the student data must end loading at once; the reply that arrives 100 ms later
        // must then set no rows, emit no change and show no message.
        static_cast<StudentDataOwner&>(run.score()).dropStudentData();
        QVERIFY(!run.score().isLoading());
        QSignalSpy changed(&run.score(), &Holder::changed);
        QCoro::waitFor(std::move(load));
        QVERIFY(run.score().result().isEmpty());
        QVERIFY(!run.score().isLoading());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(run.shown.count(), 0);
    }
};

QTEST_MAIN(TestScoreResult)
#include "tst_score_result.moc"
