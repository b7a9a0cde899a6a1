/*
 * Declares the test-result record. Its seventeen members are all optional, so a record may carry
 * any subset of the attempt's figures, from its ids and time left to its answer counts, marks and
 * timestamps.
 */
#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

// The record of "/test-result": one finished attempt of a mock test. It lives in namespace score because
// the exam session has an unrelated start-test record of the same name.
namespace score {

struct Result {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<int> mockTestId;
    std::optional<int> studentId;
    std::optional<int> timeLeft; // seconds that were left when the attempt ended
    std::optional<int> activeQuestion;
    std::optional<int> attempted;
    std::optional<int> notAttempted;
    std::optional<int> rightAnswered;
    std::optional<int> wrongAnswered;
    std::optional<int> bookmarked;
    std::optional<int> marks;
    std::optional<int> percentage;
    std::optional<int> isEnd;
    std::optional<int> isResume;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // The key-to-member table: one json::field per member, in declaration order, pairing each
    // snake_case key of the reply with the member it stands for.
    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Result::id),
                          json::field("is_deleted", &Result::isDeleted),
                          json::field("mock_test_id", &Result::mockTestId),
                          json::field("student_id", &Result::studentId),
                          json::field("time_left", &Result::timeLeft),
                          json::field("active_question", &Result::activeQuestion),
                          json::field("attempted", &Result::attempted),
                          json::field("not_attempted", &Result::notAttempted),
                          json::field("right_answered", &Result::rightAnswered),
                          json::field("wrong_answered", &Result::wrongAnswered),
                          json::field("bookmarked", &Result::bookmarked),
                          json::field("marks", &Result::marks),
                          json::field("percentage", &Result::percentage),
                          json::field("is_end", &Result::isEnd),
                          json::field("is_resume", &Result::isResume),
                          json::field("created_at", &Result::createdAt),
                          json::field("updated_at", &Result::updatedAt)};
    }
    // Reads one record from an object; the loaders read whole arrays through json::listFromJson
    // instead.
    static Result fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

} // namespace score
