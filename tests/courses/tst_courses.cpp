/*
 * Tests the course catalogue holder and its course record: reading a course from JSON and writing
 * it back, rejecting values of the wrong JSON type, and loading the list for one category through
 * a fake service. Each load test builds a fresh Run and gives the courses path a canned reply. It
 * then drives loadCoursesDetails to its end with QCoro::waitFor and checks the held courses, the
 * changed signals, the request sent, the log lines and the messages shown. Failure rows are each
 * tried for the category loaded before and for another one, because what survives differs.
 */
#include "support/holder_run.h"
#include "support/json_fixtures.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/record_fields.h"
#include "support/test_app.h"

#include "core/session.h"
#include "courses/courses_details_proveder.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

const QString path = QStringLiteral("/api/get-courses");

// Every key with a value of its own, given out of table order.
const QByteArray fullCourse =
    R"({"updated_at": "2026-12-02T09:00:00Z", "full_price": "4999", "id": 7, "is_deleted": false,)"
    R"("course_name": "Banking Pack", "image": "courses/c7.png", "subtitle": "<p><b>120+</b> mocks</p>",)"
    R"("features": "<ul><li>Live</li></ul>", "exam_category_id": 1, "exam_master_id": 2, "duration": 12,)"
    R"("description": "<p>All in one</p>", "area_price": "499", "sectional_price": "799",)"
    R"("minimock_price": "999", "fullmock_price": "1299", "lectures_price": "1999", "status": "1",)"
    R"("created_at": "2026-12-01T09:00:00Z"})";

// The same record as fullCourse in the form toJson must produce: compact, keys in table order, and
// every value as given.
const QByteArray fullCourseInOrder =
    R"({"id":7,"is_deleted":false,"course_name":"Banking Pack","image":"courses/c7.png",)"
    R"("subtitle":"<p><b>120+</b> mocks</p>","features":"<ul><li>Live</li></ul>","exam_category_id":1,)"
    R"("exam_master_id":2,"duration":12,"description":"<p>All in one</p>","area_price":"499",)"
    R"("sectional_price":"799","minimock_price":"999","fullmock_price":"1299","lectures_price":"1999",)"
    R"("full_price":"4999","status":"1","created_at":"2026-12-01T09:00:00Z","updated_at":"2026-12-02T09:00:00Z"})";

// The ids run 2 then 1, so a list sorted by id would fail the order check. "4999.00" shows that
// prices are kept as text, not turned into numbers.
const QByteArray twoCourses = R"([{"id": 2, "course_name": "SSC Foundation", "full_price": "2999"},)"
                              R"({"id": 1, "course_name": "Banking Pack", "full_price": "4999.00"}])";

using jsonfixtures::object;

// Course names of the held list, in list order, read from each record's courseName member.
QStringList names(const CoursesDetailsProveder& holder)
{
    return recordfields::texts(holder.courses(), &courses::CoursesListModel::courseName);
}

struct Run : HolderRun<CoursesDetailsProveder> {
    using HolderRun::HolderRun;
    // The holder under test is the one the app registry holds, so the test and the app act on the
    // same object.
    CoursesDetailsProveder& holder() { return app.registry.get<CoursesDetailsProveder>(); }
};

} // namespace

class TestCourses : public QObject {
    Q_OBJECT
private slots:
    void recordWritesEveryKeyInTableOrder()
    {
        const auto course = courses::CoursesListModel::fromJson(object(fullCourse));
        // Shows that reading and writing back changes no value and puts the keys into table order.
        QCOMPARE(course.toJson(), fullCourseInOrder);

        // A key absent from the input and a key given as null are both written as null, so the
        // output still carries every key.
        const QByteArray empty =
            courses::CoursesListModel::fromJson(object(R"({"id": 3, "full_price": null})")).toJson();
        QVERIFY(empty.startsWith(R"({"id":3,"is_deleted":null,"course_name":null,"image":null,)"));
        QVERIFY(empty.contains(R"("full_price":null,"status":null,"created_at":null,"updated_at":null})"));
    }

