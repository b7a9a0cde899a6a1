/*
 * Qt Test cases cover the score page shown after a test is submitted, against a fake service
 * answering the result path. The Score fixture adds the menu, score-result and start-test holders
 * and registers the exam pages. submitAndOpen starts the result load for test 101, result 555 and
 * opens the page without waiting, so the page first sees the load in flight. The cases check the
 * spinner until the result arrives, the counts, the maximum and time line rules, "null" for
 * missing figures, and how a failed load looks. They also check the arguments a submission passes,
 * and navigation to the notice page and home.
 */
#include "support/load_failures.h"
#include "support/pages/page_driver.h"

#include "exams/page_names.h"
#include "exams/pages/test_score_screen.h"
#include "exams/registration/exams_pages.h"
#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"
#include "shell/menue_proveder.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

namespace {

// Every case answers this path; the failure case breaks it and a later load restores it.
const QString resultPath = QStringLiteral("/api/test-result");

// Wraps the result rows under "result" with success true, as compact JSON.
QByteArray resultReply(const QJsonArray& result)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("result"), result}})
        .toJson(QJsonDocument::Compact);
}

// With a 60-minute test, time_left 600 gives a time taken of 3600 − 600 = 3000 seconds.
const QJsonObject scored{{QStringLiteral("id"), 555},           {QStringLiteral("marks"), 11},
                         {QStringLiteral("time_left"), 600},    {QStringLiteral("right_answered"), 7},
                         {QStringLiteral("wrong_answered"), 3}, {QStringLiteral("not_attempted"), 15}};

// A client on one screen set with the score holder and the mock-test pages.
struct Score : PageDriver {
    // Windows is the default set; the navigation case passes Android too.
    explicit Score(const QString& deviceType = QStringLiteral("Windows"))
    {
        session().deviceType = deviceType;
        app.registry.add<MenueProveder>();
        app.registry.add<ScoreTestResultProveder>();
        app.registry.add<StartTestProveder>();
        app.registerPages<ExamsPages>();
    }
    // Loads the result as a submission does, without waiting, and opens the score page at once.
    TestScoreScreen* submitAndOpen(const exams::pages::ScoreArgs& args)
    {
        // The task goes into loading, replacing any earlier one, and is not awaited, so the page
        // opens while the load still runs.
        loading = app.registry.get<ScoreTestResultProveder>().loadResultData(101, 555);
        return static_cast<TestScoreScreen*>(open(exams::pages::TestScoreScreen, args.toArgs()));
    }
    QStringList counts() const
    {
        // The order is total, correct, incorrect, unattempted, matching each case's expected list.
        return {text(QStringLiteral("totalQuestions")), text(QStringLiteral("correct")),
                text(QStringLiteral("incorrect")), text(QStringLiteral("unattempted"))};
    }

    std::optional<QCoro::Task<>> loading;
};

// The defaults give a maximum of 50 and a 60-minute duration; callers pass nullopt to drop either
// one.
exams::pages::ScoreArgs args(std::optional<int> totalMarks = 50,
                             std::optional<QString> duration = QStringLiteral("60"))
{
    exams::pages::ScoreArgs args;
    // The question count comes from the arguments, not from the result rows.
    args.totalQuestions = 25;
    args.title = QStringLiteral("Quant Mock 1");
    args.totalMarks = totalMarks;
    args.mockDuration = duration;
    return args;
}

} // namespace

class TestScorePage : public QObject {
    Q_OBJECT

private slots:
    // Only the ring from the first frame until the result is in; then the figures.
    void ringUntilTheResultThenTheFigures()
    {
        Score driver;
        // The 300 ms delay keeps the spinner up long enough to check the first frame.
        HttpResponse slow = FakeService::jsonAfter(resultReply({scored}), 300);
        driver.app.service.setResponse(resultPath, slow);
        TestScoreScreen* page = driver.submitAndOpen(args());
        QVERIFY(page->isSpinning());
        // isVisibleTo checks against the page itself, so the result holds even before the window
        // is shown.
        QVERIFY(!page->viewSolution()->isVisibleTo(page));
        QTRY_VERIFY(!page->isSpinning());
        QVERIFY(page->viewSolution()->isVisible());
        QCOMPARE(driver.text(QStringLiteral("title")), QStringLiteral("Quant Mock 1"));
        QCOMPARE(driver.counts(), (QStringList{QStringLiteral("25"), QStringLiteral("7"), QStringLiteral("3"),
                                               QStringLiteral("15")}));
        QCOMPARE(driver.text(QStringLiteral("marks")), QStringLiteral("11"));
        QVERIFY(driver.visible(QStringLiteral("slash")));
        QCOMPARE(driver.text(QStringLiteral("maximum")), QStringLiteral("50"));
        // 60 minutes is 3600 seconds, less the 600 left, giving 3000.
        QCOMPARE(driver.text(QStringLiteral("timeLine")), QStringLiteral("Time Taken: 3000 Seconds"));
    }

