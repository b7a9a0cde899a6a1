// The exam pages of both screen sets: a long HTML question with a table and three pictures on a test of
// 100 questions whose palette shows every answer state, a passage and a one-liner question, the submit
// and pause dialogs and the phone's palette drawer, a submission on its way; and the demo service's own
// test.
#include "shots.h"

#include "core/session.h"
#include "exams/desktop/start_exam_screen.h"
#include "exams/mobile/questions_page.h"
#include "exams/start_test_proveder.h"
#include "widgets/dialog.h"
#include "widgets/side_sheet.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace shots;

// The number of questions startReply builds, and so of palette entries.
constexpr int questionCount = 100;

// The question's picture template takes the media base, a width and a height; the first two copies
// are 180 by 120 and the third 300 by 200, and they fill the long text's own %1, %2 and %3 after
// the table.
QString longQuestion(const QString& media)
{
    const QString picture =
        QStringLiteral("<img src=\"%1/exams/right-triangle.png\" width=\"%2\" height=\"%3\">");
    return QStringLiteral(
               "<p>A shop keeps a record of the units of four products it sold in each quarter of the year. "
               "Study the table and the figures below, then answer the question.</p>"
               "<table border=\"1\" cellpadding=\"6\" cellspacing=\"0\">"
               "<tr><th>Product</th><th>Q1</th><th>Q2</th><th>Q3</th><th>Q4</th></tr>"
               "<tr><td>Pens</td><td>120</td><td>150</td><td>135</td><td>90</td></tr>"
               "<tr><td>Notebooks</td><td>80</td><td>95</td><td>110</td><td>130</td></tr>"
               "<tr><td>Files</td><td>45</td><td>60</td><td>55</td><td>70</td></tr>"
               "<tr><td>Markers</td><td>30</td><td>25</td><td>40</td><td>35</td></tr></table>"
               "<p>%1 %2</p><p>%3</p>"
               "<p>If the shop's total sales of the year grow by <b>12.5%</b> next year, spread over the "
               "four "
               "products in the same ratio, how many <i>notebooks</i> will it sell next year?</p>")
        .arg(picture.arg(media).arg(180).arg(120), picture.arg(media).arg(180).arg(120),
             picture.arg(media).arg(300).arg(200));
}

