#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "exams/desktop/all_test_screen.h"
#include "exams/desktop/test_screen.h"
#include "exams/mobile/mobile_all_test_screen.h"
#include "exams/mobile/test_series_screen.h"
#include "exams/page_names.h"
#include "exams/pages/instruction_screen.h"
#include "exams/pages/series_card.h"
#include "exams/pages/test_card.h"
#include "exams/pages/test_score_screen.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_content.h"
#include "shell/pages/menue_row.h"
#include "widgets/dialog.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/fitting_label.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QtTest>

namespace {

constexpr int areaTest = 101; // a test of the first area series, fifteen minutes

// The client of one screen set against the demo service, with every holder and page registered.
struct DemoClient : DemoPagesApp {
    explicit DemoClient(const QString& deviceType)
        : DemoPagesApp(deviceType,
                       deviceType == QLatin1String("Windows") ? QSize(1400, 900) : QSize(412, 860))
    {}
    // What the label or the rich-text view of that name on the top page shows (rich text as read), or a
    // text naming it missing.
    QString text(const QString& name) const
    {
        if (const auto* view = onTop<QTextEdit>(name))
            return view->toPlainText();
        const QLabel* label = onTop<QLabel>(name);
        if (!label)
            return QStringLiteral("<no label %1>").arg(name);
        return Qt::mightBeRichText(label->text())
                   ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                   : label->text();
    }
    // The test cards of the list the set shows: the desktop layout's pane or the phone's list page.
    QList<TestCard*> testCards() const
    {
        if (auto* layout = qobject_cast<LayoutScreen*>(app.navigator.top()))
            if (auto* list = qobject_cast<AllTestScreen*>(layout->paneHost()->pane()))
                return list->cards();
        if (auto* list = qobject_cast<MobileAllTestScreen*>(app.navigator.top()))
            return list->cards();
        return {};
    }
    TestCard* card(int testId) const
    {
        for (TestCard* card : testCards())
            if (card->mock().id == testId)
                return card;
        return nullptr;
    }
    bool onStack(const QString& name) const
    {
        for (const Page* page : app.navigator.pages())
            if (page->pageName() == name)
                return true;
        return false;
    }
};

} // namespace

