#pragma once

#include "support/fake_service.h"

#include "widgets/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTest>

// The long texts a student's phone must show without growing wider than the screen: a 51-character
// name, a long e-mail address, test, series, course and article titles, a 103-character lecture title
// with markup in it, a 61-character word (a lecture title, and in the exam's title, a question and an
// option), a long subject name, a blankless speed-math equation and long vocabulary words. serve()
// answers the service's lists, the exam and the drills with records that carry them.
namespace longtexts {

inline const QString name = QStringLiteral("Venkatalakshmi Subramaniam Ananthapadmanabhan Ayyar");
inline const QString email = QStringLiteral("venkatalakshmi.ananthapadmanabhan.ayyar@examplemail.co.in");
inline const QString test =
    QStringLiteral("Quantitative Aptitude Full Length Mock Test 12 (Banking Prelims)");
inline const QString series = QStringLiteral("Quantitative Aptitude and Data Interpretation Area Tests 2027");
inline const QString course = QStringLiteral("Banking Complete Pack with Live Classes, Mocks and Interviews");
inline const QString article =
    QStringLiteral("How to plan the last thirty days before the banking prelims exam");
inline const QString lecture = QStringLiteral("<b>x</b> Percentages, ratios and proportions from first "
                                              "principles: a complete walk-through for prelims");
inline const QString word = QStringLiteral("PercentagesRatiosAndProportionsFromFirstPrinciplesForTheExams");
inline const QString subject = QStringLiteral(
    "Quantitative Aptitude, Data Interpretation and Data Sufficiency for Bank and Insurance Examinations");
// The title the start gives the attempt and the exam's first question (its first option is the word).
inline const QString examTitle = test + QStringLiteral(" ") + word;
inline const QString question =
    QStringLiteral("Which of the titles is spelt right: ") + word + QStringLiteral("?");
inline const QString equation =
    QStringLiteral("(17\u00d723+19\u00d729+31\u00d737+41\u00d743+47\u00d753+59\u00d761)\u00f7(1+2+3)=");
// The vocabulary drill's word, the answer among the options, and its meaning.
inline const QString vocabularyWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
inline const QString meaning =
    QStringLiteral("A lung disease caused by breathing in very fine ash and sand dust");

// A lecture of the one-word title, as the home record, the live and the recorded lists carry it.
inline QJsonObject wordLecture(int id)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), word},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/live")},
            {QStringLiteral("videos"), QStringLiteral("http://127.0.0.1:9/word.mp4")},
            {QStringLiteral("start_time"), QStringLiteral("18:30:00")},
            {QStringLiteral("created_at"), QStringLiteral("2026-05-10T09:30:00Z")}};
}

inline QJsonObject courseRecord(int id)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("course_name"), course},
            {QStringLiteral("subtitle"),
             QStringLiteral("<p><b>120+</b> mock tests with live doubt sessions</p>")},
            {QStringLiteral("image"), QStringLiteral("courses/course1.png")},
            {QStringLiteral("exam_category_id"), 1},
            {QStringLiteral("full_price"), QStringLiteral("4999")}};
}

inline void answer(FakeService& service, const char* path, const QJsonDocument& body)
{
    service.setResponse(QString::fromLatin1(path), HttpResponse::json(body.toJson(QJsonDocument::Compact)));
}