    void wrongTypeIsADecodeError_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row gives one key a JSON type its field does not take. A duration of 1.5 must fail
        // rather than be cut down to 1.
        QTest::newRow("price as a number") << QByteArray(R"({"full_price": 4999})");
        QTest::newRow("id as text") << QByteArray(R"({"id": "7"})");
        QTest::newRow("flag as a number") << QByteArray(R"({"is_deleted": 0})");
        QTest::newRow("duration with a fraction") << QByteArray(R"({"duration": 1.5})");
    }
    void wrongTypeIsADecodeError()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(DecodeError, courses::CoursesListModel::fromJson(object(json)));
    }

    void loadSendsTheCategoryAndKeepsReplyOrder()
    {
        Run run;
        LogCapture log;
        // The first load fills the list with one course so that the second load has something to
        // empty.
        run.app.service.setResponse(path, HttpResponse::json("[" + fullCourse + "]"));
        QCoro::waitFor(run.holder().loadCoursesDetails(1));
        QCOMPARE(run.holder().courses().size(), 1);

        run.app.service.clearRequests();
        log.clear();
        run.app.service.setResponse(path, HttpResponse::json(twoCourses));
        // The spy is attached after the first load, so it counts only the second load's signals.
        QSignalSpy changed(&run.holder(), &Holder::changed);
        QCoro::Task<> load = run.holder().loadCoursesDetails(3);
        QVERIFY(run.holder().courses().isEmpty()); // emptied before the request goes out
        // Two signals have already fired before the task is awaited, and completion adds the
        // third.
        QCOMPARE(changed.count(), 2);
        QCoro::waitFor(std::move(load));
        QCOMPARE(changed.count(), 3);

        const auto requests = run.app.service.requestsTo(path);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        const QList<QPair<QString, QString>> expected{{QStringLiteral("category_id"), QStringLiteral("3")}};
        // The category travels as a single multipart form field, category_id, and nothing else is
        // sent.
        QCOMPARE(requests.first().fields, expected);
        QCOMPARE(names(run.holder()),
                 (QStringList{QStringLiteral("SSC Foundation"), QStringLiteral("Banking Pack")}));
        QCOMPARE(run.holder().courses().at(1).fullPrice, QStringLiteral("4999.00"));
        // The first reply item has no subtitle key, so the field stays an empty optional.
        QVERIFY(!run.holder().courses().at(0).subtitle.has_value());
        QVERIFY(run.holder().categories().isEmpty());

        const QString url = session().apiBaseUrl + path.mid(4);
        const int first = int(log.lines().indexOf(url));
        QVERIFY(first >= 0);
        // The line after the bare URL is the URL with the category appended, for example
        // ".../get-courses3" for category 3.
        QCOMPARE(log.lines().value(first + 1), url + QStringLiteral("3"));
        QVERIFY(log.indexOf(QStringLiteral("requestBody: "), first) > first);
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: "), first) > first);
        // A load that succeeds shows no message.
        QVERIFY(run.shown.isEmpty());
    }

    void emptyReplyLeavesTheCatalogueEmpty()
    {
        Run run;
        run.app.service.setResponse(path, HttpResponse::json("[]"));
        QCoro::waitFor(run.holder().loadCoursesDetails(1));
        QVERIFY(run.holder().courses().isEmpty());
        QVERIFY(run.shown.isEmpty());
    }

    void failureEndsTheLoadCleanly_data()
    {
        LoadFailures::addListRows(R"({"courses": []})", R"([{"id": 1}, {"id": 2, "full_price": 2999}])",
                                  R"([{"id": 1}, "SSC"])");
    }
    void failureEndsTheLoadCleanly()
    {
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        QFETCH(int, kept);
        // Category 1 matches the load before, so the two courses already shown can be put back.
        // Category 2 differs, so it cannot.
        for (const int categoryId : {1, 2}) {
            Run run(500ms);
            LogCapture log;
            run.app.service.setResponse(path, HttpResponse::json(twoCourses));
            QCoro::waitFor(run.holder().loadCoursesDetails(1));

            LoadFailures::breakFrom(run.app, path, failure, body);
            QSignalSpy changed(&run.holder(), &Holder::changed);
            QCoro::waitFor(run.holder().loadCoursesDetails(categoryId));
            // Courses read before a bad one stay; a load that read none puts back the two shown
            // before when it asked for the same category, and leaves another category empty.
            QCOMPARE(run.holder().courses().size(), kept > 0 ? kept : categoryId == 1 ? 2 : 0);
            QCOMPARE(changed.count(), 3); // the pages learn that the load has ended
            QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
            QCOMPARE(run.shown.count(), 1);
            // Exactly one message is shown, and it is the shared load-failed text.
            QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        }
    }

    // The catalogue is the same for every student: logout leaves it, and a load on its way lands.
    void logoutKeepsTheCatalogue()
    {
        Run run;
        // The reply is held back, so logout can happen while the request is still in flight.
        HttpResponse slow = FakeService::jsonAfter(twoCourses, 200);
        run.app.service.setResponse(path, slow);
        QCoro::Task<> load = run.holder().loadCoursesDetails(1);
        // Waits until the request has actually gone out before ending the session.
        QTRY_COMPARE(run.app.service.requestsTo(path).size(), 1);
        QCoro::waitFor(SessionEnder::endSession(false));
        QCoro::waitFor(std::move(load));
        QCOMPARE(names(run.holder()),
                 (QStringList{QStringLiteral("SSC Foundation"), QStringLiteral("Banking Pack")}));
        QVERIFY(run.shown.isEmpty());
    }
};

// Generates main, which runs each private slot in turn and feeds rows from each _data function.
QTEST_MAIN(TestCourses)
#include "tst_courses.moc"
