/*
 * Drives a signed-in client's test-series and test-list holders against a demo service on a
 * loopback port, and checks what they load. Each slot builds a fresh DemoCatalogue. Its
 * constructor starts the service, points the session at it and registers both holders. Each load
 * is awaited with QCoro::waitFor, so the holders' lists are complete when the checks run.
 * checkList holds a list's results and pause arrays parallel to its mocks and matches every
 * non-Start card to an attempt record. Most slots end by expecting no shown message.
 */
#include "demo_service.h"
#include "support/test_app.h"

#include "exams/all_test_list_proveder.h"
#include "exams/test_series_proveder.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using catalogue::CardAction;

namespace {

// The catalogue holders of a client signed in against the demo service on loopback.
struct DemoCatalogue {
    DemoCatalogue()
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        // Port 0 lets the system pick a free port, which the next line reads back through port(),
        // so listening must come first; if it fails, QVERIFY returns from the constructor and
        // leaves both holders unregistered.
        QVERIFY(demo.listen(0));
        session().apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(demo.port());
        session().customersId = 1;
        session().examCategoryId = 1;
        app.registry.add<TestSeriesProveder>();
        app.registry.add<AllTestListProveder>();
    }
    TestSeriesProveder& series() { return app.registry.get<TestSeriesProveder>(); }
    AllTestListProveder& list() { return app.registry.get<AllTestListProveder>(); }

    TestApp app;
    DemoService demo;
    // Members initialise in declaration order, so app exists before the spy connects to
    // app.messages.
    QSignalSpy shown{&app.messages, &RecordingMessages::shown};
};

// Missing ids appear as -1, so a comparison against an expected id list also catches a series that
// has no id.
QList<int> seriesIds(const TestSeriesProveder& holder)
{
    QList<int> ids;
    for (const auto& s : holder.testSeries())
        ids << s.id.value_or(-1);
    return ids;
}

// Every test of the list is whole, and each finished or paused one has its attempt record.
void checkList(const AllTestListProveder& list, int listId)
{
    QVERIFY(!list.mocks().isEmpty());
    // results and pause must each have one entry per test, so index i names the same test in all
    // three lists.
    QCOMPARE(list.results().size(), list.mocks().size());
    QCOMPARE(list.pause().size(), list.mocks().size());
    QCOMPARE(list.series().size(), 1);
    QVERIFY(list.series().first().releaseDate.has_value());
    for (qsizetype i = 0; i < list.mocks().size(); ++i) {
        const catalogue::Mocks& test = list.mocks().at(i);
        QVERIFY(test.id && test.mockTitle && test.mockDuration && test.totalQuestions && test.correctMarks);
        QCOMPARE(test.seriesId, listId);
        // A count of 0 passes; any other count must equal totalQuestions, and the test's title
        // labels the failure.
        const int count = catalogue::questionCount(test);
        QVERIFY2(count == 0 || count == *test.totalQuestions, qPrintable(*test.mockTitle));
        // A Start card needs no attempt record; Analyse and Continue cards must have one.
        if (list.cardAction(i) == CardAction::Start)
            continue;
        const auto attempt = std::find_if(
            list.attemptedTests().begin(), list.attemptedTests().end(),
            [&](const catalogue::AttemptedTests& a) { return a.mockTest && a.mockTest->id == test.id; });
        QVERIFY2(attempt != list.attemptedTests().end(), qPrintable(*test.mockTitle));
        // An Analyse card's attempt has isEnd 1, and a Continue card's has isEnd 0.
        QCOMPARE(attempt->isEnd, list.cardAction(i) == CardAction::Analyse ? 1 : 0);
    }
}

} // namespace

class TestDemoExamCatalogue : public QObject {
    Q_OBJECT
private slots:
    void seriesOfEachType()
    {
        DemoCatalogue client;
        // Each load replaces the previous list rather than appending to it: type 1 gives series 11
        // and 12, then type 2 gives only 21 and 22.
        QCoro::waitFor(client.series().loadTestSeriesList(1));
        QCOMPARE(seriesIds(client.series()), (QList<int>{11, 12}));
        QCoro::waitFor(client.series().loadTestSeriesList(2));
        QCOMPARE(seriesIds(client.series()), (QList<int>{21, 22}));
        for (const auto& s : client.series().testSeries()) {
            QCOMPARE(s.seriesType, 2);
            QVERIFY(s.title && s.totalTests && s.releaseDate);
        }
        // An unknown type, 7 here, empties the list without showing a message.
        QCoro::waitFor(client.series().loadTestSeriesList(7));
        QVERIFY(client.series().testSeries().isEmpty());
        QCOMPARE(client.shown.count(), 0);
    }

    void everySeriesListsItsTests()
    {
        DemoCatalogue client;
        int analysed = 0;
        int continued = 0;
        for (int type : {1, 2}) {
            QCoro::waitFor(client.series().loadTestSeriesList(type));
            const QList<catalogue::TestSeriesModel> all = client.series().testSeries();
            for (const catalogue::TestSeriesModel& s : all) {
                QCoro::waitFor(client.list().loadAllTestList(*s.id, *s.title));
                QCOMPARE(client.list().title(), *s.title);
                // The series card's totalTests must equal the number of tests its list loads.
                QCOMPARE(int(client.list().mocks().size()), *s.totalTests);
                checkList(client.list(), *s.id);
                for (qsizetype i = 0; i < client.list().mocks().size(); ++i) {
                    // Each comparison adds 1 when true and 0 when false, so these count the cards
                    // with each action.
                    analysed += client.list().cardAction(i) == CardAction::Analyse;
                    continued += client.list().cardAction(i) == CardAction::Continue;
                }
            }
        }
        // Across both types the demo data must hold at least two cards of each non-Start action.
        QVERIFY(analysed >= 2);
        QVERIFY(continued >= 2);
        QCOMPARE(client.shown.count(), 0);
    }

    void miniAndFullMocks_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        // Ids 3 and 4 are not among the series that loadTestSeriesList returns, yet each loads as
        // a list under the title given here.
        QTest::newRow("mini") << 3 << "Mini Mocks";
        QTest::newRow("full") << 4 << "Full Mocks";
    }
    void miniAndFullMocks()
    {
        QFETCH(int, id);
        QFETCH(QString, title);
        DemoCatalogue client;
        QCoro::waitFor(client.list().loadAllTestList(id, title));
        QVERIFY(!client.list().isLoading());
        checkList(client.list(), id);
        QCOMPARE(client.shown.count(), 0);
    }

    void theTenQuestionTestCanBeStarted()
    {
        DemoCatalogue client;
        QCoro::waitFor(client.list().loadAllTestList(11, QStringLiteral("Quantitative Aptitude Area Tests")));
        QVERIFY(!client.list().mocks().isEmpty());
        const catalogue::Mocks& first = client.list().mocks().first();
        QCOMPARE(first.id, 101);
        QCOMPARE(first.totalQuestions, 10);
        QCOMPARE(catalogue::questionCount(first), 10);
        // Test 101 has ten questions and is fresh for this client, so its card offers Start.
        QCOMPARE(client.list().cardAction(0), CardAction::Start);
    }

    void unknownListHasNoTests()
    {
        DemoCatalogue client;
        // An unknown list id ends the load with an empty list and no message.
        QCoro::waitFor(client.list().loadAllTestList(99, QStringLiteral("Nothing")));
        QVERIFY(!client.list().isLoading());
        QVERIFY(client.list().mocks().isEmpty());
        QCOMPARE(client.shown.count(), 0);
    }
};

QTEST_MAIN(TestDemoExamCatalogue)
#include "tst_demo_exam_catalogue.moc"
