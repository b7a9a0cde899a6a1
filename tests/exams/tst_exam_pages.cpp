/*
 * Drives the desktop and phone exam pages through an ExamPageRun and checks what they show and
 * what they send to the fake service. Most slots have a _data twin whose rows run once per
 * ExamSet, so each behaviour is checked on both pages. A row starts an attempt from a start reply
 * built with ExamPageRun::question, answer and startReply, then taps options, buttons, palette
 * squares and dialogs. Replies are set per path on the service before the tap, with delayMs or
 * drop for slow or lost replies. QTRY macros wait for asynchronous outcomes, settle() drains
 * queued events, and ticks fired on the app's tick source drive the clock.
 */
#include "exam_page_run.h"

#include "exams/pages/exam_legend.h"
#include "exams/pages/exam_legend_badge.h"
#include "widgets/busy_button.h"
#include "widgets/progress_ring.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QScrollArea>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ExamSet)

namespace {

// The legend's five counts: Answered, Attempted, Marked for Review, Not Attempted, Answered & Marked;
// -1 for a badge that is not there.
QList<int> legendCounts(Page* page)
{
    // Without a page or a legend named "legend" every badge reads -1, so the comparison fails with
    // a readable list instead of dereferencing null.
    auto* legend = page ? page->findChild<ExamLegend*>(QStringLiteral("legend")) : nullptr;
    QList<int> counts;
    // The order of these labels fixes the order of the returned list; every legend column in the
    // rows below follows it.
    for (const char* label :
         {"Answered", "Attempted", "Marked for Review", "Not Attempted", "Answered & Marked Review"}) {
        const ExamLegendBadge* badge = legend ? legend->badge(QLatin1String(label)) : nullptr;
        // A missing badge gives -1, a count no real badge can show, so an absent badge never
        // passes for a zero.
        counts << (badge ? badge->count() : -1);
    }
    return counts;
}

// Runs the steps of a row: "choose:N", "jump:N", "save", "mark", "clear".
void play(ExamPageRun& run, const QStringList& steps)
{
    for (const QString& step : steps) {
        // A step is "name" or "name:value"; the part before the first colon picks the action.
        const QString name = step.section(QLatin1Char(':'), 0, 0);
        // A step with no colon, such as "save", has an empty second section, and toInt of an empty
        // string is 0; only choose and jump read the value.
        const int value = step.section(QLatin1Char(':'), 1, 1).toInt();
        // For example "jump:2" gives the name "jump" and the value 2 and calls run.jump(2); a name
        // matching no branch fails the row through QFAIL, which names the step.
        if (name == QLatin1String("choose"))
            run.choose(value);
        else if (name == QLatin1String("jump"))
            run.jump(value);
        else if (name == QLatin1String("save"))
            run.answerButton(QStringLiteral("saveButton"));
        else if (name == QLatin1String("mark"))
            run.answerButton(QStringLiteral("markButton"));
        else if (name == QLatin1String("clear"))
            run.answerButton(QStringLiteral("clearButton"));
        else
            QFAIL(qPrintable(step));
    }
}

// Both sets get the same rows: set is only cast to void below. An answered square reads "A" on
// either page, so palette strings and legend counts need not depend on it.
void addAnswerRows(ExamSet set)
{
    // One answer id per question in the start reply; the row has as many questions as ids.
    QTest::addColumn<QStringList>("startAnswers");
    QTest::addColumn<QStringList>("steps");
    // Each save the page sent, as run.saves() gives it: question index, answer and bookmark joined
    // by single spaces, so an empty answer leaves two spaces, as in "0  1".
    QTest::addColumn<QStringList>("saves");
    // The current question index once the steps are played.
    QTest::addColumn<int>("current");
    // The numbers of the option tiles shown as chosen on the current question.
    QTest::addColumn<QList<int>>("chosen");
    // One character per question: "-" for none, "A" answered, "M" marked, "B" answered and marked,
    // as the rows use them.
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QList<int>>("legend");
    // Three questions that each start with the answer "0", which these rows count as no answer:
    // the legend shows 3 under Not Attempted.
    const QStringList fresh{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // An answered question is green on the desktop and red on the phone: both read "A" here; the colour
    // of each set is its own row below.
    QTest::newRow("select: nothing is sent")
        << fresh << QStringList{QStringLiteral("choose:2")} << QStringList{} << 0 << QList<int>{2} << "---"
        << QList<int>{0, 0, 0, 3, 0};
    // The second choice replaces the first, so only tile 4 is chosen; without a save nothing
    // reaches the service and the legend stays as it started.
    QTest::newRow("choose again: one tile")
        << fresh << QStringList{QStringLiteral("choose:2"), QStringLiteral("choose:4")} << QStringList{} << 0
        << QList<int>{4} << "---" << QList<int>{0, 0, 0, 3, 0};
    // The save sends question 0 with answer 2 and no bookmark and moves on to question 1, which
    // has no answer, so no tile is chosen there; the legend then counts 1 answered, 1 attempted
    // and 2 not attempted.
    QTest::newRow("save & next") << fresh << QStringList{QStringLiteral("choose:2"), QStringLiteral("save")}
                                 << QStringList{QStringLiteral("0 2 0")} << 1 << QList<int>{} << "A--"
                                 << QList<int>{1, 1, 0, 2, 0};
    // On the last question a save has nowhere to move: the index stays 2 and tile 1 stays chosen.
    QTest::newRow("save & next on the last question")
        << fresh << QStringList{QStringLiteral("jump:2"), QStringLiteral("choose:1"), QStringLiteral("save")}
        << QStringList{QStringLiteral("2 1 0")} << 2 << QList<int>{1} << "--A" << QList<int>{1, 1, 0, 2, 0};
    // Mark without a choice still sends a save, with an empty answer and bookmark 1, and moves to
    // question 1; question 0 shows "M" and counts once under Marked for Review.
    QTest::newRow("mark without an answer")
        << fresh << QStringList{QStringLiteral("mark")} << QStringList{QStringLiteral("0  1")} << 1
        << QList<int>{} << "M--" << QList<int>{0, 0, 1, 3, 0};
    // One save carries both the answer 3 and the mark, so question 0 reads "B" and counts under
    // Answered, Attempted, Marked and Answered & Marked at once.
    QTest::newRow("answer and mark") << fresh
                                     << QStringList{QStringLiteral("choose:3"), QStringLiteral("mark")}
                                     << QStringList{QStringLiteral("0 3 1")} << 1 << QList<int>{} << "B--"
                                     << QList<int>{1, 1, 1, 2, 1};
    // Traced: choose 2 and mark send "0 2 1" and move to question 1; jump:0 comes back; clear
    // sends "0  0", dropping answer and mark, and moves on to question 1 again, so the palette and
    // legend return to their start.
    QTest::newRow("clear removes the answer and the mark")
        << fresh
        << QStringList{QStringLiteral("choose:2"), QStringLiteral("mark"), QStringLiteral("jump:0"),
                       QStringLiteral("clear")}
        << QStringList{QStringLiteral("0 2 1"), QStringLiteral("0  0")} << 1 << QList<int>{} << "---"
        << QList<int>{0, 0, 0, 3, 0};
    // A palette jump sends nothing and keeps nothing: the unsaved choice on question 0 is not in
    // the palette, and question 2 shows no chosen tile.
    QTest::newRow("palette jump: nothing is sent")
        << fresh << QStringList{QStringLiteral("choose:2"), QStringLiteral("jump:2")} << QStringList{} << 2
        << QList<int>{} << "---" << QList<int>{0, 0, 0, 3, 0};
    // Save without a new choice sends the answer the start reply held, "3", unchanged.
    QTest::newRow("an answer of the start is sent again")
        << QStringList{QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0")}
        << QStringList{QStringLiteral("save")} << QStringList{QStringLiteral("0 3 0")} << 1 << QList<int>{}
        << "A--" << QList<int>{1, 1, 0, 2, 0};
    // With no steps the start answer 3 selects tile 3; "Null" on question 1 counts as no answer,
    // so only one question is answered.
    QTest::newRow("an answer of the start is shown")
        << QStringList{QStringLiteral("3"), QStringLiteral("Null"), QStringLiteral("0")} << QStringList{}
        << QStringList{} << 0 << QList<int>{3} << "A--" << QList<int>{1, 1, 0, 2, 0};
    // "abc" counts as answered in the palette and legend, but as it is not a number no tile is
    // chosen.
    QTest::newRow("an answer that is not a number selects nothing")
        << QStringList{QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("0")} << QStringList{}
        << QStringList{} << 0 << QList<int>{} << "A--" << QList<int>{1, 1, 0, 2, 0};
    static_cast<void>(set);
}

// Plays one row of addAnswerRows on the given set and checks every column against the page
// afterwards.
void checkAnswerRow(ExamSet set)
{
    QFETCH(QStringList, startAnswers);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, saves);
    QFETCH(int, current);
    QFETCH(QList<int>, chosen);
    QFETCH(QString, palette);
    QFETCH(QList<int>, legend);

    // A new run for each row, so no state passes from one row to the next.
    ExamPageRun run(set);
    QJsonArray questions, answers;
    // Question i pairs with the start answer i; each answer has bookmark 0.
    for (qsizetype i = 0; i < startAnswers.size(); ++i) {
        questions.append(ExamPageRun::question(int(i)));
        const QString& id = startAnswers.at(i);
        // The answer's third argument is 0 when exam::isNoAnswer reports the id as no answer and 1
        // otherwise, so the start reply agrees with the ids the row gives.
        answers.append(ExamPageRun::answer(id, 0, exam::isNoAnswer(id) ? 0 : 1));
    }
    // The start must succeed before the steps are played; otherwise there is no page to tap.
    QVERIFY(run.start(ExamPageRun::startReply(questions, answers)));
    play(run, steps);
    // Compared in the order the saves were sent, so a resend or a missing save fails the row.
    QCOMPARE(run.saves(), saves);
    QCOMPARE(run.exam().currentIndex(), current);
    QCOMPARE(run.chosenTiles(), chosen);
    QCOMPARE(run.paletteText(), palette);
    QCOMPARE(legendCounts(run.page()), legend);
    // No step ends the attempt, so an end-test request here would be a stray submission.
    QVERIFY(run.service().requestsTo(QStringLiteral("/api/end-test")).isEmpty());
}

} // namespace

class TestExamPages : public QObject {
    Q_OBJECT
private slots:
    // The desktop and the phone run the same rows and checks, differing only in the set passed to
    // the run.
    void desktopAnswers_data() { addAnswerRows(ExamSet::Desktop); }
    void desktopAnswers() { checkAnswerRow(ExamSet::Desktop); }
    void phoneAnswers_data() { addAnswerRows(ExamSet::Phone); }
    void phoneAnswers() { checkAnswerRow(ExamSet::Phone); }

