#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// The service's replies to an attempt's start, shared by the holder tests and the page tests of the exam.
namespace examreplies {

constexpr int testId = 101;
constexpr int resultId = 555;

// One answer record of a started attempt.
inline QJsonObject answer(const QJsonValue& answerId, int bookmarked = 0, int attempted = 0)
{
    return {{QStringLiteral("id"), 1},
            {QStringLiteral("time_taken"), 0},
            {QStringLiteral("question_id"), 0},
            {QStringLiteral("answer_id"), answerId},
            {QStringLiteral("attempted"), attempted},
            {QStringLiteral("bookmarked"), bookmarked}};
}

// A successful start of test testId as attempt resultId with those questions and answers.
inline QJsonObject startObject(const QJsonArray& questions, const QJsonArray& answers, int timeLeft = 90)
{
    return {{QStringLiteral("success"), true},
            {QStringLiteral("message"), QStringLiteral("Test started")},
            {QStringLiteral("test"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), testId},
                                    {QStringLiteral("mock_title"), QStringLiteral("Quant Mock 1")}}}},
            {QStringLiteral("result"), QJsonArray{QJsonObject{{QStringLiteral("id"), resultId},
                                                              {QStringLiteral("time_left"), timeLeft}}}},
            {QStringLiteral("questions"), questions},
            {QStringLiteral("answers"), answers}};
}

} // namespace examreplies