// Builds the start-test reply as compact JSON: 100 questions with ids 7000 to 7099, each an mcq
// asking n times 4 with the options 4i+1, 4(i+1), 4i+3 and 4i+6 as a JSON array inside a string,
// so the second option is right; for i = 4, question 5 offers 17, 20, 19 and 22.
QByteArray startReply(const QString& media)
{
    QJsonArray questions, answers;
    for (int i = 0; i < questionCount; ++i) {
        QJsonObject question{{QStringLiteral("id"), 7000 + i},
                             {QStringLiteral("question_type"), QStringLiteral("mcq")},
                             {QStringLiteral("question"),
                              QStringLiteral("<p>Question <b>%1</b>: what is %1 &times; 4?</p>").arg(i + 1)},
                             {QStringLiteral("options"), QStringLiteral("[\"%1\",\"%2\",\"%3\",\"%4\"]")
                                                             .arg(4 * i + 1)
                                                             .arg(4 * (i + 1))
                                                             .arg(4 * i + 3)
                                                             .arg(4 * i + 6)}};
        // The first three questions are replaced: 0 by the long question whose third option is a
        // long sentence, 1 by a paragraph question with its passage, 2 by a one-liner with no
        // options.
        if (i == 0) {
            question.insert(QStringLiteral("question"), longQuestion(media));
            question.insert(QStringLiteral("options"),
                            QStringLiteral("[\"430\",\"465\",\"Four hundred and sixty-five, the same as the "
                                           "year before, since the ratio does not change\",\"520\"]"));
        } else if (i == 1) {
            question.insert(QStringLiteral("question_type"), QStringLiteral("paragraph"));
            question.insert(QStringLiteral("question"),
                            QStringLiteral("<p>What is <b>Ravi's</b> share of the first year's profit?</p>"));
            question.insert(
                QStringLiteral("paragraph"),
                QStringLiteral("<p><b>Read the passage.</b></p><p>Asha invests <b>Rs. 40,000</b> and "
                               "Ravi invests <b>Rs. 60,000</b>; the year's profit is "
                               "<b>Rs. 25,000</b>, shared in the ratio of the investments.</p>"));
        } else if (i == 2) {
            question.insert(QStringLiteral("question_type"), QStringLiteral("one_liner"));
            question.insert(QStringLiteral("options"), QStringLiteral("[]"));
        }
        questions.append(question);
        // Every answer state appears on the palette.
        const bool answered = i % 3 == 1 || i % 7 == 0;
        const bool marked = i % 5 == 3;
        // answer_id is 1 + i % 4 for answered questions and "0" otherwise, except the one-liner at
        // i = 2, which carries the text "465 notebooks" and also counts as attempted.
        answers.append(QJsonObject{{QStringLiteral("id"), i},
                                   {QStringLiteral("time_taken"), 0},
                                   {QStringLiteral("question_id"), 7000 + i},
                                   {QStringLiteral("answer_id"), i == 2     ? QStringLiteral("465 notebooks")
                                                                 : answered ? QString::number(1 + i % 4)
                                                                            : QStringLiteral("0")},
                                   {QStringLiteral("attempted"), answered || i == 2 ? 1 : 0},
                                   {QStringLiteral("bookmarked"), marked ? 1 : 0}});
    }
    // time_left is 3 * 3600 - 545 = 10255 seconds, which is 2:50:55 left.
    const QJsonObject reply{
        {QStringLiteral("success"), true},
        {QStringLiteral("message"), QStringLiteral("Test started")},
        {QStringLiteral("test"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 9001},
                                {QStringLiteral("mock_title"), QStringLiteral("Full Mock Test 100")}}}},
        {QStringLiteral("result"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 99}, {QStringLiteral("time_left"), 3 * 3600 - 545}}}},
        {QStringLiteral("questions"), questions},
        {QStringLiteral("answers"), answers}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Blocks until the test has loaded, and returns the navigator's top page, which callers cast to
// the phone or desktop exam page.
Page* start(ShotApp& app, int testId)
{
    app.showNavigator();
    QCoro::waitFor(app.registry.get<StartTestProveder>().loadStartTestData(testId));
    wait(1200); // the pictures arrive and the views fit them
    return app.navigator.top();
}

void jump(ShotApp& app, int index)
{
    // Moves to a question by index in the provider; the 400 ms pause lets the page follow before a
    // shot.
    app.registry.get<StartTestProveder>().setCurrentIndex(index);
    wait(400);
}

// A submission on its way, held by a slow refusal: the dialog with its ring, then the page under it
// with its rings and greyed answer controls; the refusal then brings the page back.
void shootSubmitting(const Shots& shots, ShotApp& app, Page* page, const QString& suffix)
{
    // /api/end-test refuses after 3000 ms and /api/test-result also answers success false.
    HttpResponse slow =
        HttpResponse::json(QByteArrayLiteral(R"({"success": false, "message": "Try again."})"));
    slow.delayMs = 3000;
    app.service.setResponse(QStringLiteral("/api/end-test"), slow);
    app.service.setResponse(QStringLiteral("/api/test-result"),
                            HttpResponse::json(QByteArrayLiteral(R"({"success": false})")));
    auto* phone = qobject_cast<QuestionsPage*>(page);
    auto* desktop = qobject_cast<StartExamScreen*>(page);
    if (phone)
        phone->openDrawer();
    wait(400);
    // The submit button has a different object name on each screen set; on the phone it sits in
    // the palette drawer opened above.
    const QString opener = phone ? QStringLiteral("submitTestButton") : QStringLiteral("submitButton");
    if (auto* submit = page->findChild<QAbstractButton*>(opener))
        submit->click();
    wait(300);
    // With no submit dialog of either page type, no submission shots are taken.
    Dialog* dialog = phone ? phone->submitDialog() : desktop ? desktop->submitDialog() : nullptr;
    if (!dialog)
        return;
    // Clicking button 1 and saving 300 ms later catches the dialog while the 3000 ms reply is
    // still pending; button 0 then leaves the page under it for the next shot.
    dialog->button(1)->click();
    wait(300);
    shots.save(app.navigator, QStringLiteral("exam-submitting-dialog") + suffix);
    dialog->button(0)->click();
    if (phone)
        phone->drawer()->dismiss();
    wait(400);
    shots.save(app.navigator, QStringLiteral("exam-submitting") + suffix);
    // Waits out the delayed refusal, so it has arrived before the caller moves on.
    wait(3000);
}

