/*
 * Stores counts in an ordered map keyed by drill, student and date. Reads look up only today's
 * key, and the first answer of the day creates that key.
 */
#include "drill_scores.h"

std::optional<DrillScores::Score> DrillScores::today(const QString& drill, int studentId) const
{
    const auto it = m_scores.find({drill, studentId, QDate::currentDate()});
    if (it == m_scores.end())
        return std::nullopt;
    return it->second;
}

DrillScores::Score DrillScores::record(const QString& drill, int studentId, bool correct)
{
    Score& score = m_scores[{drill, studentId, QDate::currentDate()}];
    ++score.attempted;
    if (correct)
        ++score.correct;
    return score;
}
