/*
 * Tests how the exam catalogue decodes series, test and attempt records from JSON, the
 * question-count and card-action helpers, and the loading behaviour of two holders:
 * TestSeriesProveder and AllTestListProveder. Each case builds a CatalogueRun and scripts replies
 * per API path on the fake service. It then awaits the holder's load coroutine with QCoro::waitFor
 * and checks the holder's lists, the multipart fields sent, the count of changed signals, the
 * captured log lines and the messages recorded in run.shown. Delayed replies let several cases
 * look at a holder in the middle of a load, or start a second load, or end the session, before the
 * first reply arrives.
 */
#include "support/holder_run.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/record_fields.h"
#include "support/test_app.h"

#include "core/decode_error.h"
#include "exams/all_test_list_proveder.h"
#include "exams/catalogue_records.h"
#include "exams/test_series_proveder.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;
using catalogue::CardAction;

namespace {

using Fields = QList<QPair<QString, QString>>;

// The first series carries every key of the record, so its toJson output can be compared byte for
// byte. The second leaves most keys out and writes its release time with a space, showing that
// optional keys may be absent.
const QByteArray areaSeries =
    R"([{"id": 11, "is_deleted": false, "exam_category_id": 1, "exam_master_id": 2,)"
    R"("title": "Quantitative Aptitude Area Tests", "image": "series/quant.png",)"
    R"("series_type": 1, "status": "1", "total_tests": 3,)"
    R"("release_date": "2026-01-15", "created_at": "2026-01-10T08:00:00.000000Z",)"
    R"("updated_at": null},)"
    R"({"id": 12, "title": "Reasoning Ability Area Tests", "series_type": 1,)"
    R"("total_tests": 2, "release_date": "2026-02-01 10:00:00"}])";
// One series of type 2 whose title differs from both area series, so a test can tell which reply a
// holder ended up with.
const QByteArray sectionalSeries =
    R"([{"id": 21, "title": "Verbal Ability Sectional Tests", "series_type": 2}])";

// Three tests: one never taken, one finished, one paused; the flags run index-parallel to "mocks".
const QByteArray seriesList =
    R"({"mocks": [)"
    R"({"id": 101, "is_deleted": false, "mock_title": "Quant Area Test 1", "mock_type": 1, "series_id": 11,)"
    R"("mock_level": "Moderate", "mock_duration": "15", "pass_per": "40", "negative_marks": "1",)"
    R"("correct_marks": 4, "wrong_marks": 1, "question_ids": "[1001,1002,1003]", "total_questions": 10,)"
    R"("total_marks": 40, "is_accessible": 1, "status": "1", "created_at": "2026-01-10T08:00:00.000000Z",)"
    R"("updated_at": "2026-01-10T08:00:00.000000Z"},)"
    R"({"id": 102, "mock_title": "Quant Area Test 2", "question_ids": "NULL"},)"
    R"({"id": 103, "mock_title": "Quant Area Test 3"}],)"
    R"("attempted_tests": [{"id": 7001, "mock_test": {"id": 102, "mock_title": "Quant Area Test 2", "series": 11},)"
    R"("time_left": 0, "marks": 28, "is_end": 1, "is_resume": 0, "student": 42},)"
    R"({"id": 7002, "time_left": 412, "is_end": 0, "is_resume": 1}],)"
    R"("results": [0, 1, 0], "pause": [0, 0, 1],)"
    R"("series": [{"id": 11, "release_date": "2026-01-15"}]})";
// A single test with result 1 and pause 0, which makes an Analyse card. The empty series list
// means no release date is logged.
const QByteArray miniList = R"({"mocks": [{"id": 301, "mock_title": "Mini Mock 1"}], "attempted_tests": [],)"
                            R"("results": [1], "pause": [0], "series": []})";

// A client with both catalogue holders and a signed-in student.
struct CatalogueRun : HolderRun<TestSeriesProveder, AllTestListProveder> {
    // The timeout goes to HolderRun unchanged. The customer id 42 and category 1 set here are what
    // the list request is expected to send as student_id and exam_category_id.
    explicit CatalogueRun(std::chrono::milliseconds timeout = WebService::defaultTimeout)
        : HolderRun(timeout)
    {
        session().customersId = 42;
        session().examCategoryId = 1;
    }
    // Looks the holder up in the app registry on each call instead of keeping a reference.
    TestSeriesProveder& series() { return app.registry.get<TestSeriesProveder>(); }
    AllTestListProveder& list() { return app.registry.get<AllTestListProveder>(); }
};

// Titles in load order, so a whole series list can be compared in one line.
QStringList seriesTitles(const TestSeriesProveder& holder)
{
    return recordfields::texts(holder.testSeries(), &catalogue::TestSeriesModel::title);
}

// Ids of the loaded tests in order; the expected lists in the tests are written against this
// order.
QList<int> testIds(const AllTestListProveder& holder)
{
    return recordfields::of(holder.mocks(), &catalogue::Mocks::id, -1);
}

// Asks the holder for the action of every index of its current tests, so the result lines up with
// testIds.
QList<CardAction> actions(const AllTestListProveder& holder)
{
    QList<CardAction> list;
    for (qsizetype i = 0; i < holder.mocks().size(); ++i)
        list << holder.cardAction(i);
    return list;
}

} // namespace

class TestExamCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Decodes the area fixture with "series" as the error context. A null updated_at must come
    // back as an empty optional. toJson must write every key in a fixed order in compact form,
    // with that empty optional written as null again.
    void seriesRecordReadsEveryKey()
    {
        const auto list = json::listFromJson<catalogue::TestSeriesModel>(
            QJsonDocument::fromJson(areaSeries).array(), "series");
        QCOMPARE(list.size(), 2);
        const catalogue::TestSeriesModel& first = list.first();
        QCOMPARE(first.id, 11);
        QCOMPARE(first.isDeleted, false);
        QCOMPARE(first.examMasterId, 2);
        QCOMPARE(first.seriesType, 1);
        QCOMPARE(first.totalTests, 3);
        QCOMPARE(first.releaseDate, QStringLiteral("2026-01-15"));
        QVERIFY(!first.updatedAt.has_value());
        // The expected bytes follow the key order of the fixture, so a change to the order in
        // which the record writes its fields breaks this comparison even if the values are
        // unchanged.
        QCOMPARE(first.toJson(),
                 QByteArray(R"({"id":11,"is_deleted":false,"exam_category_id":1,"exam_master_id":2,)"
                            R"("title":"Quantitative Aptitude Area Tests","image":"series/quant.png",)"
                            R"("series_type":1,"status":"1","total_tests":3,"release_date":"2026-01-15",)"
                            R"("created_at":"2026-01-10T08:00:00.000000Z","updated_at":null})"));
    }

    // Attempts are read from the attempted_tests member of the test-list fixture. Only the first
    // attempt has a nested test, so only the first may be dereferenced through mockTest.
    void attemptWritesItsNestedTestOnlyWhenHeld()
    {
        const QJsonObject reply = QJsonDocument::fromJson(seriesList).object();
        const auto attempts = json::listFromJson<catalogue::AttemptedTests>(
            reply.value(QStringLiteral("attempted_tests")), "attempted_tests");
        QCOMPARE(attempts.size(), 2);
        QCOMPARE(attempts.at(0).mockTest->series, 11);
        QCOMPARE(attempts.at(0).mockTest->mockTitle, QStringLiteral("Quant Area Test 2"));
        QVERIFY(attempts.at(0).toJson().contains(R"("mock_test":{"id":102,)"));
        // With no nested test the key is left out entirely rather than written as null.
        QVERIFY(!attempts.at(1).toJson().contains("mock_test"));
        // is_deleted was absent from the second attempt yet is written as null straight after id,
        // so absent keys other than mock_test still appear in the output.
        QVERIFY(attempts.at(1).toJson().startsWith(R"({"id":7002,"is_deleted":null,"time_left":412,)"));
    }

    // Each row gives one key whose JSON type differs from the one the test record reads for it,
    // together with the key the error must name.
    void recordsRefuseAnotherType_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("key");
        QTest::newRow("duration as number") << QByteArray(R"({"mock_duration": 15})") << "mock_duration";
        QTest::newRow("id as text") << QByteArray(R"({"id": "101"})") << "id";
        // 0.5 is a JSON number but is still refused, because correct_marks is read as a whole
        // number (the fixture gives it as 4).
        QTest::newRow("fractional marks") << QByteArray(R"({"correct_marks": 0.5})") << "correct_marks";
        QTest::newRow("deleted as number") << QByteArray(R"({"is_deleted": 0})") << "is_deleted";
    }
    // Decoding must throw DecodeError rather than return a record; if it returns, QFAIL ends the
    // row. The error must name the offending key so the failure can be traced to one field.
    void recordsRefuseAnotherType()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, key);
        try {
            catalogue::Mocks::fromJson(QJsonDocument::fromJson(object).object());
            QFAIL("no DecodeError");
        } catch (const DecodeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    // question_ids arrives as a string holding JSON text. Only text that parses as a JSON array is
    // counted; "NULL", "null", a comma list without brackets, an object and a missing key all give
    // 0.
    void questionCount_data()
    {
        QTest::addColumn<QJsonValue>("questionIds");
        QTest::addColumn<int>("count");
        QTest::newRow("NULL") << QJsonValue(QStringLiteral("NULL")) << 0;
        QTest::newRow("empty array") << QJsonValue(QStringLiteral("[]")) << 0;
        QTest::newRow("three ids") << QJsonValue(QStringLiteral("[7,9,12]")) << 3;
        QTest::newRow("missing") << QJsonValue() << 0;
        QTest::newRow("comma list, not JSON") << QJsonValue(QStringLiteral("7,9,12")) << 0;
        QTest::newRow("an object") << QJsonValue(QStringLiteral(R"({"a": 1})")) << 0;
        QTest::newRow("lower-case null") << QJsonValue(QStringLiteral("null")) << 0;
    }
    // total_questions is set to 25 in every row, and no row expects 25, so the count never falls
    // back to the stated total.
    void questionCount()
    {
        QFETCH(QJsonValue, questionIds);
        QFETCH(int, count);
        QJsonObject object{{QStringLiteral("total_questions"), 25}};
        // The "missing" row passes a default QJsonValue, which is null, so the key is left out
        // rather than inserted as null.
        if (!questionIds.isNull())
            object.insert(QStringLiteral("question_ids"), questionIds);
        // The card counts the ids, whatever the stated total says.
        QCOMPARE(catalogue::questionCount(catalogue::Mocks::fromJson(object)), count);
    }

    // The only Analyse case is result 1 with pause 0, and the only Continue case is result 0 with
    // pause 1. Both flags set, a result of 2, the flags as text "1", and null flags all fall back
    // to Start.
    void cardAction_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<QJsonValue>("pause");
        QTest::addColumn<QString>("label");
        QTest::newRow("finished") << QJsonValue(1) << QJsonValue(0) << "Analyse";
        QTest::newRow("paused") << QJsonValue(0) << QJsonValue(1) << "Continue";
        QTest::newRow("never taken") << QJsonValue(0) << QJsonValue(0) << "Start";
        QTest::newRow("both set") << QJsonValue(1) << QJsonValue(1) << "Start";
        QTest::newRow("result 2") << QJsonValue(2) << QJsonValue(0) << "Start";
        QTest::newRow("result as text") << QJsonValue(QStringLiteral("1")) << QJsonValue(0) << "Start";
        QTest::newRow("pause as text") << QJsonValue(0) << QJsonValue(QStringLiteral("1")) << "Start";
        QTest::newRow("null flags") << QJsonValue() << QJsonValue() << "Start";
    }
    // Goes through the free function and its label text, so the enum-to-label mapping is checked
    // along with the choice.
    void cardAction()
    {
        QFETCH(QJsonValue, result);
        QFETCH(QJsonValue, pause);
        QFETCH(QString, label);
        QCOMPARE(catalogue::cardActionText(catalogue::cardAction(result, pause)), label);
    }

    // A series load sends exactly one multipart request. Its fields are series_type and then
    // exam_category_id from the session; Fields is an ordered list, so the order counts too. The
    // load logs the number of series read and the request body.
    void seriesLoadSendsTypeAndCategory()
    {
        CatalogueRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/mock-test-series"),
                                    HttpResponse::json(sectionalSeries));
        QCoro::waitFor(run.series().loadTestSeriesList(2));

        const auto requests = run.app.service.requestsTo(QStringLiteral("/api/mock-test-series"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        QCOMPARE(requests.first().fields,
                 (Fields{{QStringLiteral("series_type"), QStringLiteral("2")},
                         {QStringLiteral("exam_category_id"), QStringLiteral("1")}}));
        QCOMPARE(seriesTitles(run.series()), QStringList{QStringLiteral("Verbal Ability Sectional Tests")});
        QVERIFY(log.lines().contains(QStringLiteral("testSeries: 1")));
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: ")) >= 0);
    }

    // The first load fills two series. The second reply is held back 50 ms, so the list can be
    // seen right after the load starts.
    void seriesLoadEmptiesFirstAndNotifies()
    {
        CatalogueRun run;
        run.app.service.setResponse(QStringLiteral("/api/mock-test-series"), HttpResponse::json(areaSeries));
        QCoro::waitFor(run.series().loadTestSeriesList(1));
        QCOMPARE(run.series().testSeries().size(), 2);

        QSignalSpy changed(&run.series(), &Holder::changed);
        run.app.service.setResponse(QStringLiteral("/api/mock-test-series"),
                                    FakeService::jsonAfter(sectionalSeries, 50));
        QCoro::Task<> load = run.series().loadTestSeriesList(2);
        // The old series are dropped as soon as the load starts, not when the reply arrives, so a
        // series of one type never shows under another.
        QVERIFY(run.series().testSeries().isEmpty());
        // Two changed signals are sent before the reply arrives and one more when it has been
        // read; the count is pinned exactly.
        QCOMPARE(changed.count(), 2);
        QCoro::waitFor(std::move(load));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(seriesTitles(run.series()), QStringList{QStringLiteral("Verbal Ability Sectional Tests")});
    }

    // A failed load puts back the series shown before only when it asked for the same series type;
    // nothing half-read is kept.
    void seriesFailureRestoresOnlyTheSameType_data()
    {
        // Adds the status and body columns that this test fetches, along with shared
        // unreadable-reply rows. The rows below add bodies that are valid JSON but are not a
        // series list.
        LoadFailures::addUnreadableRows("mocks: none");
        QTest::newRow("object, not array") << 200 << QByteArray(R"({"series": []})");
        // One bad element among good ones fails the whole list; nothing half-read is kept.
        QTest::newRow("wrong type") << 200 << QByteArray(R"([{"id": 1}, {"id": 2, "total_tests": "3"}])");
        QTest::newRow("element not an object") << 200 << QByteArray(R"([{"id": 1}, 2])");
    }
    // Each row is run twice, each time on a fresh client that first loads type 1 successfully. The
    // failed load then asks for either the same type 1, which restores both earlier titles, or
    // type 2, which leaves the list empty. Either way it sends three changed signals, sets
    // lastLoadFailed, logs an API error and shows exactly one load-failed message.
    void seriesFailureRestoresOnlyTheSameType()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        for (const int seriesType : {1, 2}) {
            CatalogueRun run;
            LogCapture log;
            run.app.service.setResponse(QStringLiteral("/api/mock-test-series"),
                                        HttpResponse::json(areaSeries));
            QCoro::waitFor(run.series().loadTestSeriesList(1));

            run.app.service.setResponse(QStringLiteral("/api/mock-test-series"),
                                        HttpResponse::json(body, status));
            QSignalSpy changed(&run.series(), &Holder::changed);
            QCoro::waitFor(run.series().loadTestSeriesList(seriesType));
            QCOMPARE(seriesTitles(run.series()),
                     seriesType == 1 ? QStringList({QStringLiteral("Quantitative Aptitude Area Tests"),
                                                    QStringLiteral("Reasoning Ability Area Tests")})
                                     : QStringList());
            QVERIFY(run.series().lastLoadFailed());
            QCOMPARE(changed.count(), 3);
            QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
            QCOMPARE(run.shown.count(), 1);
            // The first argument of the single message shown must be the shared load-failure text.
            QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        }
    }

    // The list request sends the list id, the signed-in student's id and the category, in that
    // order, as multipart fields. The title passed in is stored. The empty attempt list is logged
    // with two spaces after the colon.
    void testListSendsIdStudentAndCategory()
    {
        CatalogueRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(miniList));
        QCoro::waitFor(run.list().loadAllTestList(4, QStringLiteral("Full Mocks")));

        const auto requests = run.app.service.requestsTo(QStringLiteral("/api/mock-test-list"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        QCOMPARE(requests.first().fields,
                 (Fields{{QStringLiteral("id"), QStringLiteral("4")},
                         {QStringLiteral("student_id"), QStringLiteral("42")},
                         {QStringLiteral("exam_category_id"), QStringLiteral("1")}}));
        QCOMPARE(run.list().title(), QStringLiteral("Full Mocks"));
        QVERIFY(log.lines().contains(QStringLiteral("attempted_tests:  []")));
        // No series, so no release date to compare.
        QVERIFY(!log.contains(QStringLiteral("The target date")));
        QVERIFY(!run.list().isLoading());
    }

    // The list is read from the reply's index-parallel arrays. Test 101 has 10 stated questions
    // but three ids, so its card counts 3. results and pause are kept as raw JSON arrays. Their
    // flags [0,1,0] and [0,0,1] give Start, Analyse and Continue.
    void testListFillsIndexParallelLists()
    {
        CatalogueRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(seriesList));
        QCoro::waitFor(run.list().loadAllTestList(11, QStringLiteral("Quantitative Aptitude Area Tests")));

        const AllTestListProveder& list = run.list();
        QCOMPARE(testIds(list), (QList<int>{101, 102, 103}));
        const catalogue::Mocks& first = list.mocks().first();
        QCOMPARE(first.mockDuration, QStringLiteral("15"));
        QCOMPARE(first.correctMarks, 4);
        QCOMPARE(first.wrongMarks, 1);
        QCOMPARE(first.totalQuestions, 10);
        QCOMPARE(catalogue::questionCount(first), 3);
        QCOMPARE(list.attemptedTests().size(), 2);
        QCOMPARE(list.series().size(), 1);
        QCOMPARE(list.results(), QJsonArray({0, 1, 0}));
        QCOMPARE(list.pause(), QJsonArray({0, 0, 1}));
        QCOMPARE(actions(list),
                 (QList<CardAction>{CardAction::Start, CardAction::Analyse, CardAction::Continue}));
        // Indexes past the end or below zero do not fail; they give Start.
        QCOMPARE(list.cardAction(3), CardAction::Start);
        QCOMPARE(list.cardAction(-1), CardAction::Start);
        QVERIFY(log.indexOf(QStringLiteral(R"(attempted_tests:  [{"id":7001,)")) >= 0);
        QVERIFY(log.lines().contains(QStringLiteral("mocks: 3")));
        QVERIFY(log.lines().contains(QStringLiteral("attemptedTests: 2")));
        // The fixture's series has a release date that is not in the future, and that logs the
        // "same as current date" line.
        QVERIFY(log.lines().contains(QStringLiteral("The target date is the same as the current date")));
    }

    void testListShowsTheNewTitleWhileLoading()
    {
        CatalogueRun run;
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(seriesList));
        QCoro::waitFor(run.list().loadAllTestList(11, QStringLiteral("Quant")));

        QSignalSpy changed(&run.list(), &Holder::changed);
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"),
                                    FakeService::jsonAfter(miniList, 50));
        QCoro::Task<> load = run.list().loadAllTestList(3, QStringLiteral("Mini Mock"));
        QVERIFY(run.list().isLoading());
        QVERIFY(run.list().mocks().isEmpty());
        QVERIFY(run.list().series().isEmpty());
        QVERIFY(run.list().attemptedTests().isEmpty());
        QCOMPARE(run.list().title(), QStringLiteral("Mini Mock"));
        QCOMPARE(changed.count(), 2);
        QCoro::waitFor(std::move(load));
        QVERIFY(!run.list().isLoading());
        QCOMPARE(testIds(run.list()), QList<int>{301});
        QCOMPARE(actions(run.list()), QList<CardAction>{CardAction::Analyse});
    }

    // Rows are built from the clock when the test runs. A space-separated time, a bare date and a
    // T-separated time must all be read as dates. A time a minute past counts as the same as now.
    void releaseDateCheck_data()
    {
        QTest::addColumn<QString>("releaseDate");
        QTest::addColumn<QString>("line");
        const QDateTime now = QDateTime::currentDateTime();
        QTest::newRow("a minute ago") << now.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                      << "The target date is the same as the current date";
        QTest::newRow("today, date only")
            << now.date().toString(Qt::ISODate) << "The target date is the same as the current date";
        QTest::newRow("tomorrow") << now.date().addDays(1).toString(Qt::ISODate)
                                  << "The target date is in the future";
        QTest::newRow("next year with T") << now.addYears(1).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                          << "The target date is in the future";
        // An empty expected line means no "The target date" line may be logged at all.
        QTest::newRow("not a date") << "soon" << QString();
    }
    void releaseDateCheck()
    {
        QFETCH(QString, releaseDate);
        QFETCH(QString, line);
        CatalogueRun run;
        LogCapture log;
        // The mini fixture with its series replaced by two entries. The second is always long
        // past, and the "not a date" row expects no line, so only the first series' date is
        // checked.
        QJsonObject reply = QJsonDocument::fromJson(miniList).object();
        reply.insert(
            QStringLiteral("series"),
            QJsonArray{QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("release_date"), releaseDate}},
                       QJsonObject{{QStringLiteral("id"), 4},
                                   {QStringLiteral("release_date"), QStringLiteral("2000-01-01")}}});
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"),
                                    HttpResponse::json(QJsonDocument(reply).toJson()));
        QCoro::waitFor(run.list().loadAllTestList(3, QStringLiteral("Mini Mocks")));
        QVERIFY(!run.list().isLoading());
        QCOMPARE(run.list().mocks().size(), 1);
        int lines = 0;
        for (const QString& logged : log.lines())
            lines += logged.startsWith(QStringLiteral("The target date")) ? 1 : 0;
        // Exactly one line is allowed, so checking the second series as well would fail the dated
        // rows too.
        QCOMPARE(lines, line.isEmpty() ? 0 : 1);
        if (!line.isEmpty())
            QVERIFY(log.lines().contains(line));
    }

    // Each body parses as JSON but breaks the shape of the list reply: a top-level array, a
    // missing pause key, results that are not an array, one badly typed test, a nested test that
    // is not an object, or a numeric release date. Any one of these fails the whole load.
    void testListFailureRestoresWhatWasShown_data()
    {
        LoadFailures::addUnreadableRows("mocks: none");
        QTest::newRow("an array") << 200 << QByteArray("[]");
        QTest::newRow("pause missing") << 200
                                       << QByteArray(R"({"mocks": [], "attempted_tests": [], "results": [],)"
                                                     R"("series": []})");
        QTest::newRow("results not a list")
            << 200
            << QByteArray(R"({"mocks": [], "attempted_tests": [], "results": 0, "pause": [], "series": []})");
        QTest::newRow("wrong type in a test")
            << 200
            << QByteArray(R"({"mocks": [{"id": 1}, {"id": 2, "total_questions": "10"}],)"
                          R"("attempted_tests": [], "results": [0, 0], "pause": [0, 0], "series": []})");
        QTest::newRow("nested test not an object")
            << 200
            << QByteArray(R"({"mocks": [], "attempted_tests": [{"id": 1, "mock_test": 5}], "results": [],)"
                          R"("pause": [], "series": []})");
        QTest::newRow("series date as number")
            << 200
            << QByteArray(R"({"mocks": [], "attempted_tests": [], "results": [], "pause": [],)"
                          R"("series": [{"id": 3, "release_date": 20260115}]})");
    }
    // Each row runs twice on a fresh client that first loads list 11. Asking for list 11 again
    // restores its tests, attempts, series and flags, so the cards come back unchanged. Asking for
    // list 4 leaves every list empty under the new title. Either way loading ends, the failure is
    // flagged, logged and shown once.
    void testListFailureRestoresWhatWasShown()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // The same list asked for again gets back what it showed; another list is left empty under its
        // own title.
        for (const int id : {11, 4}) {
            CatalogueRun run;
            LogCapture log;
            run.app.service.setResponse(QStringLiteral("/api/mock-test-list"),
                                        HttpResponse::json(seriesList));
            QCoro::waitFor(run.list().loadAllTestList(11, QStringLiteral("Quant")));

            run.app.service.setResponse(QStringLiteral("/api/mock-test-list"),
                                        HttpResponse::json(body, status));
            const QString title = id == 11 ? QStringLiteral("Quant") : QStringLiteral("Full Mock");
            QCoro::waitFor(run.list().loadAllTestList(id, title));
            const AllTestListProveder& list = run.list();
            QVERIFY(!list.isLoading());
            QVERIFY(list.lastLoadFailed());
            QCOMPARE(list.title(), title);
            if (id == 11) {
                QCOMPARE(testIds(list), (QList<int>{101, 102, 103}));
                QCOMPARE(list.attemptedTests().size(), 2);
                QCOMPARE(list.series().size(), 1);
                QCOMPARE(actions(list),
                         (QList<CardAction>{CardAction::Start, CardAction::Analyse, CardAction::Continue}));
            } else {
                QVERIFY(list.mocks().isEmpty());
                QVERIFY(list.attemptedTests().isEmpty());
                QVERIFY(list.series().isEmpty());
            }
            QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
            QCOMPARE(run.shown.count(), 1);
        }
    }

    // Flag lists shorter than the tests leave only the cards past their end open: those show "Start".
    void shortFlagListsStillLoadTheTests_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QList<CardAction>>("expected");
        QTest::newRow("results short")
            << QByteArray(R"("results": [1], "pause": [0, 1, 1])")
            << QList<CardAction>{CardAction::Analyse, CardAction::Start, CardAction::Start};
        QTest::newRow("pause short") << QByteArray(R"("results": [0, 0, 1], "pause": [1])")
                                     << QList<CardAction>{CardAction::Continue, CardAction::Start,
                                                          CardAction::Start};
        QTest::newRow("both empty") << QByteArray(R"("results": [], "pause": [])")
                                    << QList<CardAction>{CardAction::Start, CardAction::Start,
                                                         CardAction::Start};
    }
    // The reply is spliced together around the flags fragment. In "results short", test 2 has
    // pause 1 but no result entry and still shows Start, so a flag past the end of either list
    // gives Start. No message is shown, so short lists do not count as a failed load.
    void shortFlagListsStillLoadTheTests()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QList<CardAction>, expected);
        CatalogueRun run;
        const QByteArray body = R"({"mocks": [{"id": 1}, {"id": 2}, {"id": 3}], "attempted_tests": [], )" +
                                flags + R"(, "series": []})";
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(body));
        QCoro::waitFor(run.list().loadAllTestList(11, QStringLiteral("Quant")));
        QVERIFY(!run.list().isLoading());
        QCOMPARE(testIds(run.list()), (QList<int>{1, 2, 3}));
        QCOMPARE(actions(run.list()), expected);
        QCOMPARE(run.list().cardAction(3), CardAction::Start); // past the tests too
        QVERIFY(run.shown.isEmpty());
    }

    // The queued replies are handed out in request order: the first request gets the list reply
    // held back 150 ms, and the second gets the mini list at once. The second load therefore
    // finishes first, and its signal count is recorded before the slow reply arrives.
    void testListKeepsOnlyTheLatestLoad()
    {
        CatalogueRun run;
        run.app.service.enqueueResponse(QStringLiteral("/api/mock-test-list"),
                                        FakeService::jsonAfter(seriesList, 150));
        run.app.service.enqueueResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(miniList));
        QSignalSpy changed(&run.list(), &Holder::changed);
        QCoro::Task<> area = run.list().loadAllTestList(11, QStringLiteral("Area Test"));
        QCoro::Task<> mini = run.list().loadAllTestList(3, QStringLiteral("Mini Mock"));
        QCoro::waitFor(std::move(mini));
        const int afterLatest = int(changed.count());
        QCoro::waitFor(std::move(area));
        // The late reply of the first tap changes nothing: no mixed, doubled or misaligned lists.
        QCOMPARE(changed.count(), afterLatest);
        QCOMPARE(run.list().title(), QStringLiteral("Mini Mock"));
        QCOMPARE(testIds(run.list()), QList<int>{301});
        QCOMPARE(run.list().results(), QJsonArray{1});
        QCOMPARE(run.list().pause(), QJsonArray{0});
        QVERIFY(run.list().attemptedTests().isEmpty());
        QVERIFY(!run.list().isLoading());
    }

    // The test list and its flags are the student's; the series are the same for everyone and stay.
    void logoutEmptiesTheTestListButKeepsTheSeries()
    {
        CatalogueRun run;
        run.app.service.setResponse(QStringLiteral("/api/mock-test-series"), HttpResponse::json(areaSeries));
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(seriesList));
        QCoro::waitFor(run.series().loadTestSeriesList(1));
        QCoro::waitFor(run.list().loadAllTestList(11, QStringLiteral("Quant")));

        run.app.service.setResponse(QStringLiteral("/api/mock-test-series"),
                                    FakeService::jsonAfter(sectionalSeries, 100));
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"),
                                    FakeService::jsonAfter(miniList, 100));
        QCoro::Task<> seriesLoad = run.series().loadTestSeriesList(2);
        QCoro::Task<> listLoad = run.list().loadAllTestList(3, QStringLiteral("Mini Mock"));
        QCoro::waitFor(SessionEnder::endSession(false));
        // The spy is made after the session ends, so it counts only what the late list reply does,
        // which must be nothing.
        QSignalSpy listChanged(&run.list(), &Holder::changed);
        QCoro::waitFor(std::move(seriesLoad));
        QCoro::waitFor(std::move(listLoad));

        // The series reply that arrives after logout is still applied, so series type 2 with id 21
        // replaces the area series.
        QCOMPARE(run.series().testSeries().size(), 1); // the sectional series arrived and stay
        QCOMPARE(run.series().testSeries().first().id, 21);
        QVERIFY(run.list().mocks().isEmpty());
        QVERIFY(run.list().results().isEmpty());
        QVERIFY(run.list().pause().isEmpty());
        QVERIFY(run.list().attemptedTests().isEmpty());
        QVERIFY(run.list().title().isEmpty());
        QVERIFY(!run.list().isLoading());
        QCOMPARE(listChanged.count(), 0);
        // A load cut off by logout shows no failure message to the next user.
        QCOMPARE(run.shown.count(), 0);

        // The next session's first load works as usual.
        run.app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(miniList));
        // The dropped reply does not leave the holder stuck loading, so the next session's load
        // fills the list as usual.
        QCoro::waitFor(run.list().loadAllTestList(3, QStringLiteral("Mini Mock")));
        QCOMPARE(testIds(run.list()), QList<int>{301});
    }
};

// QTEST_MAIN runs every private slot as a test case. The moc include that follows is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestExamCatalogue)
#include "tst_exam_catalogue.moc"
