/*
 * Checks that ListLoad keeps a holder's list right when loads of a list and of its further pages
 * overlap. In these rows the latest request wins, a failed reload of the list shown puts that list
 * back, and a late reply is dropped. ListHolder drives ListLoad as a page would: begin a load,
 * empty the list, then run it with a decode callback and a notify callback. TestApp supplies a
 * fake service whose queued replies each carry their own delay, plus a recorder of the messages
 * shown. Each test starts its loads in a fixed order, then waits on every task and compares the
 * items, the messages and lastFailed.
 */
#include "support/test_app.h"

#include "core/decode_error.h"
#include "core/holder.h"
#include "core/list_load.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <initializer_list>
#include <memory>

namespace {

const QString listPath = QStringLiteral("/api/list");
// A delay long enough that a reply sent with it arrives after a reply to a later request that has
// no delay.
constexpr int slowMs = 400;

// A holder of one list of texts, loaded by key, that also takes further pages of the list shown.
class ListHolder : public Holder {
public:
    QStringList items;
    // The loader is built over items, the list it fills, puts back or leaves empty.
    ListLoad<QStringList, QString> load{items};

    // The list is emptied and notified before the request, so while a load is pending the page
    // shows nothing. The generation from begin goes to run along with the reply.
    QCoro::Task<> loadList(QString key)
    {
        // begin comes before the clear, while items still hold the list shown.
        const int generation = load.begin(key);
        items.clear();
        notify();
        FormFields fields{{QStringLiteral("key"), key}};
        // The first callback decodes the reply into items; the second only notifies.
        co_await load.run(
            this, generation, QStringLiteral("/list"), std::move(fields),
            [this](const QJsonValue& reply) { append(reply); }, [this] { notify(); });
    }
    // A page has no key and no generation, and its only form field is more=1.
    QCoro::Task<> loadMore()
    {
        FormFields fields{{QStringLiteral("more"), QStringLiteral("1")}};
        co_await load.runMore(
            this, QStringLiteral("/list"), std::move(fields),
            [this](const QJsonValue& reply) { append(reply); }, [this] { notify(); });
    }

private:
    // Element by element, so the texts before a bad element stay.
    void append(const QJsonValue& reply)
    {
        // toArray gives an empty array for a reply that is not an array, so such a reply adds
        // nothing.
        for (const QJsonValue& element : reply.toArray()) {
            // Throwing halfway through keeps the elements already added. For ["x", 5], x stays and
            // one failure message is shown.
            if (!element.isString())
                throw DecodeError(QStringLiteral("expected text"), QStringLiteral("list"));
            items << element.toString();
        }
        notify();
    }
};

// One load of a row: a list by its key, or (without a key) the next page of the list shown.
struct Step {
    // An empty key makes the step a page (loadMore) instead of a list load.
    QString key;
    HttpResponse answer;
};

QStringList strings(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The reply is a JSON array of the given texts, sent after delayMs.
HttpResponse texts(std::initializer_list<const char*> items, int delayMs = 0)
{
    return FakeService::jsonAfter(QJsonDocument(QJsonArray::fromStringList(strings(items))).toJson(),
                                  delayMs);
}

// A 502 reply with an HTML body.
HttpResponse failing(int delayMs = 0)
{
    HttpResponse answer = HttpResponse::text("<html>502 Bad Gateway</html>", 502);
    answer.delayMs = delayMs;
    return answer;
}

Step load(const char* key, HttpResponse answer)
{
    return {QString::fromLatin1(key), std::move(answer)};
}

Step more(HttpResponse answer)
{
    return {QString(), std::move(answer)};
}

} // namespace

// The step list is registered as a metatype so it can be a QTest column.
Q_DECLARE_METATYPE(QList<Step>)

class TestListLoad : public QObject {
    Q_OBJECT
private slots:
    // Each row shows list "A" (a1, a2) first, unless it says "nothing shown", then starts its loads in
    // order, each once the one before has reached the service; the answers come as their delays say.
    void overlappingLoads_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("messages");

