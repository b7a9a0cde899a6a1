/*
 * Tests OrderListProvider and the MyOrdersCoursesModel it decodes. It checks how an order reads
 * and writes its JSON, which field types are decode errors, what a load sends and logs, and how
 * the list, the loading flag and the changed signal behave on success, failure, overlapping loads
 * and logout. Each test builds a Run, which prepares the app through HolderRun with the session
 * set to student and customer 42 and a token, and answers /api/my-orders from the fake service.
 * Loads are coroutine tasks: a task is held in a variable to observe its in-flight state, and
 * waitFor completes it.
 */
#include "support/holder_run.h"
#include "support/json_fixtures.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/record_fields.h"
#include "support/test_app.h"

#include "core/session.h"
#include "courses/order_list_provider.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

const QString path = QStringLiteral("/api/my-orders");

// The course has its price as text and its exam category and master as integers, the types the
// model expects.
const QByteArray course =
    R"({"id": 4, "is_deleted": false, "course_name": "Quant Speed Builder",)"
    R"("subtitle": "<p>Cut your time in <b>half</b></p>", "image": "courses/course4.png",)"
    R"("duration": 4, "full_price": "9999.00", "exam_category": 1, "exam_master": 2})";

// Three orders: with a course and a coupon, without a course, with a null course.
const QByteArray threeOrders =
    "[{\"id\": 1002, \"course\": " + course +
    R"(, "subtotal": 10000, "total_price": 11800, "tax_price": 1800,)"
    R"("coupon_code": "WELCOME250", "coupon_discount": 250, "city": "Pune",)"
    R"("payment_method": "UPI", "is_order": 1, "created_at": "2026-12-02T16:40:00.000000Z",)"
    R"("student": 42}, {"id": 1003, "total_price": 999}, {"id": 1004, "course": null}])";

using jsonfixtures::object;

// Reads each order's id in list order, with -1 for an order that has none.
QList<int> ids(const OrderListProvider& holder)
{
    return recordfields::of(holder.orders(), &courses::MyOrdersCoursesModel::id, -1);
}

struct Run : HolderRun<OrderListProvider> {
    explicit Run(std::chrono::milliseconds timeout = WebService::defaultTimeout)
        : HolderRun(timeout)
    {
        session().studentId = 42;
        session().customersId = 42;
        // The token is set so that the logging test can show it never reaches the log.
        session().apiToken = QStringLiteral("tok-SECRET-31");
    }
    OrderListProvider& holder() { return app.registry.get<OrderListProvider>(); }
};

} // namespace

class TestOrders : public QObject {
    Q_OBJECT
private slots:
    void orderReadsItsCourseAndIntegerAmounts()
    {
        const auto orders =
            json::listFromJson<courses::MyOrdersCoursesModel>(QJsonDocument::fromJson(threeOrders).array());
        QCOMPARE(orders.size(), 3);
        const auto& first = orders.at(0);
        // Amounts decode as integers, while the course's full price stays text.
        QCOMPARE(first.totalPrice, 11800);
        QCOMPARE(first.couponDiscount, 250);
        QVERIFY(first.course.has_value());
        QCOMPARE(first.course->fullPrice, QStringLiteral("9999.00"));
        QCOMPARE(first.course->examCategory, 1);
        QCOMPARE(first.course->examMaster, 2);
        // An order with no course key and one with a null course both decode without a course.
        QVERIFY(!orders.at(1).course.has_value());
        QVERIFY(!orders.at(2).course.has_value());
    }

    void orderWritesCourseOnlyWhenItHasOne()
    {
        const auto withCourse =
            courses::MyOrdersCoursesModel::fromJson(object("{\"id\": 5, \"course\": " + course + "}"));
        // toJson writes the course object right after the id when there is one, and writes every
        // absent field as null in a fixed key order.
        QVERIFY(
            withCourse.toJson().startsWith(R"({"id":5,"course":{"id":4,"is_deleted":false,"course_name":)"));
        QVERIFY(withCourse.toJson().contains(R"("exam_category":1,"exam_master":2},"is_deleted":null)"));
        const QByteArray without =
            courses::MyOrdersCoursesModel::fromJson(object(R"({"id": 6, "course": null})")).toJson();
        // Without a course the key is left out entirely, so is_deleted follows the id directly.
        QVERIFY(without.startsWith(R"({"id":6,"is_deleted":null,"subtotal":null,)"));
        QVERIFY(without.endsWith(R"("created_at":null,"updated_at":null,"student":null})"));
    }

