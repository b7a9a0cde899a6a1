#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>

// The records of the "/start-test" reply that the exam session keeps while a test is taken. They live
// in namespace exam because the score page has its own, unrelated Result record.
namespace exam {

// The test being taken; element 0 of "test" gives the id sent with every exam request and the title.
struct Test {
    std::optional<int> id;
    std::optional<QString> mockTitle;
    std::optional<QString> mockDuration; // minutes, as text
    std::optional<QString> passPer;
    std::optional<QString> negativeMarks;
    std::optional<int> totalMarks; // the most the test can score; the score page's maximum

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Test::id),
                          json::field("mock_title", &Test::mockTitle),
                          json::field("mock_duration", &Test::mockDuration),
                          json::field("pass_per", &Test::passPer),
                          json::field("negative_marks", &Test::negativeMarks),
                          json::field("total_marks", &Test::totalMarks)};
    }
    static Test fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The student's attempt on the service: its id goes with every later request as "result_id".
struct Result {
    std::optional<int> id;
    std::optional<int> timeLeft; // seconds left in the attempt

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Result::id), json::field("time_left", &Result::timeLeft)};
    }
    static Result fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One question, in the order the questions are numbered.
struct QuestionList {
    std::optional<int> id;
    std::optional<QString> questionType; // "one_liner", "paragraph", or an option question
    std::optional<QString> difficultyLevel;
    std::optional<QString> question;  // HTML
    std::optional<QString> paragraph; // HTML, shown below a "paragraph" question
    std::optional<QString> options;   // the text of a JSON array of option texts, kept as sent
    std::optional<int> marks;
    std::optional<int> negativeMarks;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &QuestionList::id),
                          json::field("question_type", &QuestionList::questionType),
                          json::field("difficulty_level", &QuestionList::difficultyLevel),
                          json::field("question", &QuestionList::question),
                          json::field("paragraph", &QuestionList::paragraph),
                          json::field("options", &QuestionList::options),
                          json::field("marks", &QuestionList::marks),
                          json::field("negative_marks", &QuestionList::negativeMarks)};
    }
    static QuestionList fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The saved answer of the question at the same position.
struct AnswerListModel {
    std::optional<int> id;
    std::optional<int> timeTaken; // seconds
    std::optional<int> questionId;
    std::optional<QString> answerId; // the option's number from 1, or a one-liner's typed text
    std::optional<int> attempted;
    std::optional<int> bookmarked; // 1 when marked for review

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &AnswerListModel::id),
                          json::field("time_taken", &AnswerListModel::timeTaken),
                          json::field("question_id", &AnswerListModel::questionId),
                          json::field("answer_id", &AnswerListModel::answerId),
                          json::field("attempted", &AnswerListModel::attempted),
                          json::field("bookmarked", &AnswerListModel::bookmarked)};
    }
    static AnswerListModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The service writes "no answer" in several ways: absent, "0", "", "null" and "Null".
bool isNoAnswer(const std::optional<QString>& answerId);
// The answer as the exam pages send it again: "" when there is none.
QString recordedAnswer(const AnswerListModel& answer);
// The chosen option's number (1 for the first); 0 when none is chosen or the answer is not a number.
int chosenOption(const AnswerListModel& answer);
// The option texts of a question; nothing when "options" is not the text of a JSON array of texts.
std::optional<QStringList> optionTexts(const QuestionList& question);

} // namespace exam
