#include "support/pages/long_texts.h"
#include "support/pages/page_driver.h"

#include "exams/page_names.h"
#include "exams/pages/instruction_screen.h"
#include "exams/registration/exams_pages.h"
#include "exams/start_test_proveder.h"
#include "widgets/html_view.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextLayout>

namespace {

catalogue::Mocks mockOf(const QJsonObject& object)
{
    return catalogue::Mocks::fromJson(object);
}

const QJsonObject fullMock{{"id", 101},
                           {"mock_title", "Quant Mock 1"},
                           {"mock_duration", "60"},
                           {"total_questions", 25},
                           {"correct_marks", 2},
                           {"wrong_marks", 1}};

// A client on one screen set with the exam holder and the mock-test pages.
struct Instructions : PageDriver {
    explicit Instructions(const QString& deviceType, QSize window = {1000, 800})
        : PageDriver(WebService::defaultTimeout, window)
    {
        session().deviceType = deviceType;
        session().customersId = 42;
        app.registry.add<StartTestProveder>();
        app.registerPages<ExamsPages>();
    }
    InstructionScreen* open(const QJsonObject& mock)
    {
        return static_cast<InstructionScreen*>(PageDriver::open(
            exams::pages::InstructionScreen, exams::pages::InstructionArgs{mockOf(mock)}.toArgs()));
    }
};

// The room left and right of the first line of a rule's view.
std::pair<qreal, qreal> firstLineRoom(const HtmlView* view)
{
    const QTextLine line = view->document()->begin().layout()->lineAt(0);
    return {line.naturalTextRect().left(), view->document()->textWidth() - line.naturalTextRect().right()};
}

} // namespace