    void wrongTypeIsADecodeError_data()
    {
        // Amounts must be whole JSON numbers, the course price and the pincode must be text, and
        // the course must be an object; each other form throws DecodeError.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("amount as text") << QByteArray(R"({"total_price": "11800"})");
        QTest::newRow("amount with a fraction") << QByteArray(R"({"tax_price": 18.5})");
        QTest::newRow("course price as a number") << QByteArray(R"({"course": {"full_price": 9999}})");
        QTest::newRow("course as a list") << QByteArray(R"({"course": []})");
        QTest::newRow("pincode as a number") << QByteArray(R"({"pincode": 411001})");
    }
    void wrongTypeIsADecodeError()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(DecodeError, courses::MyOrdersCoursesModel::fromJson(object(json)));
    }

    void loadSendsTheStudentIdOnlyAndFollowsTheFlag()
    {
        Run run;
        LogCapture log;
        run.app.service.setResponse(path, HttpResponse::json(threeOrders));
        QSignalSpy changed(&run.holder(), &Holder::changed);
        // The task is held and not awaited, so the flag and the signal count can be checked while
        // the load is pending.
        QCoro::Task<> load = run.holder().loadAllOrderList();
        QVERIFY(run.holder().isLoading());
        // changed has fired twice by the time the call returns and fires a third time when the
        // load finishes.
        QCOMPARE(changed.count(), 2);
        QCoro::waitFor(std::move(load));
        QVERIFY(!run.holder().isLoading());
        QCOMPARE(changed.count(), 3);

        const auto requests = run.app.service.requestsTo(path);
        QCOMPARE(requests.size(), 1);
        // The request is a multipart form whose only field is the student id, 42, sent as text.
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        const QList<QPair<QString, QString>> expected{{QStringLiteral("id"), QStringLiteral("42")}};
        QCOMPARE(requests.first().fields, expected);
        QCOMPARE(ids(run.holder()), (QList<int>{1002, 1003, 1004}));
        QCOMPARE(run.holder().orders().at(0).course->courseName, QStringLiteral("Quant Speed Builder"));

        // path.mid(4) drops the leading /api, because apiBaseUrl already ends with it; the full
        // URL is logged twice, with the body lines after it.
        const QString url = session().apiBaseUrl + path.mid(4);
        QCOMPARE(log.lines().count(url), 2);
        QVERIFY(log.indexOf(QStringLiteral("requestBody: ")) > int(log.lines().indexOf(url)));
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: ")) >
                log.indexOf(QStringLiteral("requestBody: ")));
        QVERIFY(!log.contains(session().apiToken));
    }

    void eachLoadStartsFromAnEmptyList()
    {
        // The queued answer serves the first load and the set empty answer serves every later one.
        Run run;
        run.app.service.enqueueResponse(path, HttpResponse::json(threeOrders));
        run.app.service.setResponse(path, HttpResponse::json("[]"));
        QCoro::waitFor(run.holder().loadAllOrderList());
        QCoro::Task<> load = run.holder().loadAllOrderList();
        // The list is cleared as soon as a load starts, before its answer comes.
        QVERIFY(run.holder().orders().isEmpty());
        QCoro::waitFor(std::move(load));
        QVERIFY(run.holder().orders().isEmpty());
        QVERIFY(!run.holder().isLoading());
    }

    // A failed load used to leave the progress ring spinning until the next load.
    void failureClearsTheFlag_data()
    {
        // Each row supplies the failure, the body and how many orders that body still yields
        // before going wrong.
        LoadFailures::addListRows(R"({"orders": []})", R"([{"id": 1}, {"id": 2, "total_price": "11800"}])",
                                  R"([{"id": 1}, 2])");
    }
    void failureClearsTheFlag()
    {
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        QFETCH(int, kept);
        // A 500 ms timeout keeps the rows that wait for a timeout short.
        Run run(500ms);
        LogCapture log;
        // Three orders are loaded first so that a failed load that reads none can be seen to
        // restore them.
        run.app.service.setResponse(path, HttpResponse::json(R"([{"id": 7}, {"id": 8}, {"id": 9}])"));
        QCoro::waitFor(run.holder().loadAllOrderList());
        LoadFailures::breakFrom(run.app, path, failure, body);
        QSignalSpy changed(&run.holder(), &Holder::changed);
        QCoro::waitFor(run.holder().loadAllOrderList());
        QVERIFY(!run.holder().isLoading());
        // Orders read before a bad one stay; a load that read none puts back the three shown before.
        QCOMPARE(run.holder().orders().size(), kept > 0 ? kept : 3);
        // A failed load fires changed three times, the same count as a successful one.
        QCOMPARE(changed.count(), 3);
        QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
        // A single load-failed message is shown per failed load.
        QCOMPARE(run.shown.count(), 1);
        QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
    }

    void onlyTheLatestOfOverlappingLoadsFillsTheList()
    {
        Run run;
        // The first load's answer is delayed 300 ms; the second load gets the three orders at
        // once.
        HttpResponse slow = FakeService::jsonAfter(R"([{"id": 1}, {"id": 2}])", 300);
        run.app.service.enqueueResponse(path, slow);
        run.app.service.setResponse(path, HttpResponse::json(threeOrders));

        QCoro::Task<> first = run.holder().loadAllOrderList();
        // Waiting until the first request has gone out makes the two loads overlap.
        QTRY_COMPARE(run.app.service.requestsTo(path).size(), 1);
        QCoro::Task<> second = run.holder().loadAllOrderList();
        QCoro::waitFor(std::move(second));
        // The flag clears when the latest load ends, even though the first one is still pending.
        QVERIFY(!run.holder().isLoading());
        QCoro::waitFor(std::move(first));
        // The late first answer does not replace the list filled by the second load.
        QCOMPARE(ids(run.holder()), (QList<int>{1002, 1003, 1004}));
        QVERIFY(!run.holder().isLoading());
    }

    // The next student must never see the orders of the one who logged out, not even from a late reply.
    void logoutEmptiesTheOrdersAndDropsTheReply_data()
    {
        QTest::addColumn<bool>("inFlight");
        QTest::newRow("loaded") << false;
        QTest::newRow("reply on its way") << true;
    }
    void logoutEmptiesTheOrdersAndDropsTheReply()
    {
        QFETCH(bool, inFlight);
        Run run;
        // With a 0 delay the load finishes before logout; with 200 ms its reply is still on its
        // way.
        HttpResponse reply = FakeService::jsonAfter(threeOrders, inFlight ? 200 : 0);
        run.app.service.setResponse(path, reply);
        QCoro::Task<> load = run.holder().loadAllOrderList();
        if (inFlight)
            QTRY_COMPARE(run.app.service.requestsTo(path).size(), 1);
        else
            QCoro::waitFor(std::move(load));
        QSignalSpy changed(&run.holder(), &Holder::changed);

        // endSession must empty the list and clear the flag at once, firing changed at least once.
        QCoro::waitFor(SessionEnder::endSession(false));
        QVERIFY(run.holder().orders().isEmpty());
        QVERIFY(!run.holder().isLoading());
        QVERIFY(changed.count() >= 1);
        if (inFlight)
            QCoro::waitFor(std::move(load));
        QVERIFY(run.holder().orders().isEmpty());
        QVERIFY(!run.holder().isLoading());
        QVERIFY(run.shown.isEmpty());
    }
};

QTEST_MAIN(TestOrders)
#include "tst_orders.moc"