// A started attempt of the test of the long title with two questions, its submission and its result;
// the first question and its first option carry the long word.
inline void serveExam(FakeService& service)
{
    QJsonArray questions, answers;
    const QJsonArray firstOptions{word, QStringLiteral("Neither of them")};
    for (int i = 0; i < 2; ++i) {
        const QJsonArray options = i == 0 ? firstOptions
                                          : QJsonArray{QStringLiteral("0.5"), QStringLiteral("0.55"),
                                                       QStringLiteral("0.505"), QStringLiteral("0.055")};
        questions.append(
            QJsonObject{{QStringLiteral("id"), 900 + i},
                        {QStringLiteral("question_type"), QStringLiteral("mcq")},
                        {QStringLiteral("question"),
                         i == 0 ? QStringLiteral("<p>") + question.toHtmlEscaped() + QStringLiteral("</p>")
                                : QStringLiteral("<p>Which of the numbers is the largest?</p>")},
                        {QStringLiteral("options"),
                         QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact))}});
        answers.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                   {QStringLiteral("time_taken"), 0},
                                   {QStringLiteral("question_id"), 900 + i},
                                   {QStringLiteral("answer_id"), QStringLiteral("0")},
                                   {QStringLiteral("attempted"), 0},
                                   {QStringLiteral("bookmarked"), 0}});
    }
    answer(service, "/api/start-test",
           QJsonDocument(QJsonObject{
               {QStringLiteral("success"), true},
               {QStringLiteral("message"), QStringLiteral("Test started")},
               {QStringLiteral("test"),
                QJsonArray{QJsonObject{{QStringLiteral("id"), 301},
                                       {QStringLiteral("mock_title"), examTitle},
                                       {QStringLiteral("mock_duration"), QStringLiteral("60")},
                                       {QStringLiteral("total_marks"), 40}}}},
               {QStringLiteral("result"),
                QJsonArray{QJsonObject{{QStringLiteral("id"), 555}, {QStringLiteral("time_left"), 3600}}}},
               {QStringLiteral("questions"), questions},
               {QStringLiteral("answers"), answers}}));
    answer(service, "/api/end-test",
           QJsonDocument(QJsonObject{{QStringLiteral("success"), true},
                                     {QStringLiteral("message"), QStringLiteral("Test submitted")}}));
    answer(service, "/api/test-result",
           QJsonDocument(QJsonObject{
               {QStringLiteral("success"), true},
               {QStringLiteral("result"), QJsonArray{QJsonObject{{QStringLiteral("id"), 555},
                                                                 {QStringLiteral("mock_test_id"), 301},
                                                                 {QStringLiteral("time_left"), 3540},
                                                                 {QStringLiteral("marks"), 12},
                                                                 {QStringLiteral("right_answered"), 1},
                                                                 {QStringLiteral("wrong_answered"), 0},
                                                                 {QStringLiteral("not_attempted"), 1}}}}}));
}

// A fresh run of each drill: the speed-math question is the long equation, the vocabulary question the
// meaning of the long word, its options long words.
inline void serveDrills(FakeService& service)
{
    const QJsonDocument fresh(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                          {QStringLiteral("score"), QJsonArray{}}});
    answer(service, "/api/speedmath-score", fresh);
    answer(service, "/api/vocabulary-score", fresh);
    answer(service, "/api/speed-math",
           QJsonDocument(QJsonObject{
               {QStringLiteral("success"), true},
               {QStringLiteral("Equation_type"), QStringLiteral("addition")},
               {QStringLiteral("Equation"), equation},
               {QStringLiteral("Answer"), QStringLiteral("1657")},
               {QStringLiteral("options"), QJsonArray{QStringLiteral("1657"), QStringLiteral("1567"),
                                                      QStringLiteral("1675"), QStringLiteral("1756")}}}));
    QJsonArray others;
    for (const char* other : {"Floccinaucinihilipilification", "Antidisestablishmentarianism",
                              "Hippopotomonstrosesquippedaliophobia"})
        others.append(QJsonObject{{QStringLiteral("word"), QString::fromLatin1(other)}});
    answer(service, "/api/vocabulary-questions",
           QJsonDocument(QJsonObject{{QStringLiteral("random_record"),
                                      QJsonArray{QJsonObject{{QStringLiteral("id"), 3},
                                                             {QStringLiteral("word"), vocabularyWord},
                                                             {QStringLiteral("meaning"), meaning}}}},
                                     {QStringLiteral("options"), others}}));
}

