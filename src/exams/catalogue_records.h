#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <tuple>

// The records of the mock-test catalogue: the series of "/mock-test-series" and the tests, attempts and
// series dates of "/mock-test-list". Every field is absent until its key brings a value.
namespace catalogue {

// One test series of a series type (1 area tests, 2 sectional tests).
struct TestSeriesModel {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<int> examCategoryId;
    std::optional<int> examMasterId;
    std::optional<QString> title;
    std::optional<QString> image;
    std::optional<int> seriesType;
    std::optional<QString> status;
    std::optional<int> totalTests;
    std::optional<QString> releaseDate; // ISO 8601 date, or date and time
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &TestSeriesModel::id),
                          json::field("is_deleted", &TestSeriesModel::isDeleted),
                          json::field("exam_category_id", &TestSeriesModel::examCategoryId),
                          json::field("exam_master_id", &TestSeriesModel::examMasterId),
                          json::field("title", &TestSeriesModel::title),
                          json::field("image", &TestSeriesModel::image),
                          json::field("series_type", &TestSeriesModel::seriesType),
                          json::field("status", &TestSeriesModel::status),
                          json::field("total_tests", &TestSeriesModel::totalTests),
                          json::field("release_date", &TestSeriesModel::releaseDate),
                          json::field("created_at", &TestSeriesModel::createdAt),
                          json::field("updated_at", &TestSeriesModel::updatedAt)};
    }
    static TestSeriesModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One test of a test list: the record of a test card and of the instruction page.
struct Mocks {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> mockTitle;
    std::optional<int> mockType;
    std::optional<int> seriesId;
    std::optional<QString> mockLevel;
    std::optional<QString> mockDuration; // minutes, as text
    std::optional<QString> passPer;
    std::optional<QString> negativeMarks;
    std::optional<int> correctMarks;
    std::optional<int> wrongMarks;
    std::optional<QString> questionIds; // a JSON array as text, or "NULL"
    std::optional<int> totalQuestions;
    std::optional<int> totalMarks;
    std::optional<int> isAccessible;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Mocks::id),
                          json::field("is_deleted", &Mocks::isDeleted),
                          json::field("mock_title", &Mocks::mockTitle),
                          json::field("mock_type", &Mocks::mockType),
                          json::field("series_id", &Mocks::seriesId),
                          json::field("mock_level", &Mocks::mockLevel),
                          json::field("mock_duration", &Mocks::mockDuration),
                          json::field("pass_per", &Mocks::passPer),
                          json::field("negative_marks", &Mocks::negativeMarks),
                          json::field("correct_marks", &Mocks::correctMarks),
                          json::field("wrong_marks", &Mocks::wrongMarks),
                          json::field("question_ids", &Mocks::questionIds),
                          json::field("total_questions", &Mocks::totalQuestions),
                          json::field("total_marks", &Mocks::totalMarks),
                          json::field("is_accessible", &Mocks::isAccessible),
                          json::field("status", &Mocks::status),
                          json::field("created_at", &Mocks::createdAt),
                          json::field("updated_at", &Mocks::updatedAt)};
    }
    static Mocks fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The test nested in an attempt; unlike Mocks it carries the test date and the series id as "series".
struct MockTest {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> mockTitle;
    std::optional<int> mockType;
    std::optional<QString> mockLevel;
    std::optional<QString> mockDuration;
    std::optional<QString> passPer;
    std::optional<QString> negativeMarks;
    std::optional<QString> questionIds;
    std::optional<int> totalQuestions;
    std::optional<int> totalMarks;
    std::optional<QString> testDate;
    std::optional<int> isAccessible;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<int> series;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &MockTest::id),
                          json::field("is_deleted", &MockTest::isDeleted),
                          json::field("mock_title", &MockTest::mockTitle),
                          json::field("mock_type", &MockTest::mockType),
                          json::field("mock_level", &MockTest::mockLevel),
                          json::field("mock_duration", &MockTest::mockDuration),
                          json::field("pass_per", &MockTest::passPer),
                          json::field("negative_marks", &MockTest::negativeMarks),
                          json::field("question_ids", &MockTest::questionIds),
                          json::field("total_questions", &MockTest::totalQuestions),
                          json::field("total_marks", &MockTest::totalMarks),
                          json::field("test_date", &MockTest::testDate),
                          json::field("is_accessible", &MockTest::isAccessible),
                          json::field("status", &MockTest::status),
                          json::field("created_at", &MockTest::createdAt),
                          json::field("updated_at", &MockTest::updatedAt),
                          json::field("series", &MockTest::series)};
    }
    static MockTest fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// A test the student has taken; "mock_test" is written only when a nested test is held.
struct AttemptedTests {
    std::optional<int> id;
    std::optional<MockTest> mockTest;
    std::optional<bool> isDeleted;
    std::optional<int> timeLeft;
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
    std::optional<int> student;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &AttemptedTests::id),
                          json::field("mock_test", &AttemptedTests::mockTest),
                          json::field("is_deleted", &AttemptedTests::isDeleted),
                          json::field("time_left", &AttemptedTests::timeLeft),
                          json::field("active_question", &AttemptedTests::activeQuestion),
                          json::field("attempted", &AttemptedTests::attempted),
                          json::field("not_attempted", &AttemptedTests::notAttempted),
                          json::field("right_answered", &AttemptedTests::rightAnswered),
                          json::field("wrong_answered", &AttemptedTests::wrongAnswered),
                          json::field("bookmarked", &AttemptedTests::bookmarked),
                          json::field("marks", &AttemptedTests::marks),
                          json::field("percentage", &AttemptedTests::percentage),
                          json::field("is_end", &AttemptedTests::isEnd),
                          json::field("is_resume", &AttemptedTests::isResume),
                          json::field("created_at", &AttemptedTests::createdAt),
                          json::field("updated_at", &AttemptedTests::updatedAt),
                          json::field("student", &AttemptedTests::student)};
    }
    static AttemptedTests fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The release date of the series a test list belongs to.
struct Series {
    std::optional<int> id;
    std::optional<QString> releaseDate;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Series::id), json::field("release_date", &Series::releaseDate)};
    }
    static Series fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// What a test card's one button does.
enum class CardAction { Start, Continue, Analyse };

// The number of questions a test card shows: the length of the "question_ids" array, 0 for "NULL" and
// for a text that is missing or not a JSON array.
int questionCount(const Mocks& test);

// A finished test (result 1, pause 0) is analysed, a paused one (result 0, pause 1) continued, anything
// else started. Only JSON numbers count; a text never matches whatever it says.
CardAction cardAction(const QJsonValue& result, const QJsonValue& pause);

// The button's label: "Start", "Continue" or "Analyse".
QString cardActionText(CardAction action);

} // namespace catalogue