void shootLook(const Shots& shots, const Look& look)
{
    auto app = shots.app(look);
    // chopped(4) drops the last four characters of the base URL, so a base ending in "/api" gives
    // the origin, used for the media links and to rebuild the demo's base later.
    const QString origin = session().apiBaseUrl.chopped(4);
    // The 100-question test comes from the shot's own loopback service; its pictures from the demo's.
    session().apiBaseUrl = app->service.apiBaseUrl();
    app->service.setResponse(QStringLiteral("/api/start-test"),
                             HttpResponse::json(startReply(origin + QStringLiteral("/media"))));
    // The test id 9001 matches the test in the fake reply.
    Page* page = start(*app, 9001);
    const QString suffix = QLatin1Char('-') + look.name;
    shots.save(app->navigator, QStringLiteral("exam-long-question") + suffix);
    jump(*app, 1);
    shots.save(app->navigator, QStringLiteral("exam-paragraph") + suffix);
    jump(*app, 2);
    shots.save(app->navigator, QStringLiteral("exam-one-liner") + suffix);

    // Phone looks shoot the drawer, the submit dialog and the pause dialog opened from the "clock"
    // button; desktop looks shoot only the submit dialog.
    if (auto* phone = qobject_cast<QuestionsPage*>(page)) {
        phone->openDrawer();
        wait(500);
        shots.save(app->navigator, QStringLiteral("exam-drawer") + suffix);
        if (auto* submit = phone->findChild<QAbstractButton*>(QStringLiteral("submitTestButton")))
            submit->click();
        wait(400);
        shots.save(app->navigator, QStringLiteral("exam-submit-dialog") + suffix);
        // The submit dialog is dismissed before the drawer that opened it.
        phone->submitDialog()->dismiss();
        phone->drawer()->dismiss();
        wait(400);
        if (auto* clock = phone->findChild<QAbstractButton*>(QStringLiteral("clock")))
            clock->click();
        wait(400);
        shots.save(app->navigator, QStringLiteral("exam-pause-dialog") + suffix);
        phone->pauseDialog()->dismiss();
    } else if (auto* desktop = qobject_cast<StartExamScreen*>(page)) {
        if (auto* submit = desktop->findChild<QAbstractButton*>(QStringLiteral("submitButton")))
            submit->click();
        wait(400);
        shots.save(app->navigator, QStringLiteral("exam-submit-dialog") + suffix);
        desktop->submitDialog()->dismiss();
    }
    wait(300);
    jump(*app, 1); // a question with option tiles
    // The submission shots run on the fake service, which still answers end-test and test-result
    // with the slow refusals.
    shootSubmitting(shots, *app, page, suffix);

    // The demo service's own test, on its question with a picture.
    session().apiBaseUrl = origin + QStringLiteral("/api");
    // Test 101 comes from the demo service; its question at index 2 holds a picture, and the extra
    // 800 ms lets it arrive.
    start(*app, 101);
    jump(*app, 2);
    wait(800);
    shots.save(app->navigator, QStringLiteral("exam-demo-picture") + suffix);
}

void shootExams(const Shots& shots)
{
    // Each look gets a fresh client through shootLook.
    for (const Look& look : looks())
        shootLook(shots, look);
}

// Registers these shots under the name "exam-session".
const Shooter shooter{"exam-session", shootExams};

} // namespace