    // Per set, the text of the question line after one save, the colour of an answered square and
    // the colour of the Attempted badge.
    void eachSetShowsItsOwnLook_data()
    {
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<QString>("questionLine");
        QTest::addColumn<QRgb>("answeredColour");
        QTest::addColumn<QRgb>("attemptedBadge");
        // Each set has its own question line and its own colours for the answered square and the
        // Attempted badge; the rest of the checks below are the same for both.
        QTest::newRow("desktop") << ExamSet::Desktop << "Question No 2" << QRgb(0xFF4CAF50)
                                 << QRgb(0xFFF44336);
        QTest::newRow("phone") << ExamSet::Phone << "2 of 3" << QRgb(0xFFF44336) << QRgb(0xFF009688);
    }
    void eachSetShowsItsOwnLook()
    {
        QFETCH(ExamSet, set);
        QFETCH(QString, questionLine);
        QFETCH(QRgb, answeredColour);
        QFETCH(QRgb, attemptedBadge);
        ExamPageRun run(set);
        // start() with no argument uses the default start reply.
        QVERIFY(run.start());
        // Choosing option 1 and saving answers question 0 and moves on to question 1, whose line
        // reads "Question No 2" or "2 of 3".
        run.choose(1);
        run.answerButton(QStringLiteral("saveButton"));
        // The label holding that line has a different object name on each page.
        const QString lineName =
            set == ExamSet::Desktop ? QStringLiteral("questionNumber") : QStringLiteral("questionCounter");
        QCOMPARE(run.labelText(lineName), questionLine);
        QCOMPARE(run.labelText(QStringLiteral("examTitle")), QStringLiteral("Quant Mock 1"));
        // Both squares must exist before their colours are read.
        QVERIFY(run.palette()->square(0) && run.palette()->square(1));
        QCOMPARE(run.palette()->square(0)->colour().rgba(), answeredColour);
        // Square 1 is the current, unanswered question; its colour is the same on both pages.
        QCOMPARE(run.palette()->square(1)->colour().rgba(), QRgb(0xFF9E9E9E));
        auto* legend = run.child<ExamLegend>(QStringLiteral("legend"));
        QVERIFY(legend);
        // Every badge read below is checked to exist first; VERIFY2 names the one that is missing.
        for (const char* label : {"Attempted", "Answered", "Marked for Review"})
            QVERIFY2(legend->badge(QLatin1String(label)), label);
        QCOMPARE(legend->badge(QStringLiteral("Attempted"))->colour().rgba(), attemptedBadge);
        // Answered and Marked for Review share their colours across sets; only Attempted differs,
        // as the row gives.
        QCOMPARE(legend->badge(QStringLiteral("Answered"))->colour().rgba(), QRgb(0xFF4CAF50));
        QCOMPARE(legend->badge(QStringLiteral("Marked for Review"))->colour().rgba(), QRgb(0xFF9C27B0));
        // The question's text is HTML, its options plain text.
        QVERIFY(run.view()->questionText() && run.tile(1));
        // toPlainText strips the HTML markup, leaving the question's words.
        QCOMPARE(run.view()->questionText()->toPlainText(), QStringLiteral("Question 2"));
        // The option's text is shown as it is, with no HTML reading.
        QCOMPARE(run.tile(1)->text(), QStringLiteral("A"));
    }

    // A tick changes the clock's text and nothing else: no question is built, no tile, square or
    // badge is made again.
    void aTickChangesOnlyTheClock_data()
    {
        // One row per set; the slot takes the clock from whichever page type the run opened.
        QTest::addColumn<ExamSet>("set");
        QTest::newRow("desktop") << ExamSet::Desktop;
        QTest::newRow("phone") << ExamSet::Phone;
    }
    void aTickChangesOnlyTheClock()
    {
        QFETCH(ExamSet, set);
        ExamPageRun run(set);
        QVERIFY(run.start());
        run.choose(2);
        // The desktop page is a StartExamScreen and the phone page a QuestionsPage; each has its
        // own clock widget, reached by a cast.
        const auto clockText = [&] {
            if (auto* desktop = qobject_cast<StartExamScreen*>(run.page()))
                return desktop->clock()->text();
            return qobject_cast<QuestionsPage*>(run.page())->clock()->text();
        };
        // The default start reply leaves 90 seconds, which reads 01:30; the desktop prefixes its
        // text with "Time Left : ".
        QCOMPARE(clockText(),
                 set == ExamSet::Desktop ? QStringLiteral("Time Left : 01:30") : QStringLiteral("01:30"));
        // Snapshots of the build count and of the widgets' addresses: if anything were rebuilt by
        // a tick, the pointers below would differ.
        const int builds = run.view()->builds();
        const QList<ExamOptionTile*> tiles = run.view()->tiles();
        ExamPaletteSquare* square = run.palette()->square(0);
        const QList<QWidget*> widgets = run.page()->findChildren<QWidget*>();

        // Five one-second ticks: 90 - 5 = 85 seconds, which reads 01:25.
        run.driver.app.ticks.fire(1000ms, 5);
        // Lets the queued text updates reach the clock widgets before they are read.
        ExamPageRun::settle();
        QCOMPARE(clockText(),
                 set == ExamSet::Desktop ? QStringLiteral("Time Left : 01:25") : QStringLiteral("01:25"));
        QCOMPARE(run.view()->builds(), builds);
        QCOMPARE(run.view()->tiles(), tiles);
        QCOMPARE(run.palette()->square(0), square);
        // The whole child widget list is compared, so even a widget made and kept by a tick would
        // show here.
        QCOMPARE(run.page()->findChildren<QWidget*>(), widgets);
        // The unsaved choice on the current question survives the ticks.
        QCOMPARE(run.chosenTiles(), QList<int>{2});

        // Another question is one build; an answer on it restyles its tiles without a build.
        run.jump(1);
        // Moving to another question builds its view exactly once.
        QCOMPARE(run.view()->builds(), builds + 1);
        run.choose(3);
        // Choosing on the new question only restyles its tiles; the build count stays the same.
        QCOMPARE(run.view()->builds(), builds + 1);
        QCOMPARE(run.chosenTiles(), QList<int>{3});
    }

