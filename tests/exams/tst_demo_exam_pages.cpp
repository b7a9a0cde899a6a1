#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "exams/desktop/all_test_screen.h"
#include "exams/desktop/test_screen.h"
#include "exams/mobile/mobile_all_test_screen.h"
#include "exams/mobile/test_series_screen.h"
#include "exams/pages/instruction_screen.h"
#include "exams/pages/series_card.h"
#include "exams/pages/test_card.h"
#include "exams/pages/test_score_screen.h"
#include "exams/start_test_proveder.h"
#include "exams/test_series_proveder.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/menue_proveder.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/fitting_label.h"
#include "widgets/pane_table.h"

#include <QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

// The client of one screen set against the demo service, with every holder and page registered.
struct DemoClient : DemoPagesApp {
    explicit DemoClient(const QString& deviceType)
        : DemoPagesApp(deviceType,
                       deviceType == QLatin1String("Windows") ? QSize(1400, 900) : QSize(412, 860))
    {
        session().customersId = 1;
        session().examCategoryId = 1;
    }
    template<class W> W* onTop(const QString& name) const
    {
        return app.navigator.top() ? app.navigator.top()->findChild<W*>(name) : nullptr;
    }
};

TestCard* startCard(const QList<TestCard*>& cards)
{
    for (TestCard* card : cards)
        if (card->action() == catalogue::CardAction::Start)
            return card;
    return nullptr;
}

} // namespace

// The mock-test road against the demo service on both sets: the catalogue, the instructions and the
// start of a test; then, once the attempt is submitted, the score with the demo's figures, the analysis
// notice and the way home.
class TestDemoExamPages : public QObject {
    Q_OBJECT

private slots:
    void catalogueInstructionsScoreAndHome_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void catalogueInstructionsScoreAndHome()
    {
        QFETCH(QString, deviceType);
        const bool desktop = deviceType == QLatin1String("Windows");
        DemoClient client(deviceType);
        PageTestApp& app = client.app;
        TestCard* card = nullptr;
        if (desktop) {
            // The side menu's "Test": the area series in the pane, then a series card turns it to the list.
            app.registry.get<MenueProveder>().updateScreen(QStringLiteral("Test"));
            app.registry.get<TestSeriesProveder>().loadTestSeriesList(1);
            auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
            QVERIFY(layout);
            QTRY_VERIFY(qobject_cast<TestScreen*>(layout->paneHost()->pane()));
            auto* series = qobject_cast<TestScreen*>(layout->paneHost()->pane());
            QTRY_COMPARE(series->cards().size(), 2);
            QCOMPARE(series->heading()->text(), QStringLiteral("Area Test"));
            QTest::mouseClick(series->cards().first(), Qt::LeftButton);
            QTRY_VERIFY(qobject_cast<AllTestScreen*>(layout->paneHost()->pane()));
            auto* list = qobject_cast<AllTestScreen*>(layout->paneHost()->pane());
            QCOMPARE(list->heading()->text(), QStringLiteral("Quantitative Aptitude Area Tests"));
            QTRY_COMPARE(list->cards().size(), 4);
            card = startCard(list->cards());
        } else {
            app.navigator.open(QStringLiteral("TestCategoryScreen"));
            QTest::mouseClick(client.onTop<QWidget>(QStringLiteral("entry1")), Qt::LeftButton);
            auto* series = qobject_cast<TestSeriesScreen*>(app.navigator.top());
            QVERIFY(series);
            QTRY_COMPARE(series->cards().size(), 2);
            QTest::mouseClick(series->cards().first(), Qt::LeftButton);
            auto* list = qobject_cast<MobileAllTestScreen*>(app.navigator.top());
            QVERIFY(list);
            QTRY_COMPARE(list->cards().size(), 4);
            card = startCard(list->cards());
        }
        QVERIFY(card);
        QCOMPARE(card->mock().id, 101);
        QCOMPARE(card->line()->text(), QStringLiteral("15 Mins  |  10 Questions "));

        // The instructions of that test, and its start.
        QTest::mouseClick(card->button(), Qt::LeftButton);
        QVERIFY(qobject_cast<InstructionScreen*>(app.navigator.top()));
        QCOMPARE(client.onTop<QLabel>(QStringLiteral("title"))->text(),
                 QStringLiteral("Quantitative Aptitude Area Test 1"));
        QCOMPARE(QTextDocumentFragment::fromHtml(client.onTop<QLabel>(QStringLiteral("rule2"))->text())
                     .toPlainText(),
                 QStringLiteral("2. The test contains a total of 10 questions."));
        client.onTop<QPushButton>(QStringLiteral("startTestButton"))->click();
        StartTestProveder& exam = app.registry.get<StartTestProveder>();
        QTRY_COMPARE(app.openedPages.last().page,
                     desktop ? QStringLiteral("StartExamScreen") : "QuestionsPage");
        QCOMPARE(exam.questions().size(), 10);
        QCOMPARE(exam.timeLeft(), 15 * 60);

        // Thirty seconds of the attempt, then its submission: the score page with the demo's figures.
        app.ticks.fire(std::chrono::seconds(1), 30);
        QCOMPARE(exam.timeLeftSent(), 15 * 60 - 30);
        exam.submitAnswerData(*exam.testId(), *exam.resultId(), exam.timeLeftSent());
        QTRY_VERIFY(qobject_cast<TestScoreScreen*>(app.navigator.top()));
        auto* score = qobject_cast<TestScoreScreen*>(app.navigator.top());
        QTRY_VERIFY(!score->isSpinning());
        const auto text = [&](const char* name) { return client.onTop<QLabel>(QLatin1String(name))->text(); };
        QCOMPARE(text("title"), QStringLiteral("Quantitative Aptitude Area Test 1"));
        QCOMPARE(
            (QStringList{text("totalQuestions"), text("correct"), text("incorrect"), text("unattempted")}),
            (QStringList{"10", "0", "0", "10"}));
        QCOMPARE(text("marks"), QStringLiteral("0"));
        QCOMPARE(text("maximum"), QStringLiteral("40"));
        QCOMPARE(text("timeLine"), QStringLiteral("Time Taken: 30 Seconds"));

        // "View Solution", then "Back to Home".
        score->viewSolution()->click();
        QCOMPARE(app.navigator.top()->pageName(), QStringLiteral("AnalyzeScreen"));
        Page* notice = app.navigator.top();
        client.onTop<ElevatedButtonWidget>(QStringLiteral("backToHome"))->click();
        if (desktop) {
            auto* home = qobject_cast<LayoutScreen*>(app.navigator.top());
            QVERIFY(home);
            QTRY_COMPARE(home->paneHost()->paneName(), QStringLiteral("Dashboard"));
        } else {
            QCOMPARE(app.openedPages.last().page, QStringLiteral("Home"));
        }
        QVERIFY(app.navigator.pages().contains(notice));
        // Every sample reply was read without a failure message.
        QStringList messages;
        for (const QList<QVariant>& message : client.shown)
            messages << message.value(0).toString();
        QVERIFY2(!messages.contains(QLatin1String(Messages::loadFailedText)), qPrintable(messages.join('|')));
    }
};

QTEST_MAIN(TestDemoExamPages)
#include "tst_demo_exam_pages.moc"
