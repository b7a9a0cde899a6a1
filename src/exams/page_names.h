#pragma once

#include "catalogue_records.h"

#include "core/page_args.h"

#include <QLatin1String>
#include <QString>
#include <QVariantMap>

#include <optional>

// The mock-test pages as the navigator and the pane table know them, and what they are opened with.
namespace exams::pages {

inline constexpr QLatin1String TestScreen{"TestScreen"};
inline constexpr QLatin1String AllTestScreen{"AllTestScreen"};
inline constexpr QLatin1String AnalysesScreen{"AnalysesScreen"};
inline constexpr QLatin1String TestCategoryScreen{"TestCategoryScreen"};
inline constexpr QLatin1String TestSeriesScreen{"TestSeriesScreen"};
inline constexpr QLatin1String MobileAllTestScreen{"MobileAllTestScreen"};
inline constexpr QLatin1String InstructionScreen{"InstructionScreen"};
inline constexpr QLatin1String StartExamScreen{"StartExamScreen"};
inline constexpr QLatin1String QuestionsPage{"QuestionsPage"};
inline constexpr QLatin1String TestScoreScreen{"TestScoreScreen"};
inline constexpr QLatin1String AnalyzeScreen{"AnalyzeScreen"};

// TestScoreScreen: the number of questions of the attempt and the test's title (absent when the test
// had none), with the test's total marks and its duration in minutes as text, when the start brought
// them, for the score's maximum and the time taken.
struct ScoreArgs {
    int totalQuestions = 0;
    std::optional<QString> title;
    std::optional<int> totalMarks;
    std::optional<QString> mockDuration;

    static constexpr auto fields()
    {
        using M = ScoreArgs;
        return std::tuple{json::field("totalQuestions", &M::totalQuestions), json::field("title", &M::title),
                          json::field("totalMarks", &M::totalMarks),
                          json::field("mockDuration", &M::mockDuration)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static ScoreArgs fromArgs(const QVariantMap& args) { return page_args::fromArgs<ScoreArgs>(args); }
};

// InstructionScreen: the catalogue record of the test card that opened it.
struct InstructionArgs {
    catalogue::Mocks mock;

    static constexpr auto fields() { return std::tuple{json::field("mock", &InstructionArgs::mock)}; }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static InstructionArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<InstructionArgs>(args);
    }
};

// TestSeriesScreen and MobileAllTestScreen: the app bar's title.
struct ListArgs {
    QString title;

    static constexpr auto fields() { return std::tuple{json::field("title", &ListArgs::title)}; }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static ListArgs fromArgs(const QVariantMap& args) { return page_args::fromArgs<ListArgs>(args); }
};

} // namespace exams::pages
