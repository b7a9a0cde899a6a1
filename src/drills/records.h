#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The records of the daily drills: one question per reply of "/speed-math" and "/vocabulary-questions",
// and the student's drill progress of "/speedmath-score" and "/vocabulary-score". They live in namespace
// drills because the exam records declare an Options of their own.
namespace drills {

// One speed-math question: the equation, its answer and the options in the order they are shown.
struct SpeedMathTestModel {
    std::optional<bool> success;
    std::optional<QString> equationType;
    std::optional<QString> equation;
    std::optional<QString> answer; // the right option text
    std::optional<QList<QString>> options;

    static constexpr auto fields()
    {
        return std::tuple{json::field("success", &SpeedMathTestModel::success),
                          json::field("Equation_type", &SpeedMathTestModel::equationType),
                          json::field("Equation", &SpeedMathTestModel::equation),
                          json::field("Answer", &SpeedMathTestModel::answer),
                          json::field("options", &SpeedMathTestModel::options)};
    }
    QUORVIA_JSON_RECORD(SpeedMathTestModel)
};

// A word with its meaning; the first of the reply's list is the question.
struct RandomRecord {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> word;
    std::optional<QString> meaning;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &RandomRecord::id),
                          json::field("is_deleted", &RandomRecord::isDeleted),
                          json::field("word", &RandomRecord::word),
                          json::field("meaning", &RandomRecord::meaning),
                          json::field("created_at", &RandomRecord::createdAt),
                          json::field("updated_at", &RandomRecord::updatedAt)};
    }
    QUORVIA_JSON_RECORD(RandomRecord)
};

// One further (wrong) choice of a vocabulary question.
struct Options {
    std::optional<QString> word;

    static constexpr auto fields() { return std::tuple{json::field("word", &Options::word)}; }
    QUORVIA_JSON_RECORD(Options)
};

// One vocabulary question: the meaning and word of the first record, and the other choices.
struct VocabularyTestModel {
    std::optional<QList<RandomRecord>> randomRecord;
    std::optional<QList<Options>> options;

    static constexpr auto fields()
    {
        return std::tuple{json::field("random_record", &VocabularyTestModel::randomRecord),
                          json::field("options", &VocabularyTestModel::options)};
    }
    QUORVIA_JSON_RECORD(VocabularyTestModel)
};

// What the service counts of the student's drill so far.
struct DrillScore {
    std::optional<int> attemptedQuestions;
    std::optional<int> correctAnswers;

    static constexpr auto fields()
    {
        return std::tuple{json::field("attempted_questions", &DrillScore::attemptedQuestions),
                          json::field("correct_answers", &DrillScore::correctAnswers)};
    }
    QUORVIA_JSON_RECORD(DrillScore)
};

// The reply of a score check: "status" is "success" when "score" can be read; only its first element
// counts.
struct DrillScoreReply {
    std::optional<QString> status;
    std::optional<QList<DrillScore>> score;

    static constexpr auto fields()
    {
        return std::tuple{json::field("status", &DrillScoreReply::status),
                          json::field("score", &DrillScoreReply::score)};
    }
    QUORVIA_JSON_RECORD(DrillScoreReply)
};

} // namespace drills
