#pragma once

#include <QLatin1String>
#include <QString>
#include <QVariant>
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
// had none).
struct ScoreArgs {
    int totalQuestions = 0;
    std::optional<QString> title;

    QVariantMap toArgs() const
    {
        return {{QStringLiteral("totalQuestions"), totalQuestions},
                {QStringLiteral("title"), title ? QVariant(*title) : QVariant()}};
    }
    static ScoreArgs fromArgs(const QVariantMap& args)
    {
        const QVariant title = args.value(QStringLiteral("title"));
        return {args.value(QStringLiteral("totalQuestions")).toInt(),
                title.isValid() ? std::optional<QString>(title.toString()) : std::nullopt};
    }
};

} // namespace exams::pages
