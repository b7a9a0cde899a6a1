/*
 * Qt Test cases drive the mock-test instruction page through a PageDriver on a chosen device type
 * and window size, and read each label by its object name. The Instructions fixture sets the
 * session's device type and customer id, adds the start-test holder and registers the exam pages;
 * open then turns a mock JSON into page arguments and shows the screen. The tests check the ten
 * rule texts and how the first rules lie in their views. They also check that long figures wrap
 * inside the rule rather than widening the page, and that the start button sends one request while
 * a reply is pending. Fake service replies must be set before the button is clicked.
 */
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

// Parses the JSON the way the service's mock list would be read, so each case describes its mock
// as raw service fields.
catalogue::Mocks mockOf(const QJsonObject& object)
{
    return catalogue::Mocks::fromJson(object);
}

// Every figure the rules use is present here; the duration is a string and the rest are numbers,
// and the id 101 reappears as the test_id expected in the start request.
const QJsonObject fullMock{{QStringLiteral("id"), 101},
                           {QStringLiteral("mock_title"), QStringLiteral("Quant Mock 1")},
                           {QStringLiteral("mock_duration"), QStringLiteral("60")},
                           {QStringLiteral("total_questions"), 25},
                           {QStringLiteral("correct_marks"), 2},
                           {QStringLiteral("wrong_marks"), 1}};

// A client on one screen set with the exam holder and the mock-test pages.
struct Instructions : PageDriver {
    // The window defaults to 1000 by 800; the small-phone case passes its own size.
    explicit Instructions(const QString& deviceType, QSize window = {1000, 800})
        : PageDriver(WebService::defaultTimeout, window)
    {
        // The session is filled before any page opens, so the page and the start request see these
        // values; 42 is the student_id the start test expects.
        session().deviceType = deviceType;
        session().customersId = 42;
        // Without this holder the start button has nothing to call.
        app.registry.add<StartTestProveder>();
        app.registerPages<ExamsPages>();
    }
    InstructionScreen* open(const QJsonObject& mock)
    {
        // The static_cast holds only because the InstructionScreen name opens that screen type.
        return static_cast<InstructionScreen*>(PageDriver::open(
            exams::pages::InstructionScreen, exams::pages::InstructionArgs{mockOf(mock)}.toArgs()));
    }
};