// The mock-test road against the demo service on both sets, by taps only: from the home page through
// the catalogue and the instructions to the exam; its end by "Submit" or by the clock; the score with
// the demo's figures, with the ended exam gone from beneath it, so its back arrow returns to the test
// list, live and loaded again; then the analysis notice and the way home.
class TestDemoExamPages : public QObject {
    Q_OBJECT

private slots:
    void catalogueExamScoreAndBack_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("desktop, submitted") << "Windows" << false;
        QTest::newRow("desktop, out of time") << "Windows" << true;
        QTest::newRow("phone, submitted") << "Android" << false;
        QTest::newRow("phone, out of time") << "Android" << true;
    }
    void catalogueExamScoreAndBack()
    {
        QFETCH(QString, deviceType);
        QFETCH(bool, timeUp);
        const bool desktop = deviceType == QLatin1String("Windows");
        DemoClient client(deviceType);
        PageTestApp& app = client.app;
        QVERIFY(client.listening);
        QVERIFY(client.signInByTyping());

        Page* list = nullptr; // the page the test is started from
        if (desktop) {
            // The side menu's "Test": the area series in the pane, then a series card turns it to the list.
            auto* layout = qobject_cast<LayoutScreen*>(app.navigator.top());
            QVERIFY(layout);
            MenueRow* test = layout->sideMenu()->row(QStringLiteral("Test"));
            QVERIFY(test);
            QTest::mouseClick(test, Qt::LeftButton, {}, QPoint(test->width() - 5, test->height() / 2));
            QTRY_VERIFY(qobject_cast<TestScreen*>(layout->paneHost()->pane()));
            auto* series = qobject_cast<TestScreen*>(layout->paneHost()->pane());
            QTRY_COMPARE(series->cards().size(), 2);
            QCOMPARE(series->heading()->text(), QStringLiteral("Area Test"));
            QTest::mouseClick(series->cards().first(), Qt::LeftButton);
            QTRY_VERIFY(qobject_cast<AllTestScreen*>(layout->paneHost()->pane()));
            QCOMPARE(qobject_cast<AllTestScreen*>(layout->paneHost()->pane())->heading()->text(),
                     QStringLiteral("Quantitative Aptitude Area Tests"));
            list = layout;
        } else {
            auto* home = qobject_cast<Home*>(app.navigator.top());
            QVERIFY(home);
            QTRY_VERIFY(home->content());
            auto* entry = home->content()->findChild<QAbstractButton*>(QStringLiteral("Test"));
            QVERIFY(entry);
            QTest::mouseClick(entry, Qt::LeftButton);
            QVERIFY(client.tap(QStringLiteral("entry1"))); // "Area Mocks"
            auto* series = qobject_cast<TestSeriesScreen*>(app.navigator.top());
            QVERIFY(series);
            QTRY_COMPARE(series->cards().size(), 2);
            QTest::mouseClick(series->cards().first(), Qt::LeftButton);
            list = qobject_cast<MobileAllTestScreen*>(app.navigator.top());
            QVERIFY(list);
        }
        QTRY_COMPARE(client.testCards().size(), 4);
        TestCard* card = client.card(areaTest);
        QVERIFY(card);
        QCOMPARE(card->action(), catalogue::CardAction::Start);
        QCOMPARE(card->line()->text(), QStringLiteral("15 Mins  |  10 Questions "));

        // The instructions of that test, and its start.
        QTest::mouseClick(card->button(), Qt::LeftButton);
        QVERIFY(qobject_cast<InstructionScreen*>(app.navigator.top()));
        QCOMPARE(client.text(QStringLiteral("title")), QStringLiteral("Quantitative Aptitude Area Test 1"));
        QCOMPARE(client.text(QStringLiteral("rule2")),
                 QStringLiteral("2. The test contains a total of 10 questions."));
        QVERIFY(client.tap(QStringLiteral("startTestButton")));
        const QString examPage = desktop ? exams::pages::StartExamScreen : exams::pages::QuestionsPage;
        QTRY_COMPARE(app.navigator.top()->pageName(), examPage);
        QTRY_VERIFY(client.onTop(QStringLiteral("questionView")));

        // Thirty seconds of the attempt, then its submission; or the whole fifteen minutes and one more
        // second, at which the clock submits it.
        if (timeUp) {
            app.ticks.fire(std::chrono::seconds(1), 15 * 60 + 1);
        } else {
            app.ticks.fire(std::chrono::seconds(1), 30);
            if (!desktop)
                QVERIFY(client.tap(QStringLiteral("drawerButton")));
            QVERIFY(
                client.tap(desktop ? QStringLiteral("submitButton") : QStringLiteral("submitTestButton")));
            auto* dialog = client.onTop<Dialog>(QStringLiteral("submitDialog"));
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        QTRY_VERIFY(qobject_cast<TestScoreScreen*>(app.navigator.top()));
        auto* score = qobject_cast<TestScoreScreen*>(app.navigator.top());
        QTRY_VERIFY(!score->isSpinning());
        QCOMPARE(client.text(QStringLiteral("title")), QStringLiteral("Quantitative Aptitude Area Test 1"));
        QCOMPARE((QStringList{
                     client.text(QStringLiteral("totalQuestions")), client.text(QStringLiteral("correct")),
                     client.text(QStringLiteral("incorrect")), client.text(QStringLiteral("unattempted"))}),
                 (QStringList{QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("10")}));
        QCOMPARE(client.text(QStringLiteral("marks")), QStringLiteral("0"));
        QCOMPARE(client.text(QStringLiteral("maximum")), QStringLiteral("40"));
        QCOMPARE(client.text(QStringLiteral("timeLine")), timeUp ? QStringLiteral("Time Taken: 900 Seconds")
                                                                 : QStringLiteral("Time Taken: 30 Seconds"));
        // The ended exam and its instructions are gone from beneath the score.
        QTRY_VERIFY(!client.onStack(examPage));
        QVERIFY(!client.onStack(exams::pages::InstructionScreen));

        // "View Solution" and back, then back from the score to the list, which shows the new action.
        QTest::mouseClick(score->viewSolution(), Qt::LeftButton);
        QCOMPARE(app.navigator.top()->pageName(), QStringLiteral("AnalyzeScreen"));
        QVERIFY(client.tap(QStringLiteral("backButton")));
        QCOMPARE(app.navigator.top(), score);
        QVERIFY(client.tap(QStringLiteral("backButton")));
        QCOMPARE(app.navigator.top(), list);
        QVERIFY(list->isLive());
        QTRY_VERIFY(client.card(areaTest) &&
                    client.card(areaTest)->action() == catalogue::CardAction::Analyse);

        // "Analyse" on that card, then "Back to Home".
        QTest::mouseClick(client.card(areaTest)->button(), Qt::LeftButton);
        QCOMPARE(app.navigator.top()->pageName(), QStringLiteral("AnalyzeScreen"));
        Page* notice = app.navigator.top();
        QVERIFY(client.tap(QStringLiteral("backToHome")));
        if (desktop) {
            auto* home = qobject_cast<LayoutScreen*>(app.navigator.top());
            QVERIFY(home && home != list);
            QTRY_COMPARE(home->paneHost()->paneName(), QStringLiteral("Dashboard"));
        } else {
            QVERIFY(qobject_cast<Home*>(app.navigator.top()));
        }
        QVERIFY(app.navigator.pages().contains(notice));
        // Every sample reply was read without a failure message.
        QStringList messages;
        for (const QList<QVariant>& message : client.shown)
            messages << message.value(0).toString();
        QVERIFY2(!messages.contains(QLatin1String(Messages::loadFailedText)),
                 qPrintable(messages.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestDemoExamPages)
#include "tst_demo_exam_pages.moc"