        const QStringList a = strings({"a1", "a2"});
        // The failed reload of the same key A brings back a1 and a2, and one message is shown.
        QTest::newRow("the same list fails: put back") << true << QList<Step>{load("A", failing())} << a << 1;
        QTest::newRow("another list fails: left empty")
            << true << QList<Step>{load("B", failing())} << QStringList() << 1;
        QTest::newRow("nothing shown, fails: empty")
            << false << QList<Step>{load("A", failing())} << QStringList() << 1;
        QTest::newRow("a bad record keeps what was read before it")
            << true << QList<Step>{load("A", HttpResponse::json(R"(["x", 5])"))} << strings({"x"}) << 1;
        // B answers after 400 ms and C at once. C was asked for last, so B's later reply is not
        // shown.
        QTest::newRow("the latest wins over a slower one")
            << true << QList<Step>{load("B", texts({"b"}, slowMs)), load("C", texts({"c"}))} << strings({"c"})
            << 0;
        QTest::newRow("the same list twice: the latest reply, not the slower one")
            << true << QList<Step>{load("A", texts({"old"}, slowMs)), load("A", texts({"new"}))}
            << strings({"new"}) << 0;
        QTest::newRow("the same list twice, the latest fails: the list before both")
            << true << QList<Step>{load("A", texts({"old"}, slowMs)), load("A", failing())} << a << 1;
        QTest::newRow("an older failure after the latest succeeded is not shown")
            << true << QList<Step>{load("B", failing(slowMs)), load("C", texts({"c"}))} << strings({"c"})
            << 0;
        // C failed at once, so B's success arriving 400 ms later is dropped and the list stays
        // empty.
        QTest::newRow("an older success after the latest failed is dropped")
            << true << QList<Step>{load("B", texts({"b"}, slowMs)), load("C", failing())} << QStringList()
            << 1;
        // Even though B came between, the failed load of A puts back the A list shown before B.
        QTest::newRow("away and back to the list shown, which fails: it comes back")
            << true << QList<Step>{load("B", texts({"b"}, slowMs)), load("A", failing())} << a << 1;
        QTest::newRow("away and back, the way back answered first")
            << true << QList<Step>{load("B", failing(slowMs)), load("A", texts({"a3"}))} << strings({"a3"})
            << 0;
        QTest::newRow("a page adds to the list shown")
            << true << QList<Step>{more(texts({"a3"}))} << strings({"a1", "a2", "a3"}) << 0;
        QTest::newRow("a failed page keeps the list shown") << true << QList<Step>{more(failing())} << a << 1;
        // The page reply (800 ms) comes after A's failure (400 ms) has put the list back, so it is
        // not added.
        QTest::newRow("a put-back drops the pages still on their way")
            << true << QList<Step>{load("A", failing(slowMs)), more(texts({"late"}, slowMs * 2))} << a << 1;
        QTest::newRow("a list left empty drops the pages still on their way")
            << true << QList<Step>{load("B", failing(slowMs / 4)), more(texts({"late"}, slowMs))}
            << QStringList() << 1;
        // The page has no delay and lands while B is still loading, so b2 goes in first and b1 is
        // added after it at 400 ms.
        QTest::newRow("a page of the list asked for lands while it loads")
            << true << QList<Step>{load("B", texts({"b1"}, slowMs)), more(texts({"b2"}))}
            << strings({"b2", "b1"}) << 0;
    }
    void overlappingLoads()
    {
        QFETCH(bool, shownFirst);
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, shown);
        QFETCH(int, messages);
        TestApp app;
        QSignalSpy messageSpy(&app.messages, &RecordingMessages::shown);
        ListHolder holder;
        // The A list is loaded to the end before the steps, so each step starts from a1 and a2.
        if (shownFirst) {
            app.service.enqueueResponse(listPath, texts({"a1", "a2"}));
            QCoro::waitFor(holder.loadList(QStringLiteral("A")));
            QCOMPARE(holder.items, strings({"a1", "a2"}));
        }
        // Each step waits until the service count is this value plus its own index plus one.
        const qsizetype before = app.service.requests().size();