class TestInstructionPage : public QObject {
    Q_OBJECT

private slots:
    // The figures of the test in the rules, as the student reads them, the same on both sets.
    void rulesCarryTheTestsFigures_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QJsonObject>("mock");
        QTest::addColumn<QStringList>("rules"); // rules 1, 2, 4 and 5
        const QStringList full{"1. You have 60 minutes to complete the test.",
                               "2. The test contains a total of 25 questions.",
                               "4. You will be awarded 2 mark for each correct answer.",
                               "5. There is 1 penalty mark for each wrong answer."};
        const QStringList absent{"1. You have  minutes to complete the test.",
                                 "2. The test contains a total of  questions.",
                                 "4. You will be awarded null mark for each correct answer.",
                                 "5. There is null penalty mark for each wrong answer."};
        for (const char* set : {"Windows", "Android"}) {
            QTest::addRow("%s full", set) << QString::fromLatin1(set) << fullMock << full;
            QTest::addRow("%s absent", set) << QString::fromLatin1(set) << QJsonObject{{"id", 7}} << absent;
        }
    }
    void rulesCarryTheTestsFigures()
    {
        QFETCH(QString, deviceType);
        QFETCH(QJsonObject, mock);
        QFETCH(QStringList, rules);
        Instructions driver(deviceType);
        driver.open(mock);
        QCOMPARE(driver.text("title"), mock.contains("mock_title") ? QStringLiteral("Quant Mock 1") : "null");
        QCOMPARE(driver.text("heading"),
                 QStringLiteral("Please read the following instructions very carefully:"));
        QCOMPARE((QStringList{driver.text("rule1"), driver.text("rule2"), driver.text("rule4"),
                              driver.text("rule5")}),
                 rules);
        QCOMPARE(driver.text("rule3"),
                 QStringLiteral("3. Click on the most appropriate option to mark it as your answer."));
        QCOMPARE(driver.text("rule6"),
                 QStringLiteral("6. You can change vour answer by clicking on some other option."));
        QCOMPARE(driver.text("rule7"),
                 QStringLiteral("7. You can unmark your answer by clicking on the \"Clear "
                                "Response\" button."));
        QCOMPARE(driver.text("rule8"),
                 QStringLiteral(
                     "8. A Number list of all questions appears at the right hand side of the screen. You "
                     "can access the questions in any order within a section or across sections. by "
                     "clicking on the question number given on the number list."));
        QCOMPARE(
            driver.text("rule9"),
            QStringLiteral("9. You can use rough sheets while taking the test. Do not use calculators, log "
                           "tables, dictionaries, or any other printed/online reference material during the "
                           "test."));
        QCOMPARE(driver.text("rule10"),
                 QStringLiteral("10. Do not click the button \"Submit test\" before completing "
                                "the test. A test once submitted cannot be resumed."));
        const auto [left1, right1] = firstLineRoom(driver.find<HtmlView>("rule1"));
        QVERIFY2(left1 > 0 && qAbs(left1 - right1) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(left1).arg(right1)));
        QCOMPARE(firstLineRoom(driver.find<HtmlView>("rule2")).first, 0.0);
        QCOMPARE(driver.text("startTestButton"), QStringLiteral("Start Test"));
    }

    // The figures in bold, and the service's texts shown as written, never read as markup.
    void figuresAreBoldAndEscaped()
    {
        Instructions driver(QStringLiteral("Windows"));
        QJsonObject mock = fullMock;
        mock["mock_duration"] = "<i>45</i> & more";
        mock["mock_title"] = "<b>Quant</b>";
        driver.open(mock);
        QCOMPARE(driver.text("rule1"),
                 QStringLiteral("1. You have <i>45</i> & more minutes to complete the test."));
        QCOMPARE(driver.text("title"), QStringLiteral("<b>Quant</b>"));
        const QString html = driver.find<HtmlView>("rule4")->html();
        QVERIFY2(html.contains(QLatin1String("<b> 2 </b>")), qPrintable(html));
    }

    // A figure of the service's longer than a line of the smallest phone breaks inside it: the page keeps
    // the screen's width and the rule reads whole, in lines no wider than its view and all of them shown.
    void aLongFigureBreaksInsideTheRule()
    {
        const int width = 360;
        Instructions driver(QStringLiteral("Android"), {width, 640});
        QJsonObject mock = fullMock;
        mock["mock_duration"] = longtexts::word;
        Page* page = driver.open(mock);
        QCoreApplication::processEvents();
        QVERIFY2(page->minimumSizeHint().width() <= width,
                 qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(page->width(), width);
        auto* scroll = page->findChild<QScrollArea*>();
        QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(),
                 qPrintable(QString::number(scroll->widget()->width())));
        QCOMPARE(driver.text("rule1"), "1. You have " + longtexts::word + " minutes to complete the test.");
        const auto* rule = driver.find<HtmlView>("rule1");
        QVERIFY(rule->mapTo(page, QPoint(rule->width(), 0)).x() <= width);
        QVERIFY2(rule->document()->idealWidth() <= rule->viewport()->width(),
                 qPrintable(QString::number(rule->document()->idealWidth())));
        QVERIFY(rule->visibleLineCount() >= 3);
        QVERIFY(rule->height() >= rule->heightForWidth(rule->width()));
    }

    // "Start Test" starts the card's test once, however often it is tapped while the start runs.
    void startTestIgnoresTapsWhileAStartIsPending()
    {
        Instructions driver(QStringLiteral("Windows"));
        HttpResponse refusal = FakeService::jsonAfter(R"({"success": false, "message": "Not now"})", 300);
        driver.app.service.setResponse(QStringLiteral("/api/start-test"), refusal);
        driver.open(fullMock);
        driver.click("startTestButton");
        driver.click("startTestButton");
        driver.click("startTestButton");
        QTRY_COMPARE(driver.messages(), QStringList{"Not now"});
        const auto starts = driver.app.service.requestsTo(QStringLiteral("/api/start-test"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().field("test_id"), QStringLiteral("101"));
        QCOMPARE(starts.first().field("student_id"), QStringLiteral("42"));
        // Once the reply is in, the bar starts again; the page stays where it was.
        driver.click("startTestButton");
        QTRY_COMPARE(driver.app.service.requestsTo(QStringLiteral("/api/start-test")).size(), 2);
        QCOMPARE(driver.app.navigator.top(), driver.page());
    }

    // A successful start goes on to the exam page of the set, above the instructions.
    void aStartOpensTheExamPage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("page");
        QTest::newRow("desktop") << "Windows"
                                 << "StartExamScreen";
        QTest::newRow("phone") << "Android"
                               << "QuestionsPage";
    }
    void aStartOpensTheExamPage()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, page);
        Instructions driver(deviceType);
        const QJsonObject reply{
            {"success", true},
            {"test", QJsonArray{QJsonObject{{"id", 101}, {"mock_title", "Quant Mock 1"}}}},
            {"result", QJsonArray{QJsonObject{{"id", 555}, {"time_left", 90}}}},
            {"questions", QJsonArray{QJsonObject{{"id", 900}, {"question", "<p>Q</p>"}}}},
            {"answers", QJsonArray{QJsonObject{{"id", 1}, {"answer_id", "0"}}}}};
        driver.app.service.setResponse(QStringLiteral("/api/start-test"),
                                       HttpResponse::json(QJsonDocument(reply).toJson()));
        driver.open(fullMock);
        driver.click("startTestButton");
        QTRY_COMPARE(driver.openedPages().last(), page);
    }
};

QTEST_MAIN(TestInstructionPage)
#include "tst_instruction_page.moc"