// The test list, the series, the catalogue, the orders, the blog and the lectures, each with one record
// of a long title (the recorded ones with two, the titles with markup and of one word), the subject of
// a long name; the lectures have video addresses nothing answers. The test of the list can be taken
// (serveExam), and each drill run (serveDrills).
inline void serve(FakeService& service)
{
    const QJsonObject mock{{QStringLiteral("id"), 301},
                           {QStringLiteral("mock_title"), test},
                           {QStringLiteral("mock_duration"), QStringLiteral("60")},
                           {QStringLiteral("total_questions"), 40},
                           {QStringLiteral("correct_marks"), 1},
                           {QStringLiteral("wrong_marks"), 0}};
    answer(service, "/api/mock-test-list",
           QJsonDocument(QJsonObject{{QStringLiteral("mocks"), QJsonArray{mock}},
                                     {QStringLiteral("attempted_tests"), QJsonArray{}},
                                     {QStringLiteral("results"), QJsonArray{0}},
                                     {QStringLiteral("pause"), QJsonArray{0}},
                                     {QStringLiteral("series"), QJsonArray{}}}));
    answer(service, "/api/mock-test-series",
           QJsonDocument(
               QJsonArray{QJsonObject{{QStringLiteral("id"), 11},
                                      {QStringLiteral("title"), series},
                                      {QStringLiteral("total_tests"), 4},
                                      {QStringLiteral("release_date"), QStringLiteral("2026-01-15")}}}));
    answer(service, "/api/get-courses", QJsonDocument(QJsonArray{courseRecord(1)}));
    answer(service, "/api/my-orders",
           QJsonDocument(QJsonArray{
               QJsonObject{{QStringLiteral("id"), 1001},
                           {QStringLiteral("total_price"), 4999},
                           {QStringLiteral("subtotal"), 4236},
                           {QStringLiteral("tax_price"), 763},
                           {QStringLiteral("created_at"), QStringLiteral("2026-05-10T09:30:00.000000Z")},
                           {QStringLiteral("course"), courseRecord(1)}}}));
    answer(service, "/api/blogs/",
           QJsonDocument(QJsonArray{QJsonObject{
               {QStringLiteral("id"), 1},
               {QStringLiteral("blog_title"), article},
               {QStringLiteral("blog_image"), QStringLiteral("blog/blog1.png")},
               {QStringLiteral("blog_discription"), QStringLiteral("Plan the weeks, then the days.")},
               {QStringLiteral("created_at"), QStringLiteral("2026-05-10T09:30:00.000000Z")}}}));
    answer(service, "/api/live_lectures",
           QJsonDocument(QJsonObject{{QStringLiteral("access"), 1},
                                     {QStringLiteral("data"), QJsonArray{wordLecture(6)}}}));
    answer(service, "/api/get-subjects",
           QJsonDocument(QJsonArray{
               QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("section_name"), subject}}}));
    answer(service, "/api/recorded_lectures",
           QJsonDocument(QJsonObject{
               {QStringLiteral("access"), 1},
               {QStringLiteral("data"),
                QJsonArray{
                    QJsonObject{{QStringLiteral("id"), 5},
                                {QStringLiteral("title"), lecture},
                                {QStringLiteral("videos"), QStringLiteral("http://127.0.0.1:9/lecture.mp4")},
                                {QStringLiteral("start_time"), QStringLiteral("15:00:00")},
                                {QStringLiteral("created_at"), QStringLiteral("2026-05-10T09:30:00Z")}},
                    wordLecture(7)}}}));
    serveExam(service);
    serveDrills(service);
}

// Taps the first shown widget of that name on the navigator's top page, near its top, once it is there
// (a list fills when its reply arrives); false when none comes within 5 s.
inline bool tapShown(Navigator& navigator, const QString& objectName)
{
    const auto shown = [&navigator, &objectName]() -> QWidget* {
        for (QWidget* widget : navigator.top()->findChildren<QWidget*>(objectName))
            if (widget->isVisible())
                return widget;
        return nullptr;
    };
    if (!QTest::qWaitFor([&shown] { return shown() != nullptr; }, 5000))
        return false;
    QWidget* widget = shown();
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      QPoint(widget->width() / 2, qMin(20, widget->height() / 2)));
    return true;
}

} // namespace longtexts
