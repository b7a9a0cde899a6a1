/*
 * Tests the home-screen and notifications-list holders against a fake web service. Each case
 * scripts replies per path, starts a load coroutine and drives it to the end with QCoro::waitFor.
 * It then checks the requests sent, the holder's record and loading flag, the captured log lines
 * and the messages shown. HomeHoldersRun fills the session before any load, so every request
 * carries known field values. The cases cover field order, failures that keep the last good data,
 * overlapping loads where the latest request wins, tokens kept out of the log, the end of a
 * session, and loads that outlive their registry.
 */
#include "support/holder_run.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/record_fields.h"
#include "support/test_app.h"

#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Distinctive values that the tests search for in the captured log, so any match means a token was
// written out.
const QString apiToken = QStringLiteral("tok-SECRET-777");
const QString deviceToken = QStringLiteral("FCMSECRET0TOKEN");

// Two banners, one without an image, and one notification whose array the index log line is
// expected to echo.
const QByteArray goodIndex = R"({"access": 1, "banners": [{"id": 1, "banner_image": "a.jpg"}, {"id": 2}],)"
                             R"("notifications": [{"message": "Mock 4 is out"}]})";
// Three rows whose message texts and count of 3 are checked after each good load and after each
// failed one.
const QByteArray goodList = R"([{"id": 1, "message": "one"}, {"id": 2, "message": "two"},)"
                            R"({"id": 3, "message": "three"}])";

// A client with both holders and a signed-in student whose tokens must never reach the log.
struct HomeHoldersRun : HolderRun<HomeScreenProvider, NotificationsListProvider> {
    // Failure tests pass 500 ms so that a request left unanswered ends within the test rather than
    // after the default timeout.
    explicit HomeHoldersRun(std::chrono::milliseconds timeout = WebService::defaultTimeout)
        : HolderRun(timeout)
    {
        // The session is filled before any load; these exact values reappear, in this order, in
        // the expected form fields of indexSendsTheSessionFieldsInOrder.
        session().examCategoryId = 1;
        session().customersId = 42;
        session().deviceType = QStringLiteral("Windows");
        session().deviceIp = QStringLiteral("203.0.113.9");
        session().fcmToken = deviceToken;
        session().apiToken = apiToken;
    }
    // Both holders come from the app's registry, so repeated calls return the same instance and
    // its state carries across loads.
    HomeScreenProvider& home() { return app.registry.get<HomeScreenProvider>(); }
    NotificationsListProvider& list() { return app.registry.get<NotificationsListProvider>(); }
};

// Reduces the holder's rows to their message texts in list order, so whole lists compare as one
// QStringList.
QStringList messages(const NotificationsListProvider& holder)
{
    return recordfields::texts(holder.notifications(), &shell::NotificationsModel::message);
}

// Builds the data table for the failure tests: the shared unanswered rows plus three JSON bodies
// that each break parsing differently, at the top-level shape, at a field's type, and at a list
// element that is not an object.
void addFailureRows(const QByteArray& wrongShape, const QByteArray& wrongType, const QByteArray& badElement)
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("body");
    LoadFailures::addUnansweredRows();
    QTest::newRow("wrong shape") << "json" << wrongShape;
    QTest::newRow("wrong type") << "json" << wrongType;
    QTest::newRow("element not an object") << "json" << badElement;
}

} // namespace

class TestHomeHolders : public QObject {
    Q_OBJECT
private slots:
    // The index load must send one multipart POST, parse the reply into the record and clear the
    // loading flag.
    void indexSendsTheSessionFieldsInOrder()
    {
        HomeHoldersRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(goodIndex));
        QCoro::waitFor(run.home().loadHomeScreenDetails());

