/*
 * Serves two daily drills, speed math and vocabulary, as six POST routes. Each drill has a
 * question route, a score check and an answer save. The two question banks are read once when the
 * routes are added, and each question lambda keeps its own copy. One DrillScores object is shared
 * through a shared_ptr by all four score lambdas, so an answer saved on one route shows up in the
 * next score check for the same drill and student. The drill name string, "speed-math" or
 * "vocabulary", keeps the two drills' counts apart in that store.
 */
#include "demo_routes.h"

#include "demo_service.h"
#include "drill_scores.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <memory>
#include <optional>

namespace {

// Every drill reply, success or refusal, is sent as compact JSON through HttpResponse::json.
HttpResponse reply(const QJsonObject& object)
{
    return HttpResponse::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Refusals here use "status": "error", matching the "status": "success" of the normal replies.
HttpResponse refusal(const QString& message)
{
    return reply({{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}});
}

// A missing or unreadable file gives an empty array, and so does a body that is not a JSON array.
// An empty bank then makes the matching question route answer notFound.
QJsonArray readList(const QDir& dataDir, const QString& name)
{
    QFile file(dataDir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Spaces around the value are trimmed first, so " 42 " reads as 42. An empty, missing or
// non-numeric field leaves ok false and gives nullopt.
std::optional<int> studentOf(const HttpRequest& request)
{
    bool ok = false;
    const int id = request.field(QStringLiteral("student_id")).trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// The reply of a score check: an empty list before the student's first answer of the day.
HttpResponse scoreOf(const DrillScores& scores, const QString& drill, const HttpRequest& request)
{
    // Every score route refuses a request without a student id before it looks at the store.
    const std::optional<int> student = studentOf(request);
    if (!student)
        return refusal(QStringLiteral("student_id is required"));
    QJsonArray list;
    // DrillScores::today only finds counts keyed by the current date, so yesterday's answers give
    // an empty "score" array.
    if (const std::optional<DrillScores::Score> score = scores.today(drill, *student))
        list.append(QJsonObject{{QStringLiteral("student_id"), *student},
                                {QStringLiteral("attempted_questions"), score->attempted},
                                {QStringLiteral("correct_answers"), score->correct},
                                {QStringLiteral("test_date"), QDate::currentDate().toString(Qt::ISODate)}});
    return reply({{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("score"), list}});
}

// Records one answer and returns the day's running totals. For example, a third answer with
// is_correct=1, after one right and one wrong, replies with attempted_questions 3 and
// correct_answers 2.
HttpResponse saveAnswer(DrillScores& scores, const QString& drill, const HttpRequest& request)
{
    const std::optional<int> student = studentOf(request);
    if (!student)
        return refusal(QStringLiteral("student_id is required"));
    const QString isCorrect = request.field(QStringLiteral("is_correct"));
    // Only the exact strings "0" and "1" are taken; "true", " 1" or an empty field is refused and
    // nothing is recorded.
    if (isCorrect != QLatin1String("0") && isCorrect != QLatin1String("1"))
        return refusal(QStringLiteral("is_correct must be 0 or 1"));
    const DrillScores::Score score = scores.record(drill, *student, isCorrect == QLatin1String("1"));
    return reply({{QStringLiteral("status"), QStringLiteral("success")},
                  {QStringLiteral("message"), QStringLiteral("Score saved successfully")},
                  {QStringLiteral("attempted_questions"), score.attempted},
                  {QStringLiteral("correct_answers"), score.correct}});
}

// Any request body is ignored; the reply is one question picked at random from the bank.
HttpResponse speedMathQuestion(const QJsonArray& bank)
{
    if (bank.isEmpty())
        return DemoService::notFound();
    // toObject returns a copy, so adding "success" does not change the stored bank.
    QJsonObject question = bank.at(QRandomGenerator::global()->bounded(bank.size())).toObject();
    question.insert(QStringLiteral("success"), true);
    return reply(question);
}

// One word as the question and three other words of the bank as the further choices.
HttpResponse vocabularyQuestion(const QJsonArray& bank)
{
    // The loop below needs four distinct indices, so a bank of fewer than four entries could never
    // fill it. Such a bank gets notFound instead.
    if (bank.size() < 4)
        return DemoService::notFound();
    QList<int> picked;
    // The loop redraws until it has four different indices, so the question word never appears
    // again among the options.
    while (picked.size() < 4) {
        const int index = QRandomGenerator::global()->bounded(bank.size());
        if (!picked.contains(index))
            picked << index;
    }
    QJsonArray options;
    // Starts at 1 because picked.first() is the question word. Each option carries only its "word"
    // field.
    for (int i = 1; i < picked.size(); ++i)
        options.append(QJsonObject{
            {QStringLiteral("word"), bank.at(picked.at(i)).toObject().value(QStringLiteral("word"))}});
    return reply({{QStringLiteral("random_record"), QJsonArray{bank.at(picked.first())}},
                  {QStringLiteral("options"), options}});
}

} // namespace

// Registers the drill routes on the service. The score store and both banks are created here and
// live on in the lambda captures for as long as the routes do.
void addDrillRoutes(DemoService& service, const QDir& dataDir)
{
    // shared_ptr lets the four score lambdas share one store, and the store stays alive while any
    // of them exists.
    auto scores = std::make_shared<DrillScores>();
    const QJsonArray speedMath = readList(dataDir, QStringLiteral("drills/speed_math.json"));
    const QJsonArray words = readList(dataDir, QStringLiteral("drills/vocabulary.json"));
    const QString speed = QStringLiteral("speed-math");
    const QString vocabulary = QStringLiteral("vocabulary");

    service.addRoute("POST", QStringLiteral("/api/speedmath-score"),
                     [scores, speed](const HttpRequest& r) { return scoreOf(*scores, speed, r); });
    service.addRoute("POST", QStringLiteral("/api/speed-math"),
                     [speedMath](const HttpRequest&) { return speedMathQuestion(speedMath); });
    service.addRoute("POST", QStringLiteral("/api/save-speedmath-score"),
                     [scores, speed](const HttpRequest& r) { return saveAnswer(*scores, speed, r); });
    service.addRoute("POST", QStringLiteral("/api/vocabulary-score"),
                     [scores, vocabulary](const HttpRequest& r) { return scoreOf(*scores, vocabulary, r); });
    service.addRoute("POST", QStringLiteral("/api/vocabulary-questions"),
                     [words](const HttpRequest&) { return vocabularyQuestion(words); });
    service.addRoute(
        "POST", QStringLiteral("/api/save-vocabulary-score"),
        [scores, vocabulary](const HttpRequest& r) { return saveAnswer(*scores, vocabulary, r); });
}