    // The maximum is the test's total marks, or left out with its "/"; the time is taken from the
    // test's duration when it reads as minutes, or else the time left is shown as such.
    void maximumAndTime_data()
    {
        QTest::addColumn<std::optional<int>>("totalMarks");
        QTest::addColumn<std::optional<QString>>("duration");
        QTest::addColumn<QJsonObject>("result");
        QTest::addColumn<QString>("maximum"); // empty: no "/" and no maximum
        QTest::addColumn<QString>("time");
        // 15 minutes is 900 seconds; 900 − 600 = 300 taken.
        QTest::newRow("known") << std::optional<int>(160) << std::optional<QString>(QStringLiteral("15"))
                               << scored << "160"
                               << "Time Taken: 300 Seconds";
        QTest::newRow("no marks") << std::optional<int>() << std::optional<QString>(QStringLiteral("15"))
                                  << scored << ""
                                  << "Time Taken: 300 Seconds";
        // Without a duration nothing can be subtracted, so the raw time left is shown.
        QTest::newRow("no duration") << std::optional<int>(50) << std::optional<QString>() << scored << "50"
                                     << "Time Left: 600 Seconds";
        // "1 h" does not read as a count of minutes, so the time left is shown.
        QTest::newRow("duration not a number")
            << std::optional<int>(50) << std::optional<QString>(QStringLiteral("1 h")) << scored << "50"
            << "Time Left: 600 Seconds";
        // 5 minutes is 300 seconds, less than the 600 left, so the time taken shows 0 rather than
        // a negative figure.
        QTest::newRow("more left than the test lasts")
            << std::optional<int>(50) << std::optional<QString>(QStringLiteral("5")) << scored << "50"
            << "Time Taken: 0 Seconds";
        // A result without time_left prints "null" in the time taken.
        QTest::newRow("no time left")
            << std::optional<int>(50) << std::optional<QString>(QStringLiteral("15"))
            << QJsonObject{{QStringLiteral("marks"), 3}} << "50"
            << "Time Taken: null Seconds";
    }
    void maximumAndTime()
    {
        QFETCH(std::optional<int>, totalMarks);
        QFETCH(std::optional<QString>, duration);
        QFETCH(QJsonObject, result);
        QFETCH(QString, maximum);
        QFETCH(QString, time);
        Score driver;
        driver.app.service.setResponse(resultPath, HttpResponse::json(resultReply({result})));
        TestScoreScreen* page = driver.submitAndOpen(args(totalMarks, duration));
        QTRY_VERIFY(!page->isSpinning());
        // The slash and the maximum are shown or hidden together.
        QCOMPARE(driver.visible(QStringLiteral("slash")), !maximum.isEmpty());
        QCOMPARE(driver.visible(QStringLiteral("maximum")), !maximum.isEmpty());
        if (!maximum.isEmpty())
            QCOMPARE(driver.text(QStringLiteral("maximum")), maximum);
        QCOMPARE(driver.text(QStringLiteral("timeLine")), time);
    }