        const auto requests = run.app.service.requestsTo(QStringLiteral("/api/index"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("POST"));
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("exam_category_id"), QStringLiteral("1")},
            {QStringLiteral("student_id"), QStringLiteral("42")},
            {QStringLiteral("device_type"), QStringLiteral("Windows")},
            {QStringLiteral("device_ip"), QStringLiteral("203.0.113.9")},
            {QStringLiteral("device_token"), deviceToken},
            {QStringLiteral("api_token"), apiToken}};
        // Comparing a list of pairs checks the order of the form fields as well as their names and
        // values.
        QCOMPARE(requests.first().fields, expected);
        QCOMPARE(run.home().model().access, 1);
        QCOMPARE(run.home().model().banners->size(), 2);
        QVERIFY(!run.home().isLoading());
        // The log echoes the notifications array in compact JSON: the space after the colon in
        // goodIndex is gone in the logged line.
        QVERIFY(log.contains(QStringLiteral(R"(NewCCCCCCk: [{"message":"Mock 4 is out"}])")));
    }

    void notificationsLogLineSaysNullWithoutTheKey()
    {
        HomeHoldersRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(R"({"banners": []})"));
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        // lines() matches whole lines, so this requires exactly "null" when the reply has no
        // notifications key, not an empty array.
        QVERIFY(log.lines().contains(QStringLiteral("NewCCCCCCk: null")));
    }

    void loadingIsAnnouncedBeforeTheCallReturns()
    {
        HomeHoldersRun run;
        run.app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(goodIndex));
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(goodList));
        QSignalSpy homeChanged(&run.home(), &Holder::changed);
        QSignalSpy listChanged(&run.list(), &Holder::changed);

        // The tasks are created but not awaited, so the checks below see the state set before the
        // first suspension.
        QCoro::Task<> homeLoad = run.home().loadHomeScreenDetails();
        QCoro::Task<> listLoad = run.list().loadNotificationsList();
        QVERIFY(run.home().isLoading());
        QVERIFY(run.list().isLoading());
        // Home emits changed exactly once on start and once on finish, giving 2; the list may emit
        // more than once on start, so only a lower bound is checked.
        QCOMPARE(homeChanged.count(), 1);
        QVERIFY(listChanged.count() >= 1);

        QCoro::waitFor(std::move(homeLoad));
        QCoro::waitFor(std::move(listLoad));
        QVERIFY(!run.home().isLoading());
        QVERIFY(!run.list().isLoading());
        QCOMPARE(homeChanged.count(), 2);
    }

    void eachLoadReplacesTheWholeRecord()
    {
        HomeHoldersRun run;
        // Enqueued replies are used one per request, in order, so the second load gets the 500
        // reply.
        run.app.service.enqueueResponse(QStringLiteral("/api/index"), HttpResponse::json(goodIndex));
        run.app.service.enqueueResponse(QStringLiteral("/api/index"),
                                        HttpResponse::json(R"({"courses": [], "today": "Tue"})", 500));
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        const shell::HomeModel& model = run.home().model();
        // The 500 body still parses and replaces the whole record: banners, access and
        // notifications from the first load are not carried over.
        QVERIFY(!model.banners.has_value());
        QVERIFY(!model.access.has_value());
        QVERIFY(!model.notifications.has_value());
        QVERIFY(model.courses.has_value());
        QCOMPARE(model.today, QStringLiteral("Tue"));
    }

    void indexFailureKeepsTheRecord_data()
    {
        // Index failure bodies: an array instead of an object, access as a string, and a number
        // among the banner objects.
        addFailureRows(R"([{"access": 2}])", R"({"access": "1"})", R"({"banners": [{"id": 1}, 7]})");
    }
    void indexFailureKeepsTheRecord()
    {
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        HomeHoldersRun run(500ms);
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(goodIndex));
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        // The record is snapshotted as JSON so that the comparison after the failure covers every
        // field.
        const QByteArray before = run.home().model().toJson();

        // From here on the index path fails in the way this row names, using the row's body and
        // status 500.
        LoadFailures::breakFrom(run.app, QStringLiteral("/api/index"), failure, body, 500);
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        QVERIFY(!run.home().isLoading());
        QCOMPARE(run.home().model().toJson(), before);
        QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
        // A failure shows exactly one message, and its first argument is the shared load-failed
        // text.
        QCOMPARE(run.shown.count(), 1);
        QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        // The error log line must not carry either session token.
        QVERIFY(!log.contains(apiToken));
        QVERIFY(!log.contains(deviceToken));
    }

    void notificationsFailureRestoresTheList_data()
    {
        // List failure bodies: an object instead of an array, a row carrying an is_deleted field,
        // and a string among the row objects.
        addFailureRows(R"({"notifications": []})", R"([{"id": 1}, {"id": 2, "is_deleted": 0}])",
                       R"([{"id": 1}, "two"])");
    }
    void notificationsFailureRestoresTheList()
    {
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        HomeHoldersRun run(500ms);
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(goodList));
        QCoro::waitFor(run.list().loadNotificationsList());

        LoadFailures::breakFrom(run.app, QStringLiteral("/api/notifications"), failure, body, 500);
        QCoro::waitFor(run.list().loadNotificationsList());
        QVERIFY(!run.list().isLoading());
        // Nothing half-read is kept: the list of the last good load comes back whole.
        QCOMPARE(messages(run.list()),
                 QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
        // The count is restored along with the rows, still 3 from the last good load.
        QCOMPARE(run.list().notificationCount(), 3);
        QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
        QCOMPARE(run.shown.count(), 1);
        QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
    }

    void notificationsAskForTheFirstPageOnly()
    {
        HomeHoldersRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(goodList));
        QCoro::waitFor(run.list().loadNotificationsList());
        const auto requests = run.app.service.requestsTo(QStringLiteral("/api/notifications"));
        QCOMPARE(requests.size(), 1);
        // The list request carries a single form field, page set to 1, and none of the session
        // fields.
        QCOMPARE(requests.first().fields,
                 (QList<QPair<QString, QString>>{{QStringLiteral("page"), QStringLiteral("1")}}));
        QCOMPARE(messages(run.list()),
                 QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
        QCOMPARE(run.list().notificationCount(), 3);
        QVERIFY(log.lines().contains(QStringLiteral("notifications: 3")));

        // An empty array counts as success: it clears the rows, sets the count to 0 and shows no
        // message.
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
        QCoro::waitFor(run.list().loadNotificationsList());
        QVERIFY(run.list().notifications().isEmpty());
        QCOMPARE(run.list().notificationCount(), 0);
        QCOMPARE(run.shown.count(), 0);
    }

    void notificationsAreEmptiedWhileLoading()
    {
        HomeHoldersRun run;
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(goodList));
        QCoro::waitFor(run.list().loadNotificationsList());

        HttpResponse slow = FakeService::jsonAfter(R"([{"message": "new"}])", 100);
        run.app.service.setResponse(QStringLiteral("/api/notifications"), slow);
        QCoro::Task<> load = run.list().loadNotificationsList();
        // A reload empties the rows at once but keeps the old count of 3 until the slow reply
        // lands 100 ms later.
        QVERIFY(run.list().notifications().isEmpty());
        QVERIFY(run.list().isLoading());
        QCOMPARE(run.list().notificationCount(), 3);
        QCoro::waitFor(std::move(load));
        QCOMPARE(messages(run.list()), QStringList({QStringLiteral("new")}));
        QCOMPARE(run.list().notificationCount(), 1);

        // clearData empties the rows but leaves the count of the last load, here 1.
        run.list().clearData();
        QVERIFY(run.list().notifications().isEmpty());
        QCOMPARE(run.list().notificationCount(), 1);
    }

    // Two bell taps, or a sign-in while the splash still loads: the reply of the latest load wins,
    // whichever arrives first, and an older reply never doubles the rows or shows a message.
    void overlappingLoadsKeepTheLatest_data()
    {
        // Delays are in milliseconds; firstBroken turns the first reply into a 500 with an HTML
        // body that cannot parse.
        QTest::addColumn<int>("firstDelay");
        QTest::addColumn<int>("secondDelay");
        QTest::addColumn<bool>("firstBroken");
        QTest::newRow("older reply arrives last") << 400 << 0 << false;
        QTest::newRow("older broken reply arrives last") << 400 << 0 << true;
        QTest::newRow("older reply arrives first") << 150 << 600 << false;
    }
    void overlappingLoadsKeepTheLatest()
    {
        QFETCH(int, firstDelay);
        QFETCH(int, secondDelay);
        QFETCH(bool, firstBroken);
        HomeHoldersRun run;
        // Builds one scripted reply: either good JSON or the broken HTML, with the given delay
        // attached.
        auto reply = [](const QByteArray& body, int delay, bool broken) {
            HttpResponse response =
                broken ? HttpResponse::text("<html>oops</html>", 500) : HttpResponse::json(body);
            response.delayMs = delay;
            return response;
        };
        // Each path gets its first-load reply queued ahead of its second-load reply.
        run.app.service.enqueueResponse(QStringLiteral("/api/index"),
                                        reply(R"({"access": 1})", firstDelay, firstBroken));
        run.app.service.enqueueResponse(QStringLiteral("/api/index"),
                                        reply(R"({"access": 2})", secondDelay, false));
        run.app.service.enqueueResponse(
            QStringLiteral("/api/notifications"),
            reply(R"([{"message": "a"}, {"message": "b"}])", firstDelay, firstBroken));
        run.app.service.enqueueResponse(QStringLiteral("/api/notifications"),
                                        reply(R"([{"message": "c"}])", secondDelay, false));

        // The second load starts once the first request is on the service, so the queue order holds.
        QCoro::Task<> home1 = run.home().loadHomeScreenDetails();
        QCoro::Task<> list1 = run.list().loadNotificationsList();
        // Waits until both first requests have reached the service, so the second requests take
        // the second queued replies.
        QTRY_COMPARE(run.app.service.requests().size(), 2);
        QCoro::Task<> home2 = run.home().loadHomeScreenDetails();
        QCoro::Task<> list2 = run.list().loadNotificationsList();

        // In the row where the older reply arrives first (150 ms against 600 ms), the first tasks
        // finish while both holders still report loading, and their results are discarded: access
        // stays unset and the list stays empty.
        if (firstDelay < secondDelay) {
            QTRY_VERIFY(home1.isReady() && list1.isReady());
            QVERIFY(run.home().isLoading());
            QVERIFY(run.list().isLoading());
            QVERIFY(!run.home().model().access.has_value());
            QVERIFY(run.list().notifications().isEmpty());
        }
        QCoro::waitFor(std::move(home2));
        QCoro::waitFor(std::move(list2));
        // The older tasks are awaited last; whether they finished earlier or later, their results
        // must not replace the latest ones.
        QCoro::waitFor(std::move(home1));
        QCoro::waitFor(std::move(list1));
        // Two requests per path, and only the second path's replies (access 2, message "c")
        // survive.
        QCOMPARE(run.app.service.requests().size(), 4);
        QCOMPARE(run.home().model().access, 2);
        QVERIFY(!run.home().isLoading());
        QCOMPARE(messages(run.list()), QStringList({QStringLiteral("c")}));
        QCOMPARE(run.list().notificationCount(), 1);
        QVERIFY(!run.list().isLoading());
        // No message is shown, even in the row where the older reply is broken.
        QCOMPARE(run.shown.count(), 0);
    }

    void secretsNeverReachTheLog()
    {
        HomeHoldersRun run;
        LogCapture log;
        // The reply itself embeds both tokens, so the logged response must leave them out as well
        // as the logged request body.
        run.app.service.setResponse(QStringLiteral("/api/index"),
                                    HttpResponse::json(R"({"api_token": ")" + apiToken.toUtf8() +
                                                       R"(", "notifications": [{"device_token": ")" +
                                                       deviceToken.toUtf8() + R"(", "message": "m"}]})"));
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        QCOMPARE(run.home().model().notifications->size(), 1);
        QVERIFY(log.indexOf(QStringLiteral("NewCCCCCCk: ")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("requestBody: ")) >= 0);
        // On failure the whole captured log is printed, showing where a token leaked.
        QVERIFY2(!log.contains(apiToken), qPrintable(log.joined()));
        QVERIFY2(!log.contains(deviceToken), qPrintable(log.joined()));
    }

    void endOfSessionDropsTheRecord()
    {
        HomeHoldersRun run;
        run.app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(goodIndex));
        run.app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(goodList));
        QCoro::waitFor(run.home().loadHomeScreenDetails());
        QCoro::waitFor(run.list().loadNotificationsList());

        HttpResponse late = FakeService::jsonAfter(goodIndex, 200);
        run.app.service.setResponse(QStringLiteral("/api/index"), late);
        QCoro::Task<> inFlight = run.home().loadHomeScreenDetails();
        // The spy is created after the load starts, so only the emission from dropStudentData is
        // counted.
        QSignalSpy changed(&run.home(), &Holder::changed);
        StudentDataOwner& owner = run.home();
        // Dropping the data through the StudentDataOwner interface resets the record to a default
        // HomeModel, clears loading and emits changed exactly once.
        owner.dropStudentData();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(run.home().model().toJson(), shell::HomeModel{}.toJson());
        QVERIFY(!run.home().isLoading());

        // The previous student's reply does not come back after the session ended.
        QCoro::waitFor(std::move(inFlight));
        // The delayed reply to the in-flight request arrives after the drop and is discarded, so
        // the record stays at its default.
        QCOMPARE(run.home().model().toJson(), shell::HomeModel{}.toJson());
        // The list holder is not a StudentDataOwner, so ending the session leaves its count at 3.
        QVERIFY(dynamic_cast<StudentDataOwner*>(static_cast<QObject*>(&run.list())) == nullptr);
        QCOMPARE(run.list().notificationCount(), 3);
    }

    // A page's registry can go while its loads wait (a test's, or the application's at exit).
    void loadOutlivingItsHolderDoesNotCrash()
    {
        HomeHoldersRun run;
        HttpResponse late = FakeService::jsonAfter(goodIndex, 100);
        run.app.service.setResponse(QStringLiteral("/api/index"), late);
        run.app.service.setResponse(QStringLiteral("/api/notifications"), late);
        // A second registry shares the app's web service and messages but owns its own holders.
        auto registry = std::make_unique<HolderRegistry>();
        registry->provide<WebService>(&run.app.web);
        registry->provide<Messages>(&run.app.messages);
        registry->add<HomeScreenProvider>();
        registry->add<NotificationsListProvider>();
        HolderRegistry::setCurrent(registry.get());
        // Both loads start against holders owned by the second registry, which is destroyed while
        // their replies are still pending.
        QCoro::Task<> home = registry->get<HomeScreenProvider>().loadHomeScreenDetails();
        QCoro::Task<> list = registry->get<NotificationsListProvider>().loadNotificationsList();
        registry.reset();
        // The app's registry is made current again before the orphaned tasks resume.
        HolderRegistry::setCurrent(&run.app.registry);
        QCoro::waitFor(std::move(home));
        QCoro::waitFor(std::move(list));
        // Both requests still reached the service, and no message is shown once their holders are
        // gone.
        QCOMPARE(run.app.service.requests().size(), 2);
        QCOMPARE(run.shown.count(), 0);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestHomeHolders)
#include "tst_home_holders.moc"
