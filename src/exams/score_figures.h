#pragma once

#include "score_records.h"

#include <QString>

#include <optional>

// The texts of the score page, from the first test-result record (absent when the reply had none) and
// the figures of the test the attempt belonged to. An absent number reads "null".
class ScoreFigures {
public:
    static QString number(std::optional<int> value);
    // The maximum after the score's "/": the test's total marks; nothing when they are unknown, and the
    // page then leaves out the "/" as well.
    static std::optional<QString> maximum(std::optional<int> totalMarks);
    // "Time Taken: " with the test's duration in seconds less the seconds left, when the duration (in
    // minutes, as text) reads as a number; otherwise "Time Left: " with the seconds left.
    static QString timeLine(const std::optional<score::Result>& result,
                            const std::optional<QString>& mockDuration);
};
