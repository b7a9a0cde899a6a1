#pragma once

#include "core/page_args.h"

#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The drill pages as the navigator and the pane table know them, and what they are opened with.
namespace drills::pages {

inline constexpr QLatin1String SpeedMathTestScreen{"SpeedMathTestScreen"};
inline constexpr QLatin1String VocabularyTestScreen{"VocabularyTestScreen"};
inline constexpr QLatin1String VocabularyScoreScreen{"VocabularyScoreScreen"};

enum class Drill { SpeedMath, Vocabulary };

// The drill page of a run of testCount questions. The page's name says which drill it is, so only the
// length travels as its argument.
struct DrillArgs {
    Drill drill = Drill::SpeedMath;
    int testCount = 0;

    static constexpr auto fields() { return std::tuple{json::field("testCount", &DrillArgs::testCount)}; }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static DrillArgs fromArgs(const QVariantMap& args) { return page_args::fromArgs<DrillArgs>(args); }
};

// VocabularyScoreScreen(correctAnswers, total, title).
struct DrillResultArgs {
    int correctAnswers = 0;
    int total = 0;
    QString title;

    static constexpr auto fields()
    {
        using M = DrillResultArgs;
        return std::tuple{json::field("correctAnswers", &M::correctAnswers), json::field("total", &M::total),
                          json::field("title", &M::title)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static DrillResultArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<DrillResultArgs>(args);
    }
};

} // namespace drills::pages