    // A figure missing from the result reads "null".
    void missingFiguresReadNull_data()
    {
        QTest::addColumn<QJsonArray>("result");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("marks");
        // Only wrong_answered is missing, so only the incorrect count reads "null".
        QTest::newRow("no wrong answers") << QJsonArray{QJsonObject{{QStringLiteral("marks"), 4},
                                                                    {QStringLiteral("right_answered"), 7},
                                                                    {QStringLiteral("not_attempted"), 15}}}
                                          << QStringList{QStringLiteral("25"), QStringLiteral("7"),
                                                         QStringLiteral("null"), QStringLiteral("15")}
                                          << "4";
    }
    void missingFiguresReadNull()
    {
        QFETCH(QJsonArray, result);
        QFETCH(QStringList, counts);
        QFETCH(QString, marks);
        Score driver;
        driver.app.service.setResponse(resultPath, HttpResponse::json(resultReply(result)));
        exams::pages::ScoreArgs untitled = args();
        // With no title the title label is empty, not "null" like the missing counts.
        untitled.title.reset();
        TestScoreScreen* page = driver.submitAndOpen(untitled);
        QTRY_VERIFY(!page->isSpinning());
        QCOMPARE(driver.text(QStringLiteral("title")), QString());
        QCOMPARE(driver.counts(), counts);
        QCOMPARE(driver.text(QStringLiteral("marks")), marks);
    }

    // A load that brings no result shows its failure message and no figures; the back arrow still
    // works, and the next score page loads afresh.
    void aFailedLoadShowsNoFigures_data()
    {
        QTest::addColumn<QString>("failure");
        // Each kind is passed to LoadFailures::breakFrom along with a JSON reply built from the
        // same text.
        QTest::newRow("refused") << R"({"success": false, "message": "No result found"})";
        QTest::newRow("empty result") << R"({"success": true, "result": []})";
        QTest::newRow("not JSON") << "html";
        QTest::newRow("dropped connection") << "dropped";
    }
    void aFailedLoadShowsNoFigures()
    {
        QFETCH(QString, failure);
        Score driver;
        LoadFailures::breakFrom(driver.app, resultPath, failure, HttpResponse::json(failure.toUtf8()));
        // The page beneath is recorded first, so the back arrow can be checked to return to it.
        Page* below = driver.app.navigator.top();
        TestScoreScreen* page = driver.submitAndOpen(args());
        QTRY_VERIFY(!page->isSpinning());
        QCOMPARE(driver.messages(), QStringList{QString::fromLatin1(Messages::loadFailedText)});
        QVERIFY(driver.visible(QStringLiteral("failureText")));
        QCOMPARE(driver.text(QStringLiteral("failureText")), QString::fromLatin1(Messages::loadFailedText));
        // None of the figures or the solution button may show after a failure.
        for (const char* figure :
             {"marks", "maximum", "timeLine", "totalQuestions", "correct", "viewSolution"})
            QVERIFY2(!driver.visible(QLatin1String(figure)), figure);
        // No "null" anywhere shows that the missing result is not rendered as missing figures.
        QVERIFY(!driver.visibleTexts().contains(QStringLiteral("null")));
        driver.click(QStringLiteral("backButton"));
        QCOMPARE(driver.app.navigator.top(), below);

        // A good reply now lets the next page show that no failure state is carried over.
        driver.app.service.setResponse(resultPath, HttpResponse::json(resultReply({scored})));
        page = driver.submitAndOpen(args());
        // The new page spins from its first frame, so it loads afresh.
        QVERIFY(page->isSpinning());
        QTRY_VERIFY(!page->isSpinning());
        QVERIFY(!driver.visible(QStringLiteral("failureText")));
        QCOMPARE(driver.text(QStringLiteral("marks")), QStringLiteral("11"));
        QVERIFY(page->viewSolution()->isVisible());
    }