    void twoOneLinerQuestionsKeepTheirText_data()
    {
        QTest::addColumn<ExamSet>("set");
        QTest::newRow("desktop") << ExamSet::Desktop;
        QTest::newRow("phone") << ExamSet::Phone;
    }
    void twoOneLinerQuestionsKeepTheirText()
    {
        QFETCH(ExamSet, set);
        ExamPageRun run(set);
        // Two one-liner questions with an empty options list, so their views show a field and no
        // tiles.
        const QJsonArray questions{
            ExamPageRun::question(0, QStringLiteral("one_liner"), QStringLiteral("[]")),
            ExamPageRun::question(1, QStringLiteral("one_liner"), QStringLiteral("[]"))};
        // Question 0 starts answered with "90"; question 1 starts with "0".
        const QJsonArray answers{ExamPageRun::answer(QStringLiteral("90"), 0, 1),
                                 ExamPageRun::answer(QStringLiteral("0"))};
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers)));
        QPlainTextEdit* field = run.view()->answerField();
        QVERIFY(field);
        // The field shows the start answer; with "[]" options no tile is made.
        QCOMPARE(field->toPlainText(), QStringLiteral("90"));
        QVERIFY(run.view()->tiles().isEmpty());
        // Moves the cursor to the end so the typed "5" is appended: "90" + "5" = "905".
        field->moveCursor(QTextCursor::End);
        QTest::keyClicks(field, QStringLiteral("5"));
        ExamPageRun::settle();
        // Typing alone updates the exam's record of the answer; no save is needed for that.
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("905"));
        // The same field object, so the view was not rebuilt while typing.
        QCOMPARE(run.view()->answerField(), field); // typing builds nothing

        run.jump(1);
        QVERIFY(run.view()->answerField());
        // Question 1's start answer "0" shows as an empty field carrying the placeholder "Enter".
        QCOMPARE(run.view()->answerField()->toPlainText(), QString());
        QCOMPARE(run.view()->answerField()->placeholderText(), QStringLiteral("Enter"));
        // Text with a space and letters is taken as it is.
        QTest::keyClicks(run.view()->answerField(), QStringLiteral("12 km"));
        ExamPageRun::settle();
        // Jumping back and forth, each question keeps its own typed text.
        run.jump(0);
        QVERIFY(run.view()->answerField());
        QCOMPARE(run.view()->answerField()->toPlainText(), QStringLiteral("905"));
        run.jump(1);
        QVERIFY(run.view()->answerField());
        QCOMPARE(run.view()->answerField()->toPlainText(), QStringLiteral("12 km"));
        // Typing and jumping send nothing; only the save button does.
        QVERIFY(run.saves().isEmpty());
        run.answerButton(QStringLiteral("saveButton"));
        // The save carries the whole text, space included, between the question index and the
        // bookmark.
        QCOMPARE(run.saves(), QStringList{QStringLiteral("1 12 km 0")});
    }

    // Options that are not a list of texts: a bad list shows no tiles; elements that are not texts get
    // none, and the others keep their numbers.
    void optionsThatAreNotTexts_data()
    {
        // Options are passed as a JSON value, mostly a string holding the options list; texts and
        // numbers are the tiles expected, in order.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<QJsonValue>("options");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("numbers");
        // Each case runs once per set, with the set's name in the row name.
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            // A string that is not JSON at all gives no tiles.
            QTest::addRow("%s: not JSON", name)
                << set << QJsonValue(QStringLiteral("not a list")) << QStringList{} << QList<int>{};
            // Valid JSON that is an object, not a list, gives no tiles either.
            QTest::addRow("%s: an object", name)
                << set << QJsonValue(QStringLiteral(R"({"a":"b"})")) << QStringList{} << QList<int>{};
            // A default QJsonValue leaves the options out entirely.
            QTest::addRow("%s: absent", name) << set << QJsonValue() << QStringList{} << QList<int>{};
            QTest::addRow("%s: empty", name)
                << set << QJsonValue(QStringLiteral("[]")) << QStringList{} << QList<int>{};
            // Elements 1 and null get no tiles; "B" keeps number 2 and "<b>D</b>" number 4, their
            // places in the list counted from 1, and the markup stays as plain text.
            QTest::addRow("%s: mixed", name)
                << set << QJsonValue(QStringLiteral(R"([1,"B",null,"<b>D</b>"])"))
                << QStringList{QStringLiteral("B"), QStringLiteral("<b>D</b>")} << QList<int>{2, 4};
        }
    }
    void optionsThatAreNotTexts()
    {
        QFETCH(ExamSet, set);
        QFETCH(QJsonValue, options);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, numbers);
        ExamPageRun run(set);
        // The start answer "2" should select the tile numbered 2, wherever it sits among the
        // tiles.
        QVERIFY(run.start(ExamPageRun::startReply({ExamPageRun::question(0, QStringLiteral("mcq"), options)},
                                                  {ExamPageRun::answer(QStringLiteral("2"), 0, 1)})));
        QStringList shown;
        QList<int> shownNumbers;
        // Collects the text and number of each tile in display order.
        for (ExamOptionTile* tile : run.view()->tiles()) {
            shown << tile->text();
            shownNumbers << tile->number();
        }
        QCOMPARE(shown, texts);
        QCOMPARE(shownNumbers, numbers);
        // With no tiles there is nothing to choose, so the row ends here.
        if (numbers.isEmpty())
            return;
        // The start answer matches the tile numbered 2, "B", though it is the first tile shown.
        QCOMPARE(run.chosenTiles(), QList<int>{2});
        run.choose(4);
        // Choosing the tile numbered 4 records "4": the answer id follows the option's number, not
        // the tile's index among the tiles shown.
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("4"));
        QCOMPARE(run.chosenTiles(), QList<int>{4});
    }

    // One row per set; both open the same submit dialog through run.openSubmitDialog().
    void theSubmitDialog_data()
    {
        QTest::addColumn<ExamSet>("set");
        QTest::newRow("desktop") << ExamSet::Desktop;
        QTest::newRow("phone") << ExamSet::Phone;
    }
    void theSubmitDialog()
    {
        QFETCH(ExamSet, set);
        ExamPageRun run(set);
        QVERIFY(run.start());
        Dialog* dialog = run.openSubmitDialog();
        QVERIFY(dialog && dialog->isOpen());
        // The title ends in a space, and the comparison keeps it.
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Submit Test "));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("Are you sure you want to submit this test?"));
        QCOMPARE(dialog->button(0)->text(), QStringLiteral("No"));
        QCOMPARE(dialog->button(1)->text(), QStringLiteral("Yes"));
        // A click at (2, 2) lands beside the dialog's card and does not close it.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2)); // beside the card
        QVERIFY(dialog->isOpen());
        // "No" closes the dialog without sending any end request.
        QTest::mouseClick(dialog->button(0), Qt::LeftButton);
        QVERIFY(!dialog->isOpen());
        QVERIFY(run.service().requestsTo(QStringLiteral("/api/end-test")).isEmpty());

        // A refused submission leaves the dialog open for another try.
        run.service().setResponse(QStringLiteral("/api/end-test"), ExamPageRun::reply(false, "Try again."));
        dialog = run.openSubmitDialog();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        // Waits for the refusal's message, as the end reply comes back asynchronously.
        QTRY_COMPARE(run.driver.messages().value(0), QStringLiteral("Try again."));
        ExamPageRun::settle();
        // After a refusal the dialog stays open, so "Yes" can be tapped again without reopening
        // it.
        QVERIFY(dialog->isOpen());

        // Now the end succeeds; the same dialog's "Yes" is tapped again.
        run.service().setResponse(QStringLiteral("/api/end-test"),
                                  ExamPageRun::reply(true, "Test submitted."));
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // Two end requests: the refused one and the accepted one.
        QCOMPARE(run.service().requestsTo(QStringLiteral("/api/end-test")).size(), 2);
        const FakeService::Request submitted =
            run.service().requestsTo(QStringLiteral("/api/end-test")).last();
        // The result id comes from the start reply; time_left is 90 because no tick has been fired
        // since the start.
        QCOMPARE(submitted.field(QStringLiteral("result_id")), QStringLiteral("555"));
        QCOMPARE(submitted.field(QStringLiteral("time_left")), QStringLiteral("90"));
        // Closing comes after the end, so it is waited for.
        QTRY_VERIFY(!dialog->isOpen()); // the ended exam closes it
    }

    // The desktop's panel submit ends the attempt without asking.
    void theDesktopPanelSubmitsAtOnce()
    {
        ExamPageRun run(ExamSet::Desktop);
        QVERIFY(run.start());
        run.clickButton(QStringLiteral("panelSubmitButton"));
        // One end request, sent without a dialog, and no submit dialog was made.
        QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/end-test")).size(), 1);
        QVERIFY(!run.dialog(QStringLiteral("submitDialog")));
    }

    // Per row, the set and the dialog that is open when the time runs out; only the phone has a
    // pause dialog.
    void theClockRunningOutClosesAnOpenDialog_data()
    {
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<QString>("dialogName");
        QTest::newRow("desktop submit") << ExamSet::Desktop << "submitDialog";
        QTest::newRow("phone submit") << ExamSet::Phone << "submitDialog";
        QTest::newRow("phone pause") << ExamSet::Phone << "pauseDialog";
    }
    void theClockRunningOutClosesAnOpenDialog()
    {
        QFETCH(ExamSet, set);
        QFETCH(QString, dialogName);
        ExamPageRun run(set);
        // One question answered "0" and a time left of 1 second, the third argument of startReply.
        QJsonArray questions{ExamPageRun::question(0)}, answers{ExamPageRun::answer(QStringLiteral("0"))};
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers, 1)));
        Dialog* dialog = nullptr;
        // The phone's pause dialog opens from a tap on the clock.
        if (dialogName == QLatin1String("pauseDialog")) {
            run.clickButton(QStringLiteral("clock"));
            dialog = run.dialog(dialogName);
        } else {
            dialog = run.openSubmitDialog();
        }
        QVERIFY(dialog && dialog->isOpen());
        run.driver.app.ticks.fire(1000ms, 2); // 00:01, then the tick that finds 00:00 submits
        // The dialog closes once the automatic submission runs, which happens asynchronously.
        QTRY_VERIFY(!dialog->isOpen());
        // Only a page that has a drawer is checked; a side sheet left open would also cover the
        // ended page.
        if (SideSheet* sheet = run.drawer())
            QVERIFY(!sheet->isOpen());
        // Exactly one end request: the automatic submission at time up.
        QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/end-test")).size(), 1);
        QVERIFY(run.exam().isEnded());
    }

    // When the submission at the end of the time fails, the student can still submit through the dialog.
    void aTimeUpWhoseSubmissionFailedCanBeSubmittedAgain_data()
    {
        // One row per set.
        QTest::addColumn<ExamSet>("set");
        QTest::newRow("desktop") << ExamSet::Desktop;
        QTest::newRow("phone") << ExamSet::Phone;
    }
    void aTimeUpWhoseSubmissionFailedCanBeSubmittedAgain()
    {
        QFETCH(ExamSet, set);
        ExamPageRun run(set);
        // A time left of 0 runs out at the first tick.
        QVERIFY(run.start(ExamPageRun::startReply({ExamPageRun::question(0)},
                                                  {ExamPageRun::answer(QStringLiteral("2"), 0, 1)}, 0)));
        // The automatic submission will be refused with this message.
        run.service().setResponse(QStringLiteral("/api/end-test"), ExamPageRun::reply(false, "Try again."));
        // One tick finds no time left and submits; the refusal comes back as a message.
        run.driver.app.ticks.fire(1000ms);
        QTRY_COMPARE(run.driver.messages().value(0), QStringLiteral("Try again."));
        ExamPageRun::settle();
        run.clickButton(QStringLiteral("saveButton")); // out of time: answers are not taken
        run.service().setResponse(QStringLiteral("/api/end-test"),
                                  ExamPageRun::reply(true, "Test submitted."));
        // The submit dialog still opens after the failed automatic submission.
        Dialog* dialog = run.openSubmitDialog();
        ExamPageRun::settle();
        QVERIFY(dialog && dialog->isOpen());
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // Two end requests: the refused automatic one and the one from the dialog.
        QCOMPARE(run.service().requestsTo(QStringLiteral("/api/end-test")).size(), 2);
        // Nothing was saved: the only save tap came after the time ran out.
        QVERIFY(run.service().requestsTo(QStringLiteral("/api/save-answer")).isEmpty());
    }

    // Once the attempt has ended its page sends and changes nothing.
    void anEndedAttemptSendsNothing_data()
    {
        // Each set ended both ways: by the dialog's "Yes" and by running out of time.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("desktop, submitted") << ExamSet::Desktop << false;
        QTest::newRow("desktop, out of time") << ExamSet::Desktop << true;
        QTest::newRow("phone, submitted") << ExamSet::Phone << false;
        QTest::newRow("phone, out of time") << ExamSet::Phone << true;
    }
    void anEndedAttemptSendsNothing()
    {
        QFETCH(ExamSet, set);
        QFETCH(bool, timeUp);
        ExamPageRun run(set);
        QJsonArray questions{ExamPageRun::question(0), ExamPageRun::question(1)};
        QJsonArray answers{ExamPageRun::answer(QStringLiteral("2"), 0, 1),
                           ExamPageRun::answer(QStringLiteral("0"))};
        // A start with 0 seconds left runs out at the first tick; 90 leaves time for a submission
        // by hand.
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers, timeUp ? 0 : 90)));
        if (timeUp) {
            // One tick finds no time left and submits.
            run.driver.app.ticks.fire(1000ms);
        } else {
            Dialog* dialog = run.openSubmitDialog();
            QVERIFY(dialog);
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // The score page asks for its result once shown; that request belongs to the end.
        QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/test-result")).size(), 1);
        ExamPageRun::settle();
        // From here on any request at all counts as one the ended page should not have sent.
        run.service().clearRequests();

        // Every input the page offers is tried: a choice, the three answer buttons, a palette
        // square and each set's submit and pause buttons.
        run.choose(3);
        for (const char* button : {"saveButton", "markButton", "clearButton"})
            run.clickButton(QLatin1String(button));
        QVERIFY(run.palette()->square(1));
        QTest::mouseClick(run.palette()->square(1), Qt::LeftButton);
        if (run.set == ExamSet::Desktop) {
            run.clickButton(QStringLiteral("panelSubmitButton"));
            run.clickButton(QStringLiteral("submitButton"));
        } else {
            run.clickButton(QStringLiteral("clock"));
            run.clickButton(QStringLiteral("submitTestButton"));
        }
        // 100 ms gives any request set off by those taps time to reach the service before it is
        // checked.
        QTest::qWait(100);
        QVERIFY(run.service().requests().isEmpty());
        // The answer, the current question and the chosen tile are as they were at the end.
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("2"));
        QCOMPARE(run.exam().currentIndex(), 0);
        QCOMPARE(run.chosenTiles(), QList<int>{2});
        // A dialog that exists must be closed; a dialog never made passes.
        for (const char* name : {"submitDialog", "pauseDialog"})
            if (Dialog* dialog = run.dialog(QLatin1String(name)))
                QVERIFY(!dialog->isOpen());
    }

    void thePhoneRefusesTheBackAction()
    {
        ExamPageRun run(ExamSet::Phone);
        QVERIFY(run.start());
        Page* page = run.page();
        // back() returns false and the exam page stays on top of the navigator.
        QVERIFY(!run.driver.app.navigator.back());
        QCOMPARE(run.driver.app.navigator.top(), page);

        // Also while a new start of the attempt loads.
        HttpResponse slow = HttpResponse::json(
            ExamPageRun::startReply({ExamPageRun::question(0)}, {ExamPageRun::answer(QStringLiteral("0"))}));
        // A start reply delayed 300 ms keeps the new start loading while back is tried.
        slow.delayMs = 300;
        run.service().setResponse(QStringLiteral("/api/start-test"), slow);
        // The load runs as a coroutine; settle lets it begin and show the loading state.
        QCoro::Task<> starting = run.exam().loadStartTestData(ExamPageRun::testId);
        ExamPageRun::settle();
        // The page's loading stack must show the load before back is tried again.
        QVERIFY(qobject_cast<QuestionsPage*>(page)->loadingStack()->isLoading());
        // Back is still refused while loading.
        QVERIFY(!run.driver.app.navigator.back());
        QCOMPARE(run.driver.app.navigator.top(), page);
        // Waits for the load to finish, so the test ends with the start done rather than pending.
        QCoro::waitFor(std::move(starting));
    }

    // The phone clears the choice at once; a refused clear puts the answer back, as the service keeps it.
    void thePhoneClearsAtOnceAndPutsBackARefusedClear()
    {
        ExamPageRun run(ExamSet::Phone);
        QJsonArray questions{ExamPageRun::question(0), ExamPageRun::question(1)};
        QJsonArray answers{ExamPageRun::answer(QStringLiteral("2"), 0, 1),
                           ExamPageRun::answer(QStringLiteral("0"))};
        // Question 0 starts answered "2".
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers)));
        HttpResponse refused = ExamPageRun::reply(false, "Not saved.");
        // The refusal comes 200 ms late, so the tiles can be checked while the clear is on its
        // way.
        refused.delayMs = 200;
        run.service().setResponse(QStringLiteral("/api/save-answer"), refused);
        run.clickButton(QStringLiteral("clearButton"));
        ExamPageRun::settle();
        QCOMPARE(run.chosenTiles(), QList<int>{}); // gone before the reply
        QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/save-answer")).size(), 1);
        // The refusal's message shows once the delayed reply arrives.
        QTRY_COMPARE(run.driver.messages().value(0), QStringLiteral("Not saved."));
        ExamPageRun::settle();
        // The answer comes back on the tiles and in the record, and the page stays on question 0.
        QCOMPARE(run.chosenTiles(), QList<int>{2});
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("2"));
        QCOMPARE(run.exam().currentIndex(), 0);

        // A dropped connection puts it back too.
        HttpResponse dropped;
        // drop gives no reply at all; the message then shown is not fixed here, only that one
        // arrives.
        dropped.drop = true;
        run.service().setResponse(QStringLiteral("/api/save-answer"), dropped);
        run.clickButton(QStringLiteral("clearButton"));
        QTRY_VERIFY(!run.driver.messages().value(1).isEmpty());
        ExamPageRun::settle();
        // After the lost clear the choice is back as well.
        QCOMPARE(run.chosenTiles(), QList<int>{2});
    }

    void theDesktopKeepsTheChoiceAfterARefusedClear()
    {
        ExamPageRun run(ExamSet::Desktop);
        QJsonArray questions{ExamPageRun::question(0), ExamPageRun::question(1)};
        QJsonArray answers{ExamPageRun::answer(QStringLiteral("2"), 0, 1),
                           ExamPageRun::answer(QStringLiteral("0"))};
        // Question 0 starts answered "2", as on the phone.
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers)));
        run.service().setResponse(QStringLiteral("/api/save-answer"),
                                  ExamPageRun::reply(false, "Not saved."));
        // answerButton sends the clear; the refusal comes back with no delay.
        run.answerButton(QStringLiteral("clearButton"));
        // The clear was sent: question 0 with an empty answer and no bookmark.
        QCOMPARE(run.saves(), QStringList{QStringLiteral("0  0")});
        // The desktop keeps tile 2 chosen after the refusal, and the page stays on question 0.
        QCOMPARE(run.chosenTiles(), QList<int>{2});
        QCOMPARE(run.exam().currentIndex(), 0);
    }

    // The one-liner field always shows the recorded answer, and nothing typed is lost: after a cleared
    // response on the last question the field is empty and the next save sends ""; a character typed
    // while a save is on its way stays in the field and in the record, and the next save sends it.
    void theOneLinerFieldShowsWhatTheNextSaveSends_data()
    {
        // Per row: whether to type during a slow save, what the field must hold afterwards, and
        // what the next save must send.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<bool>("typeDuringSave");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("nextSave");
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            // Question 1 starts with "abc"; the clear empties it, and the next save sends an empty
            // answer.
            QTest::addRow("%s: cleared on the last question", name) << set << false << ""
                                                                    << "1  0";
            // "12" is typed before the save and "5" while it is on its way, so the field and the
            // record must end as "125".
            QTest::addRow("%s: typed while a save is on its way", name) << set << true << "125"
                                                                        << "1 125 0";
        }
    }
    void theOneLinerFieldShowsWhatTheNextSaveSends()
    {
        QFETCH(ExamSet, set);
        QFETCH(bool, typeDuringSave);
        QFETCH(QString, field);
        QFETCH(QString, nextSave);
        ExamPageRun run(set);
        // Question 0 is an ordinary question; question 1, the last, is a one-liner with no
        // options.
        const QJsonArray questions{
            ExamPageRun::question(0),
            ExamPageRun::question(1, QStringLiteral("one_liner"), QStringLiteral("[]"))};
        const QJsonArray answers{ExamPageRun::answer(QStringLiteral("0")),
                                 typeDuringSave ? ExamPageRun::answer(QStringLiteral("0"))
                                                : ExamPageRun::answer(QStringLiteral("abc"), 0, 1)};
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers)));
        // Both rows work on the one-liner.
        run.jump(1);
        QPlainTextEdit* edit = run.view()->answerField();
        QVERIFY(edit);
        if (typeDuringSave) {
            // Typed before the save, so the save carries "12".
            QTest::keyClicks(edit, QStringLiteral("12"));
            HttpResponse slow = ExamPageRun::reply(true, "Answer saved.");
            slow.delayMs = 200;
            // The save reply comes 200 ms late, leaving time to type during it.
            run.service().setResponse(QStringLiteral("/api/save-answer"), slow);
            run.clickButton(QStringLiteral("saveButton"));
            // Waits until the save has been sent before typing "5", so the character lands while
            // the save is on its way.
            QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/save-answer")).size(), 1);
            QTest::keyClicks(edit, QStringLiteral("5"));
            QTRY_COMPARE(run.driver.messages(), QStringList{QStringLiteral("Answer saved.")});
            // The save that was on its way carried "12" only; "5" came after it was sent.
            QCOMPARE(run.saves(), QStringList{QStringLiteral("1 12 0")});
            // The next save is answered at once.
            run.service().setResponse(QStringLiteral("/api/save-answer"),
                                      ExamPageRun::reply(true, "Answer saved."));
        } else {
            // The start answer "abc" shows in the field.
            QCOMPARE(edit->toPlainText(), QStringLiteral("abc"));
            run.answerButton(QStringLiteral("clearButton"));
            // The clear sends question 1 with an empty answer; on the last question the page stays
            // on it.
            QCOMPARE(run.saves(), QStringList{QStringLiteral("1  0")});
        }
        ExamPageRun::settle();
        QCOMPARE(run.exam().currentIndex(), 1);
        // Still the same field widget: neither the save nor the clear rebuilt the view.
        QCOMPARE(run.view()->answerField(), edit);
        QCOMPARE(edit->toPlainText(), field);
        // The exam's recorded answer for question 1 matches the field: "" after the clear, "125"
        // after the typing.
        QCOMPARE(exam::recordedAnswer(run.exam().answers().at(1)), field);
        run.answerButton(QStringLiteral("saveButton"));
        // The save sends what the field shows: "1  0" or "1 125 0".
        QCOMPARE(run.saves().last(), nextSave);
    }

    // A question whose save or clear failed shows as unsaved in the palette and is not counted as
    // answered by the legend, also after a later save of another question; "Submit" sends again what the
    // student chose last on it, a clear included, before the submission.
    void aFailedSaveIsSentAgainBeforeTheSubmission_data()
    {
        // Per row: whether the lost request is a clear, the save sent again at Submit, and the
        // palette and legend once the attempt has ended.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("resent");
        QTest::addColumn<QString>("palette"); // once the attempt has ended
        QTest::addColumn<QList<int>>("legend");
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            // Question 0 starts with "0"; a choice of 2 is saved and lost, then resent as "0 2 0",
            // so questions 0 and 1 are answered in the end.
            QTest::addRow("%s: a lost save", name) << set << false << "0 2 0"
                                                   << "AA-" << QList<int>{2, 2, 0, 1, 0};
            // Question 0 starts with "2"; the clear is lost, then resent as "0  0", so only
            // question 1 is answered in the end.
            QTest::addRow("%s: a lost clear", name) << set << true << "0  0"
                                                    << "-A-" << QList<int>{1, 1, 0, 2, 0};
        }
    }
    void aFailedSaveIsSentAgainBeforeTheSubmission()
    {
        QFETCH(ExamSet, set);
        QFETCH(bool, clear);
        QFETCH(QString, resent);
        QFETCH(QString, palette);
        QFETCH(QList<int>, legend);
        ExamPageRun run(set);
        QJsonArray questions, answers;
        for (int i = 0; i < 3; ++i)
            questions.append(ExamPageRun::question(i));
        // The lost-clear row needs an answer on question 0 to clear; the other starts it empty.
        answers = {clear ? ExamPageRun::answer(QStringLiteral("2"), 0, 1)
                         : ExamPageRun::answer(QStringLiteral("0")),
                   ExamPageRun::answer(QStringLiteral("0")), ExamPageRun::answer(QStringLiteral("0"))};
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers)));
        HttpResponse lost;
        lost.drop = true;
        // Every save is dropped until the reply is changed below.
        run.service().setResponse(QStringLiteral("/api/save-answer"), lost);
        if (!clear)
            run.choose(2);
        run.clickButton(clear ? QStringLiteral("clearButton") : QStringLiteral("saveButton"));
        // The page's text for an answer that was not saved, read from the provider.
        const QString notSaved = QString::fromLatin1(StartTestProveder::answerNotSavedText);
        QTRY_COMPARE(run.driver.messages(), QStringList{notSaved});
        ExamPageRun::settle();
        // A failed save or clear does not move on.
        QCOMPARE(run.exam().currentIndex(), 0);
        // A lost save keeps its choice; after a lost clear the old choice shows again (the desktop clears
        // on a success only, the phone puts it back), marked unsaved in the palette.
        QCOMPARE(run.chosenTiles(), QList<int>{2});
        // Question 0 shows "-" and the legend counts no answer on it, whatever its choice is.
        QCOMPARE(run.paletteText(), QStringLiteral("---"));
        QCOMPARE(legendCounts(run.page()), (QList<int>{0, 0, 0, 3, 0}));

        // A save of another question counts that one alone.
        run.service().setResponse(QStringLiteral("/api/save-answer"),
                                  ExamPageRun::reply(true, "Answer saved."));
        run.jump(1);
        run.choose(3);
        run.answerButton(QStringLiteral("saveButton"));
        ExamPageRun::settle();
        // Only question 1 counts as answered; question 0 stays unsaved after a save of another
        // question.
        QCOMPARE(run.paletteText(), QStringLiteral("-A-"));
        QCOMPARE(legendCounts(run.page()), (QList<int>{1, 1, 0, 2, 0}));

        // Requests before the submission, so the resend and the end can be found by position.
        const qsizetype before = run.service().requests().size();
        if (set == ExamSet::Desktop) {
            run.clickButton(QStringLiteral("panelSubmitButton"));
        } else {
            Dialog* dialog = run.openSubmitDialog();
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // At least the resend and the end came after the tap.
        QVERIFY(run.service().requests().size() >= before + 2);
        // The first request after the tap is the resend of question 0.
        const FakeService::Request again = run.service().requests().at(before);
        QCOMPARE(again.path, QStringLiteral("/api/save-answer"));
        // Joins the fields in the order of run.saves(): question, answer, bookmark, so a resent
        // clear reads "0  0".
        QCOMPARE(again.field(QStringLiteral("question_no")) + QLatin1Char(' ') +
                     again.field(QStringLiteral("answer")) + QLatin1Char(' ') +
                     again.field(QStringLiteral("is_bookmarked")),
                 resent);
        // The end request comes right after the resend.
        QCOMPARE(run.service().requests().at(before + 1).path, QStringLiteral("/api/end-test"));
        ExamPageRun::settle();
        // After the end the resent save counts: the palette and legend reflect it.
        QCOMPARE(run.paletteText(), palette);
        QCOMPARE(legendCounts(run.page()), legend);
    }

    // A lost save whose resend the service refuses, as a refusal or as a 500 with a JSON body, at
    // "Submit" or at the end of the time: the refusal's message shows, nothing ends, and the page is
    // back to normal with the attempt open. The student, who has seen the refusal, can then submit.
    void aRefusedResendKeepsTheAttemptOpen_data()
    {
        // Per row, what sets off the resend, the HTTP status of the refusal and its message.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            // A refusal at status 200 and a 500 with the same JSON body must both stop the
            // submission.
            QTest::addRow("%s: refused", name) << set << "submit" << 200 << "Answer window closed.";
            QTest::addRow("%s: a 500", name) << set << "submit" << 500 << "Server busy.";
            // The time-up row starts with 3 seconds left.
            QTest::addRow("%s: refused at the end of the time", name)
                << set << "time up" << 200 << "Answer window closed.";
        }
    }
    void aRefusedResendKeepsTheAttemptOpen()
    {
        QFETCH(ExamSet, set);
        QFETCH(QString, by);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Decides whether the time runs out or the student submits.
        const bool timeUp = by == QLatin1String("time up");
        ExamPageRun run(set);
        QJsonArray questions{ExamPageRun::question(0), ExamPageRun::question(1)};
        QJsonArray answers{ExamPageRun::answer(QStringLiteral("0")),
                           ExamPageRun::answer(QStringLiteral("0"))};
        // 3 seconds run out at the fourth tick; 90 leaves the attempt open.
        QVERIFY(run.start(ExamPageRun::startReply(questions, answers, timeUp ? 3 : 90)));
        HttpResponse lost;
        lost.drop = true;
        // The first save is lost, so question 0 becomes unsaved.
        run.service().setResponse(QStringLiteral("/api/save-answer"), lost);
        run.choose(2);
        run.clickButton(QStringLiteral("saveButton"));
        const QString notSaved = QString::fromLatin1(StartTestProveder::answerNotSavedText);
        QTRY_COMPARE(run.driver.messages(), QStringList{notSaved});

        // A JSON body with success false and the row's message, sent at the row's status.
        HttpResponse refused =
            HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("success"), false},
                                                         {QStringLiteral("message"), message}})
                                   .toJson(QJsonDocument::Compact),
                               status);
        run.service().setResponse(QStringLiteral("/api/save-answer"), refused);
        Dialog* dialog = nullptr;
        if (timeUp) {
            // Ticks 1 to 3 bring 3 seconds to 0; the fourth finds no time left and submits, which
            // first resends the lost save.
            run.driver.app.ticks.fire(1000ms, 4);
        } else if (set == ExamSet::Desktop) {
            run.clickButton(QStringLiteral("panelSubmitButton"));
        } else {
            dialog = run.openSubmitDialog();
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        // Messages in order: the lost save, then the refused resend.
        QTRY_COMPARE(run.driver.messages(), (QStringList{notSaved, message}));
        ExamPageRun::settle();
        // Two saves of "0 2 0": the lost one and the refused resend.
        QCOMPARE(run.saves(), (QStringList{QStringLiteral("0 2 0"), QStringLiteral("0 2 0")}));
        // The refusal stops the submission before any end request.
        QVERIFY(run.service().requestsTo(QStringLiteral("/api/end-test")).isEmpty());
        QVERIFY(!run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        QCOMPARE(run.driver.app.navigator.top(), run.page()); // the exam page is still on top
        QVERIFY(!run.exam().isSubmitting());
        QVERIFY(!run.exam().isSubmitted());
        // Answers are taken again unless the time has run out.
        QCOMPARE(run.exam().takesAnswers(), !timeUp);
        // Question 0 stays unsaved and shows "-", like question 1.
        QVERIFY(run.exam().isUnsaved(0));
        QCOMPARE(run.paletteText(), QStringLiteral("--"));
        // No busy button is left spinning; VERIFY2 names any that is.
        for (BusyButton* place : run.page()->findChildren<BusyButton*>())
            QVERIFY2(!place->isBusy(), qPrintable(place->objectName()));
        // The save button and the tiles are enabled only while time remains.
        QCOMPARE(run.child<QAbstractButton>(QStringLiteral("saveButton"))->isEnabled(), !timeUp);
        QCOMPARE(run.tile(1)->isEnabled(), !timeUp);
        // The phone's dialog stays open for another try.
        if (dialog)
            QVERIFY(dialog->isOpen()); // for another try

        // A submission after the refusal ends the attempt without sending the refused answer again.
        run.service().setResponse(QStringLiteral("/api/test-result"),
                                  HttpResponse::json(R"({"success": true, "result": [{"id": 555}]})"));
        // Both sets submit again; the phone reuses the open dialog or opens one.
        if (set == ExamSet::Desktop) {
            run.clickButton(QStringLiteral("panelSubmitButton"));
        } else {
            if (!dialog)
                dialog = run.openSubmitDialog();
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // Still two saves: the refused answer is not sent again.
        QCOMPARE(run.saves().size(), 2);
    }

    // While a submission is on its way the page shows it: a ring in place of the submit buttons and of
    // the dialog's "Yes", and the answer controls greyed; a submission that fails, refused or with an
    // outcome that cannot be confirmed, brings the page back with its message and the attempt open.
    void aSubmissionOnItsWayShowsOnThePage_data()
    {
        // Per row: set, whether the dialog submits, whether the end's outcome can be read, and the
        // message that must show.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<bool>("byDialog");
        QTest::addColumn<bool>("confirmable"); // the end is refused; otherwise neither it nor its check reads
        QTest::addColumn<QString>("message");
        // The message shown when the outcome cannot be confirmed, read from the provider.
        const QString unconfirmed = QString::fromLatin1(StartTestProveder::submissionUnconfirmedText);
        QTest::newRow("desktop panel, refused") << ExamSet::Desktop << false << true << "Try again.";
        QTest::newRow("desktop dialog, refused") << ExamSet::Desktop << true << true << "Try again.";
        QTest::newRow("phone dialog, refused") << ExamSet::Phone << true << true << "Try again.";
        QTest::newRow("desktop panel, not confirmed") << ExamSet::Desktop << false << false << unconfirmed;
        QTest::newRow("phone dialog, not confirmed") << ExamSet::Phone << true << false << unconfirmed;
    }
    void aSubmissionOnItsWayShowsOnThePage()
    {
        QFETCH(ExamSet, set);
        QFETCH(bool, byDialog);
        QFETCH(bool, confirmable);
        QFETCH(QString, message);
        ExamPageRun run(set);
        // Question 0 is a one-liner, so the answer field is among the controls checked.
        const QJsonArray questions{ExamPageRun::question(0, QStringLiteral("one_liner")),
                                   ExamPageRun::question(1)};
        QVERIFY(run.start(ExamPageRun::startReply(questions, {ExamPageRun::answer(QStringLiteral("0")),
                                                              ExamPageRun::answer(QStringLiteral("0"))})));
        // A readable refusal, or a 502 whose HTML body cannot be read as a reply.
        HttpResponse end = confirmable
                               ? ExamPageRun::reply(false, "Try again.")
                               : HttpResponse::text(QByteArrayLiteral("<html>Bad gateway</html>"), 502);
        // 600 ms keeps the end on its way while the rings and controls are checked.
        end.delayMs = 600;
        run.service().setResponse(QStringLiteral("/api/end-test"), end);
        // The result check refuses; in the unconfirmable rows it is dropped too, so neither the
        // end nor its check can be read.
        HttpResponse check = ExamPageRun::reply(false, "The test has not been submitted yet.");
        check.drop = !confirmable;
        run.service().setResponse(QStringLiteral("/api/test-result"), check);

        // The desktop has two rings, the dialog's and the panel's; the phone has one.
        const QStringList rings = set == ExamSet::Desktop ? QStringList{QStringLiteral("submitRing"),
                                                                        QStringLiteral("panelSubmitRing")}
                                                          : QStringList{QStringLiteral("submitTestRing")};
        // A ring counts as busy when its BusyButton, named ring plus "Place", is busy and the ring
        // is visible within it.
        const auto busy = [&run](const QString& ring) {
            auto* place = run.page()->findChild<BusyButton*>(ring + QStringLiteral("Place"));
            return place && place->isBusy() && place->ring()->isVisibleTo(place);
        };
        // The answer field, the three answer buttons and every option tile of the current
        // question.
        const auto answerControls = [&run] {
            QList<QWidget*> controls{run.view()->answerField()};
            for (const char* name : {"saveButton", "markButton", "clearButton"})
                controls << run.child<QWidget>(QLatin1String(name));
            for (ExamOptionTile* tile : run.view()->tiles())
                controls << tile;
            return controls;
        };
        // Before the tap no ring is busy.
        for (const QString& ring : rings)
            QVERIFY(!busy(ring));

        Dialog* dialog = nullptr;
        if (byDialog) {
            dialog = run.openSubmitDialog();
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        } else {
            run.clickButton(QStringLiteral("panelSubmitButton"));
        }
        ExamPageRun::settle();
        // The submission is on its way; every ring shows it.
        QVERIFY(run.exam().isSubmitting());
        for (const QString& ring : rings)
            QVERIFY2(busy(ring), qPrintable(ring));
        if (dialog) {
            // The dialog's "Yes" is replaced by its own busy ring.
            auto* yes = dialog->findChild<BusyButton*>(QStringLiteral("submitDialogRingPlace"));
            QVERIFY(yes && yes->isBusy());
            QVERIFY(dialog->button(0)->isEnabled()); // "No" still uncovers the question
        }
        // Every answer control is greyed; a missing one fails with "missing".
        for (QWidget* control : answerControls())
            QVERIFY2(control && !control->isEnabled(),
                     control ? qPrintable(control->objectName()) : "missing");

        // The refusal or the unconfirmed text, once the end and its check have come back.
        QTRY_COMPARE(run.driver.messages(), QStringList{message});
        ExamPageRun::settle();
        // The page is back: no submission on its way, answers taken again, no score page.
        QVERIFY(!run.exam().isSubmitting());
        QVERIFY(run.exam().takesAnswers());
        QVERIFY(!run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        for (const QString& ring : rings)
            QVERIFY(!busy(ring));
        if (dialog) {
            // The dialog stays open and its "Yes" is no longer busy.
            QVERIFY(dialog->isOpen());
            QVERIFY(!dialog->findChild<BusyButton*>(QStringLiteral("submitDialogRingPlace"))->isBusy());
        }
        // Every answer control works again.
        for (QWidget* control : answerControls())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }

    // From the tap on "Submit" until its outcome the page takes nothing: its options, its one-liner
    // field, its answer buttons and the phone's pause do nothing, while the submission waits for a save
    // and while its end is on its way; the save on its way lands before the end.
    void aSubmissionOnItsWaySettlesThePage_data()
    {
        // Per set, the submission waits for a save, or its own end request is on its way.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<bool>("saveOnItsWay");
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            QTest::addRow("%s: waiting for a save", name) << set << true;
            QTest::addRow("%s: the end on its way", name) << set << false;
        }
    }
    void aSubmissionOnItsWaySettlesThePage()
    {
        QFETCH(ExamSet, set);
        QFETCH(bool, saveOnItsWay);
        ExamPageRun run(set);
        // A one-liner with options shows both its tiles and its field.
        const QJsonArray questions{ExamPageRun::question(0, QStringLiteral("one_liner")),
                                   ExamPageRun::question(1)};
        QVERIFY(run.start(ExamPageRun::startReply(questions, {ExamPageRun::answer(QStringLiteral("0")),
                                                              ExamPageRun::answer(QStringLiteral("0"))})));
        // Long enough for every tap below to come while the save or the end is still on its way.
        HttpResponse slowSave = ExamPageRun::reply(true, "Answer saved.");
        // Both waits last 1000 ms so every tap below comes while something is on its way.
        slowSave.delayMs = 1000;
        HttpResponse end = ExamPageRun::reply(true, "Test submitted.");
        // With a save on its way the end follows the save at once; otherwise the end itself is
        // slow.
        end.delayMs = saveOnItsWay ? 0 : 1000;
        run.service().setResponse(QStringLiteral("/api/save-answer"), slowSave);
        run.service().setResponse(QStringLiteral("/api/end-test"), end);
        // The result check succeeds so the score page can open.
        run.service().setResponse(QStringLiteral("/api/test-result"),
                                  HttpResponse::json(R"({"success": true, "result": [{"id": 555}]})"));
        // The choice of 2 is the one that must stay.
        run.choose(2);
        if (saveOnItsWay) {
            run.clickButton(QStringLiteral("saveButton"));
            // Waits until the save has been sent before the submission is started.
            QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/save-answer")).size(), 1);
        }
        if (set == ExamSet::Desktop) {
            run.clickButton(QStringLiteral("panelSubmitButton"));
        } else {
            Dialog* dialog = run.openSubmitDialog();
            QVERIFY(dialog && dialog->isOpen());
            QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        }
        if (!saveOnItsWay)
            QTRY_COMPARE(run.service().requestsTo(QStringLiteral("/api/end-test")).size(), 1);
        // Must succeed, so the taps below reach the page itself.
        QVERIFY(run.uncover());

        // A new choice, a typed character, the three answer buttons and, on the phone, the pause.
        run.choose(3);
        QPlainTextEdit* field = run.view()->answerField();
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("5"));
        for (const char* button : {"saveButton", "markButton", "clearButton"})
            run.clickButton(QLatin1String(button));
        if (set == ExamSet::Phone)
            run.clickButton(QStringLiteral("clock"));
        ExamPageRun::settle();
        QVERIFY(run.exam().isSubmitting()); // every tap above came while the submission was on its way
        // None of those taps changed anything: tile 2, the field reads "2" and the record holds
        // "2".
        QCOMPARE(run.chosenTiles(), QList<int>{2});
        QCOMPARE(field->toPlainText(), QStringLiteral("2"));
        QCOMPARE(run.exam().answers().at(0).answerId, QStringLiteral("2"));
        // The pause tap made no dialog.
        QVERIFY(!run.dialog(QStringLiteral("pauseDialog")));

        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // 50 ms more for any late request to land before counting.
        QTest::qWait(50);
        // Only the save that was on its way; none from the taps made during the submission.
        QCOMPARE(run.saves(), (saveOnItsWay ? QStringList{QStringLiteral("0 2 0")} : QStringList{}));
        QCOMPARE(run.service().requestsTo(QStringLiteral("/api/end-test")).size(), 1);
        QVERIFY(run.service().requestsTo(QStringLiteral("/api/pause-test")).isEmpty());
        // The save's message comes before the end's, so the save landed first.
        QCOMPARE(run.driver.messages(), (saveOnItsWay ? QStringList{QStringLiteral("Answer saved."),
                                                                    QStringLiteral("Test submitted.")}
                                                      : QStringList{QStringLiteral("Test submitted.")}));
    }

    // A submission whose reply was lost, or that the service calls already submitted, ends in the score
    // page when the service holds the attempt's result; the student is not told it failed.
    void aSubmissionWhoseReplyWasLostOpensTheScore_data()
    {
        // Per set, the end reply is dropped or says the attempt was already submitted.
        QTest::addColumn<ExamSet>("set");
        QTest::addColumn<bool>("dropped");
        for (ExamSet set : {ExamSet::Desktop, ExamSet::Phone}) {
            const char* name = set == ExamSet::Desktop ? "desktop" : "phone";
            QTest::addRow("%s: the reply was lost", name) << set << true;
            QTest::addRow("%s: already submitted", name) << set << false;
        }
    }
    void aSubmissionWhoseReplyWasLostOpensTheScore()
    {
        QFETCH(ExamSet, set);
        QFETCH(bool, dropped);
        ExamPageRun run(set);
        QVERIFY(run.start());
        // Refused as already submitted; in the dropped rows no reply comes at all.
        HttpResponse end = ExamPageRun::reply(false, "This test has already been submitted.");
        end.drop = dropped;
        run.service().setResponse(QStringLiteral("/api/end-test"), end);
        // The result check finds a result with marks 4 and one right answer.
        run.service().setResponse(
            QStringLiteral("/api/test-result"),
            HttpResponse::json(
                R"({"success": true, "result": [{"id": 555, "marks": 4, "right_answered": 1}]})"));
        Dialog* dialog = run.openSubmitDialog();
        QVERIFY(dialog && dialog->isOpen());
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("TestScoreScreen")));
        // The attempt counts as ended and no failure message shows.
        QVERIFY(run.exam().isEnded());
        QVERIFY(run.driver.messages().isEmpty());
        // The score provider holds the result read by the check, marks 4.
        QCOMPARE(run.driver.app.registry.get<ScoreTestResultProveder>().firstResult()->marks, 4);
        QTRY_VERIFY(!dialog->isOpen());
        // 50 ms more, then exactly one result request: the check was made once.
        QTest::qWait(50);
        QCOMPARE(run.service().requestsTo(QStringLiteral("/api/test-result")).size(), 1);
    }

    // The question's text fits its view at every width, and a picture, fetched once for every view that
    // shows it, makes the view grow when it arrives.
    void theQuestionTextFitsItsContent_data()
    {
        // One row per set.
        QTest::addColumn<ExamSet>("set");
        QTest::newRow("desktop") << ExamSet::Desktop;
        QTest::newRow("phone") << ExamSet::Phone;
    }
    void theQuestionTextFitsItsContent()
    {
        QFETCH(ExamSet, set);
        ExamPageRun run(set);
        // A 120 by 150 picture encoded as PNG into the reply body, delivered 150 ms late.
        QImage image(120, 150, QImage::Format_RGB32);
        image.fill(Qt::blue);
        HttpResponse png;
        QBuffer buffer(&png.body);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        png.contentType = "image/png";
        png.delayMs = 150;
        run.service().setResponse(QStringLiteral("/media/figure.png"), png);
        // The picture's full URL on the fake service.
        const QString figure = run.service().baseUrl().toString() + QStringLiteral("/media/figure.png");
        QJsonObject first = ExamPageRun::question(0);
        // The text holds the picture, a table and a second picture with a file URL.
        first.insert(QStringLiteral("question"),
                     QStringLiteral("<p>Study the figure and the table.</p><p><img src=\"%1\"></p>"
                                    "<table border=\"1\"><tr><td>Pens</td><td>120</td></tr></table>"
                                    "<p><img src=\"file:///etc/hostname\"></p>")
                         .arg(figure));
        // A copy with another id, so two questions show the same picture.
        QJsonObject second = first;
        second.insert(QStringLiteral("id"), 901);
        QVERIFY(
            run.start(ExamPageRun::startReply({first, second}, {ExamPageRun::answer(QStringLiteral("0")),
                                                                ExamPageRun::answer(QStringLiteral("0"))})));

        HtmlView* text = run.view()->questionText();
        // Before the picture arrives the view is lower than the picture's 150 pixels.
        const int before = text->height();
        QVERIFY(before < 150);
        QTRY_VERIFY(text->height() > 150); // the picture arrived and the view refitted
        // At each width the view's height matches that of a new HtmlView with the same HTML and
        // rules.
        for (int width : {180, 300, 520})
            QCOMPARE(text->heightForWidth(width),
                     HtmlView(text->html(), text->rules()).heightForWidth(width));
        // The refit reaches the layout around in a few turns of the event loop.
        QTRY_COMPARE(text->height(), text->heightForWidth(text->width()));

        // The same picture on another question comes from the cache, and the new question's text is as
        // high as its content from the turn it is shown in, so nothing below it moves afterwards.
        const QPointer<HtmlView> shown = text;
        // On a page with a drawer the palette sits in it, so the drawer is opened first.
        if (run.drawer())
            run.clickButton(QStringLiteral("drawerButton"));
        QVERIFY(run.palette()->square(1));
        QTest::mouseClick(run.palette()->square(1), Qt::LeftButton);
        // Turns the event loop until the old view is gone, at most 100 times.
        for (int turn = 0; shown && turn < 100; ++turn)
            QCoreApplication::processEvents();
        // A new question builds a new text view.
        QVERIFY(!shown);
        HtmlView* next = run.view()->questionText();
        // The new view is already taller than the picture and fits its content from the start.
        QVERIFY(next && next->height() > 150);
        QCOMPARE(next->height(), next->heightForWidth(next->width()));
        // One fetch of the picture for both questions.
        QCOMPARE(run.service().requestsTo(QStringLiteral("/media/figure.png")).size(), 1);
    }

    void thePhonePauses()
    {
        ExamPageRun run(ExamSet::Phone);
        QVERIFY(run.start());
        // A tap on the clock opens the pause dialog.
        run.clickButton(QStringLiteral("clock"));
        Dialog* dialog = run.dialog(QStringLiteral("pauseDialog"));
        QVERIFY(dialog && dialog->isOpen());
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Pause Test "));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("Are you sure you want to pause this test?"));
        // "No" closes it without pausing.
        QTest::mouseClick(dialog->button(0), Qt::LeftButton);
        QVERIFY(!dialog->isOpen());

        // A refused pause leaves the dialog open and the countdown running.
        run.service().setResponse(QStringLiteral("/api/pause-test"),
                                  ExamPageRun::reply(false, "Cannot pause."));
        run.clickButton(QStringLiteral("clock"));
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_COMPARE(run.driver.messages().value(0), QStringLiteral("Cannot pause."));
        QVERIFY(dialog->isOpen());
        QVERIFY(run.exam().isCountdownRunning());

        run.service().setResponse(QStringLiteral("/api/pause-test"),
                                  ExamPageRun::reply(true, "Test paused."));
        // An accepted pause opens the home page.
        QTest::mouseClick(dialog->button(1), Qt::LeftButton);
        QTRY_VERIFY(run.driver.openedPages().contains(QStringLiteral("Home")));
        const FakeService::Request paused =
            run.service().requestsTo(QStringLiteral("/api/pause-test")).last();
        // The pause request carries the test id and the result id.
        QCOMPARE(paused.field(QStringLiteral("test_id")), QStringLiteral("101"));
        QCOMPARE(paused.field(QStringLiteral("result_id")), QStringLiteral("555"));
    }
};

// Runs every slot of TestExamPages.
QTEST_MAIN(TestExamPages)
#include "tst_exam_pages.moc"
