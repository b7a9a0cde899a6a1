/*
 * Turns optional score figures into the score page's texts. An absent number reads "null" and an
 * unknown total gives no maximum. The time line shows time taken or time left, depending on
 * whether the duration text parses.
 */
#include "score_figures.h"

#include <algorithm>

QString ScoreFigures::number(std::optional<int> value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

std::optional<QString> ScoreFigures::maximum(std::optional<int> totalMarks)
{
    if (!totalMarks)
        return std::nullopt;
    return QString::number(*totalMarks);
}

QString ScoreFigures::timeLine(const std::optional<score::Result>& result,
                               const std::optional<QString>& mockDuration)
{
    const std::optional<int> timeLeft = result ? result->timeLeft : std::nullopt;
    bool parsed = false;
    // Example: duration " 45 " trims to 45 minutes, and timeLeft 300 gives 2700 − 300 = 2400, so
    // "Time Taken: 2400 Seconds"; an absent or non-numeric duration leaves parsed false.
    const int minutes = mockDuration ? mockDuration->trimmed().toInt(&parsed) : 0;
    if (!parsed || minutes < 0)
        return QStringLiteral("Time Left: ") + number(timeLeft) + QStringLiteral(" Seconds");
    // A service that leaves more time than the test lasts never shows a negative time taken.
    const std::optional<int> taken =
        timeLeft ? std::optional<int>(std::max(0, minutes * 60 - *timeLeft)) : std::nullopt;
    return QStringLiteral("Time Taken: ") + number(taken) + QStringLiteral(" Seconds");
}