    // The submission hands the score page the test's total marks and duration from the start reply.
    void submissionCarriesTheTestsMarksAndDuration()
    {
        Score driver;
        // Two questions are sent, so the score arguments should carry a total of 2; total_marks
        // and mock_duration should pass through as given.
        const QJsonObject start{
            {QStringLiteral("success"), true},
            {QStringLiteral("test"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 101},
                                    {QStringLiteral("mock_title"), QStringLiteral("Quant Mock 1")},
                                    {QStringLiteral("mock_duration"), QStringLiteral("15")},
                                    {QStringLiteral("total_marks"), 160}}}},
            {QStringLiteral("result"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 555}, {QStringLiteral("time_left"), 900}}}},
            {QStringLiteral("questions"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 900}}, QJsonObject{{QStringLiteral("id"), 901}}}},
            {QStringLiteral("answers"),
             QJsonArray{QJsonObject{{QStringLiteral("answer_id"), QStringLiteral("0")}},
                        QJsonObject{{QStringLiteral("answer_id"), QStringLiteral("0")}}}}};
        driver.app.service.setResponse(QStringLiteral("/api/start-test"),
                                       HttpResponse::json(QJsonDocument(start).toJson()));
        driver.app.service.setResponse(QStringLiteral("/api/end-test"),
                                       HttpResponse::json(R"({"success": true, "message": "Done"})"));
        driver.app.service.setResponse(resultPath, HttpResponse::json(resultReply({scored})));
        StartTestProveder& exam = driver.app.registry.get<StartTestProveder>();
        // waitFor runs the start load and then the submission to completion before the page
        // checks.
        QCoro::waitFor(exam.loadStartTestData(101));
        QCoro::waitFor(exam.submitAnswerData(101, 555, 600));
        QTRY_COMPARE(driver.openedPages().last(), QStringLiteral("TestScoreScreen"));
        const exams::pages::ScoreArgs shown =
            exams::pages::ScoreArgs::fromArgs(driver.app.openedPages.last().args);
        QCOMPARE(shown.totalQuestions, 2);
        QCOMPARE(shown.title, QStringLiteral("Quant Mock 1"));
        QCOMPARE(shown.totalMarks, 160);
        QCOMPARE(shown.mockDuration, QStringLiteral("15"));
        // Following the opened page lets the shown maximum be compared with the start reply's 160.
        driver.followTop();
        QTRY_COMPARE(driver.text(QStringLiteral("maximum")), QStringLiteral("160"));
    }

    // "View Solution" opens the notice above the score; its back arrow returns; "Back to Home" goes to
    // the set's home and leaves the notice beneath.
    void viewSolutionThenBackToHome_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QStringList>("home");
        QTest::newRow("desktop") << "Windows" << QStringList{QStringLiteral("LayoutScreen")};
        QTest::newRow("phone") << "Android" << QStringList{QStringLiteral("Home")};
    }
    void viewSolutionThenBackToHome()
    {
        QFETCH(QString, deviceType);
        QFETCH(QStringList, home);
        Score driver(deviceType);
        // Setting the menu to "Test" first lets the later switch to "Home" be seen.
        driver.app.registry.get<MenueProveder>().updateScreen(QStringLiteral("Test"));
        driver.app.service.setResponse(resultPath, HttpResponse::json(resultReply({scored})));
        TestScoreScreen* page = driver.submitAndOpen(args());
        QTRY_VERIFY(!page->isSpinning());
        driver.click(QStringLiteral("viewSolution"));
        // View Solution opens the AnalyzeScreen notice above the score page.
        QCOMPARE(driver.openedPages().last(), QStringLiteral("AnalyzeScreen"));
        Page* notice = driver.followTop();
        QCOMPARE(driver.text(QStringLiteral("title")), QStringLiteral("Analyze"));
        QCOMPARE(driver.text(QStringLiteral("noticeFirst")), QStringLiteral("This feature"));
        QCOMPARE(driver.text(QStringLiteral("noticeSecond")), QStringLiteral("is in under develpoement."));
        driver.click(QStringLiteral("backButton"));
        // The notice's back arrow returns to the same score page.
        QCOMPARE(driver.app.navigator.top(), page);

        // The notice is opened again directly, since the back arrow closed it.
        driver.open(exams::pages::AnalyzeScreen);
        notice = driver.page();
        // Counting the opened pages first keeps only those that Back to Home opens.
        const qsizetype before = driver.app.openedPages.size();
        driver.click(QStringLiteral("backToHome"));
        QStringList opened;
        for (qsizetype i = before; i < driver.app.openedPages.size(); ++i)
            opened << driver.app.openedPages.at(i).page;
        QCOMPARE(opened, home);
        // Only the Windows set moves the menu's screen name to "Home".
        if (deviceType == QLatin1String("Windows"))
            QCOMPARE(driver.app.registry.get<MenueProveder>().screenName(), QStringLiteral("Home"));
        // Going home leaves the notice in the navigator's pages rather than closing it.
        QVERIFY(driver.app.navigator.pages().contains(notice));
    }
};

QTEST_MAIN(TestScorePage)
#include "tst_score_page.moc"