        std::vector<QCoro::Task<>> loads;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            app.service.enqueueResponse(listPath, steps[i].answer);
            loads.push_back(steps[i].key.isEmpty() ? holder.loadMore() : holder.loadList(steps[i].key));
            // This runs the event loop until this request has reached the service, so the requests
            // arrive in row order and only the delays decide the order of the answers.
            QTRY_COMPARE(app.service.requests().size(), before + i + 1);
        }
        // Tasks are awaited in start order; a task that is already done returns at once.
        for (QCoro::Task<>& task : loads)
            QCoro::waitFor(std::move(task));

        QCOMPARE(holder.items, shown);
        QCOMPARE(messageSpy.count(), messages);
        // Each message's first argument must be the load-failure text.
        for (const QList<QVariant>& message : messageSpy)
            QCOMPARE(message.first().toString(), QString::fromLatin1(Messages::loadFailedText));
        // The failure flag must be set exactly in the rows that show a message.
        QCOMPARE(holder.load.lastFailed(), messages > 0);
    }

    // A list emptied by the load beside its own gets back what it showed when its own load fails, and
    // keeps the reply of its own load that was already on its way.
    void aListEmptiedByAnotherLoadKeepsItsOwnReply()
    {
        TestApp app;
        ListHolder holder;
        app.service.enqueueResponse(listPath, texts({"a1"}));
        QCoro::waitFor(holder.loadList(QStringLiteral("A")));

        app.service.enqueueResponse(listPath, texts({"a2"}, 100));
        // The second load of A has begun and items are now empty, while its a2 reply is still 100
        // ms away.
        QCoro::Task<> own = holder.loadList(QStringLiteral("A"));
        // remember is called while the list is empty, yet the reply already on its way still fills
        // it.
        holder.load.remember(QStringLiteral("A"));
        QCoro::waitFor(std::move(own));
        QCOMPARE(holder.items, strings({"a2"}));

        // a2 is remembered, then the list is emptied from outside the way another load would empty
        // it.
        holder.load.remember(QStringLiteral("A"));
        holder.items.clear();
        app.service.enqueueResponse(listPath, failing());
        // The failure puts back the remembered a2, not the empty list.
        QCoro::waitFor(holder.loadList(QStringLiteral("A")));
        QCOMPARE(holder.items, strings({"a2"}));
    }

    // The end of a session: nothing on its way lands, nothing is put back and no failure is left.
    void forgetDropsEverythingInFlight()
    {
        TestApp app;
        QSignalSpy messageSpy(&app.messages, &RecordingMessages::shown);
        ListHolder holder;
        app.service.enqueueResponse(listPath, texts({"a1"}));
        QCoro::waitFor(holder.loadList(QStringLiteral("A")));

        // The replies wait long enough that a loaded machine still forgets before they come.
        app.service.enqueueResponse(listPath, failing(1000));
        app.service.enqueueResponse(listPath, texts({"late"}, 1000));
        QCoro::Task<> failed = holder.loadList(QStringLiteral("A"));
        QTRY_COMPARE(app.service.requests().size(), 2);
        QCoro::Task<> page = holder.loadMore();
        QTRY_COMPARE(app.service.requests().size(), 3);
        // Both the failing reload and the page are still pending when the loader forgets.
        holder.load.forget();
        QCoro::waitFor(std::move(failed));
        QCoro::waitFor(std::move(page));
        QVERIFY(holder.items.isEmpty());
        // forget leaves no failure flag behind, and no message has been shown.
        QVERIFY(!holder.load.lastFailed());
        QCOMPARE(messageSpy.count(), 0);

        // Without anything kept, a failure of the same list afterwards leaves it empty.
        app.service.enqueueResponse(listPath, failing());
        QCoro::waitFor(holder.loadList(QStringLiteral("A")));
        QVERIFY(holder.items.isEmpty());
    }

    // The holder is destroyed while its failing reply is 1000 ms away. Once the reply arrives, no
    // failure message may be shown.
    void aHolderGoneBeforeItsReplyIsLeftAlone()
    {
        TestApp app;
        QSignalSpy messageSpy(&app.messages, &RecordingMessages::shown);
        auto holder = std::make_unique<ListHolder>();
        app.service.enqueueResponse(listPath, failing(1000));
        QCoro::Task<> load = holder->loadList(QStringLiteral("A"));
        QTRY_COMPARE(app.service.requests().size(), 1);
        holder.reset();
        QCoro::waitFor(std::move(load));
        QCOMPARE(messageSpy.count(), 0);
    }
};

// Unlike the date test, this uses the full QTEST_MAIN application.
QTEST_MAIN(TestListLoad)
#include "tst_list_load.moc"