// The room left and right of the first line of a rule's view.
std::pair<qreal, qreal> firstLineRoom(const HtmlView* view)
{
    // Takes the first line of the first block, which is the only line the centring checks look at.
    const QTextLine line = view->document()->begin().layout()->lineAt(0);
    // Left room is where the line's natural rect begins; right room is the document width less
    // where it ends. With width 300 and a line from 50 to 250 this gives {50, 50}, a centred line.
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
        // Rules 3 and 6 to 10 carry no figures and are checked as fixed texts.
        QTest::addColumn<QStringList>("rules"); // rules 1, 2, 4 and 5
        const QStringList full{QStringLiteral("1. You have 60 minutes to complete the test."),
                               QStringLiteral("2. The test contains a total of 25 questions."),
                               QStringLiteral("4. You will be awarded 2 mark for each correct answer."),
                               QStringLiteral("5. There is 1 penalty mark for each wrong answer.")};
        // With the figures absent, duration and question count leave an empty gap (hence the
        // double space), while the marks read "null".
        const QStringList absent{QStringLiteral("1. You have  minutes to complete the test."),
                                 QStringLiteral("2. The test contains a total of  questions."),
                                 QStringLiteral("4. You will be awarded null mark for each correct answer."),
                                 QStringLiteral("5. There is null penalty mark for each wrong answer.")};
        // Two rows per device set, four rows in all, so both sets must show the same texts.
        for (const char* set : {"Windows", "Android"}) {
            QTest::addRow("%s full", set) << QString::fromLatin1(set) << fullMock << full;
            QTest::addRow("%s absent", set)
                << QString::fromLatin1(set) << QJsonObject{{QStringLiteral("id"), 7}} << absent;
        }
    }
    void rulesCarryTheTestsFigures()
    {
        QFETCH(QString, deviceType);
        QFETCH(QJsonObject, mock);
        QFETCH(QStringList, rules);
        Instructions driver(deviceType);
        driver.open(mock);
        // The title reads "null" when mock_title is missing, unlike the empty gaps in rules 1 and
        // 2.
        QCOMPARE(driver.text(QStringLiteral("title")), mock.contains(QStringLiteral("mock_title"))
                                                           ? QStringLiteral("Quant Mock 1")
                                                           : QStringLiteral("null"));
        QCOMPARE(driver.text(QStringLiteral("heading")),
                 QStringLiteral("Please read the following instructions very carefully:"));
        QCOMPARE((QStringList{driver.text(QStringLiteral("rule1")), driver.text(QStringLiteral("rule2")),
                              driver.text(QStringLiteral("rule4")), driver.text(QStringLiteral("rule5"))}),
                 rules);
        QCOMPARE(driver.text(QStringLiteral("rule3")),
                 QStringLiteral("3. Click on the most appropriate option to mark it as your answer."));
        QCOMPARE(driver.text(QStringLiteral("rule6")),
                 QStringLiteral("6. You can change vour answer by clicking on some other option."));
        QCOMPARE(driver.text(QStringLiteral("rule7")),
                 QStringLiteral("7. You can unmark your answer by clicking on the \"Clear "
                                "Response\" button."));
        QCOMPARE(driver.text(QStringLiteral("rule8")),
                 QStringLiteral(
                     "8. A Number list of all questions appears at the right hand side of the screen. You "
                     "can access the questions in any order within a section or across sections. by "
                     "clicking on the question number given on the number list."));
        QCOMPARE(
            driver.text(QStringLiteral("rule9")),
            QStringLiteral("9. You can use rough sheets while taking the test. Do not use calculators, log "
                           "tables, dictionaries, or any other printed/online reference material during the "
                           "test."));
        QCOMPARE(driver.text(QStringLiteral("rule10")),
                 QStringLiteral("10. Do not click the button \"Submit test\" before completing "
                                "the test. A test once submitted cannot be resumed."));
        // Rule 1 must be centred: some room on the left and the two sides within one pixel of each
        // other.
        const auto [left1, right1] = firstLineRoom(driver.find<HtmlView>(QStringLiteral("rule1")));
        QVERIFY2(left1 > 0 && qAbs(left1 - right1) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(left1).arg(right1)));
        // Rule 2, unlike rule 1, starts flush at the left edge.
        QCOMPARE(firstLineRoom(driver.find<HtmlView>(QStringLiteral("rule2"))).first, 0.0);
        QCOMPARE(driver.text(QStringLiteral("startTestButton")), QStringLiteral("Start Test"));
        // Each rule is as high as its text at the width it has, whatever widths the page asked about.
        for (int i = 1; i <= 10; ++i) {
            auto* rule = driver.find<HtmlView>(QStringLiteral("rule%1").arg(i));
            // The height must be the document height rounded up, e.g. a document 41.3 high needs a
            // view 42 high.
            QCOMPARE(rule->height(), qCeil(rule->document()->size().height()));
        }
    }

    // The figures in bold, and the service's texts shown as written, never read as markup.
    void figuresAreBoldAndEscaped()
    {
        Instructions driver(QStringLiteral("Windows"));
        QJsonObject mock = fullMock;
        // Markup and an ampersand in the figure test that the service's text reaches the rule as
        // plain characters.
        mock[QStringLiteral("mock_duration")] = QStringLiteral("<i>45</i> & more");
        mock[QStringLiteral("mock_title")] = QStringLiteral("<b>Quant</b>");
        driver.open(mock);
        QCOMPARE(driver.text(QStringLiteral("rule1")),
                 QStringLiteral("1. You have <i>45</i> & more minutes to complete the test."));
        // The title likewise keeps its tags as text instead of rendering them bold.
        QCOMPARE(driver.text(QStringLiteral("title")), QStringLiteral("<b>Quant</b>"));
        const QString html = driver.find<HtmlView>(QStringLiteral("rule4"))->html();
        // The marks figure sits in a bold element with a space on each side in the rule's HTML.
        QVERIFY2(html.contains(QLatin1String("<b> 2 </b>")), qPrintable(html));
    }

    // A figure of the service's longer than a line of the smallest phone breaks inside it: the page keeps
    // the screen's width and the rule reads whole, in lines no wider than its view and all of them shown.
    void aLongFigureBreaksInsideTheRule()
    {
        // 360 wide is the narrowest phone screen this case covers.
        const int width = 360;
        Instructions driver(QStringLiteral("Android"), {width, 640});
        QJsonObject mock = fullMock;
        // Only the duration is replaced with the long unbroken word; the other figures stay
        // ordinary.
        mock[QStringLiteral("mock_duration")] = longtexts::word;
        Page* page = driver.open(mock);
        // Pending layout events run first, so the sizes read below are the settled ones.
        QCoreApplication::processEvents();
        // A minimum wider than the screen would force the page wider than the window.
        QVERIFY2(page->minimumSizeHint().width() <= width,
                 qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(page->width(), width);
        auto* scroll = page->findChild<QScrollArea*>();
        // The scrolled content must fit the viewport, so the long word cannot cause sideways
        // scrolling.
        QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(),
                 qPrintable(QString::number(scroll->widget()->width())));
        QCOMPARE(driver.text(QStringLiteral("rule1")), QStringLiteral("1. You have ") + longtexts::word +
                                                           QStringLiteral(" minutes to complete the test."));
        const auto* rule = driver.find<HtmlView>(QStringLiteral("rule1"));
        // The rule's right edge, mapped into page coordinates, stays on screen.
        QVERIFY(rule->mapTo(page, QPoint(rule->width(), 0)).x() <= width);
        // No laid-out line may be wider than the view, so the word has been broken inside itself.
        QVERIFY2(rule->document()->idealWidth() <= rule->viewport()->width(),
                 qPrintable(QString::number(rule->document()->idealWidth())));
        // At least three lines show that the word was split across lines rather than clipped.
        QVERIFY(rule->visibleLineCount() >= 3);
        // A height below heightForWidth would hide the last lines.
        QVERIFY(rule->height() >= rule->heightForWidth(rule->width()));
    }

    // "Start Test" starts the card's test once, however often it is tapped while the start runs.
    void startTestIgnoresTapsWhileAStartIsPending()
    {
        Instructions driver(QStringLiteral("Windows"));
        // The 300 ms delay keeps the request pending while the next two clicks land.
        HttpResponse refusal = FakeService::jsonAfter(R"({"success": false, "message": "Not now"})", 300);
        driver.app.service.setResponse(QStringLiteral("/api/start-test"), refusal);
        driver.open(fullMock);
        driver.click(QStringLiteral("startTestButton"));
        driver.click(QStringLiteral("startTestButton"));
        driver.click(QStringLiteral("startTestButton"));
        // QTRY waits for the delayed refusal; exactly one message shows that only one start ran.
        QTRY_COMPARE(driver.messages(), QStringList{QStringLiteral("Not now")});
        const auto starts = driver.app.service.requestsTo(QStringLiteral("/api/start-test"));
        QCOMPARE(starts.size(), 1);
        // test_id comes from fullMock's id and student_id from the session's customersId.
        QCOMPARE(starts.first().field(QStringLiteral("test_id")), QStringLiteral("101"));
        QCOMPARE(starts.first().field(QStringLiteral("student_id")), QStringLiteral("42"));
        // Once the reply is in, the bar starts again; the page stays where it was.
        driver.click(QStringLiteral("startTestButton"));
        // A click after the reply sends a second request, so the guard lasts only while a start is
        // pending.
        QTRY_COMPARE(driver.app.service.requestsTo(QStringLiteral("/api/start-test")).size(), 2);
        // A refusal leaves the instruction page on top of the navigator.
        QCOMPARE(driver.app.navigator.top(), driver.page());
    }

    // A successful start goes on to the exam page of the set, above the instructions.
    void aStartOpensTheExamPage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("page");
        // The device type decides which exam page follows a start.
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
        // A successful reply carries test, result, questions and answers arrays, each with one
        // entry here.
        const QJsonObject reply{
            {QStringLiteral("success"), true},
            {QStringLiteral("test"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 101},
                                    {QStringLiteral("mock_title"), QStringLiteral("Quant Mock 1")}}}},
            {QStringLiteral("result"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 555}, {QStringLiteral("time_left"), 90}}}},
            {QStringLiteral("questions"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 900},
                                    {QStringLiteral("question"), QStringLiteral("<p>Q</p>")}}}},
            {QStringLiteral("answers"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("answer_id"), QStringLiteral("0")}}}}};
        driver.app.service.setResponse(QStringLiteral("/api/start-test"),
                                       HttpResponse::json(QJsonDocument(reply).toJson()));
        driver.open(fullMock);
        driver.click(QStringLiteral("startTestButton"));
        // QTRY waits for the asynchronous start to finish before reading the last opened page's
        // name.
        QTRY_COMPARE(driver.openedPages().last(), page);
    }
};

QTEST_MAIN(TestInstructionPage)
#include "tst_instruction_page.moc"
