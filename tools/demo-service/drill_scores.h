#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <tuple>

// The demo service's drill progress, in memory only: per drill, student and day, how many questions
// were attempted and how many were right. A new day starts every drill afresh, as daily drills do.
class DrillScores {
public:
    struct Score {
        int attempted = 0;
        int correct = 0;
    };

    // Today's counts, or nothing when the student has not answered today.
    std::optional<Score> today(const QString& drill, int studentId) const;
    // Counts one answer of today.
    Score record(const QString& drill, int studentId, bool correct);

private:
    using Key = std::tuple<QString, int, QDate>;
    std::map<Key, Score> m_scores;
};
