#pragma once

#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The drill pages as the navigator and the pane table know them, and what they are opened with.
namespace drills::pages {

inline constexpr QLatin1String SpeedMathTestScreen{"SpeedMathTestScreen"};
inline constexpr QLatin1String VocabularyTestScreen{"VocabularyTestScreen"};
inline constexpr QLatin1String VocabularyScoreScreen{"VocabularyScoreScreen"};

enum class Drill { SpeedMath, Vocabulary };

// The drill page of a run of testCount questions.
struct DrillArgs {
    Drill drill = Drill::SpeedMath;
    int testCount = 0;
};

// VocabularyScoreScreen(correctAnswers, total, title).
struct DrillResultArgs {
    int correctAnswers = 0;
    int total = 0;
    QString title;

    QVariantMap toArgs() const
    {
        return {{QStringLiteral("correctAnswers"), correctAnswers},
                {QStringLiteral("total"), total},
                {QStringLiteral("title"), title}};
    }
    static DrillResultArgs fromArgs(const QVariantMap& args)
    {
        return {args.value(QStringLiteral("correctAnswers")).toInt(),
                args.value(QStringLiteral("total")).toInt(), args.value(QStringLiteral("title")).toString()};
    }
};

} // namespace drills::pages
