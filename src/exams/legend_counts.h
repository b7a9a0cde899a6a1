#pragma once

#include <QList>
#include <QString>

#include <optional>

// The counts of the exam legend: questions answered, not answered, marked for review, and answered and
// marked. They count what the service holds, like the palette: a choice not yet saved, or one whose save
// failed, is not counted as an answer.
struct LegendCounts {
    // One question as the legend sees it.
    struct Question {
        std::optional<QString> savedAnswerId; // from the start reply or the last successful save
        std::optional<int> bookmarked;        // the answer record's review flag: 1 marks it
        bool unsaved = false;                 // its last save or clear failed
    };

    // The counts of an attempt's questions.
    static LegendCounts of(const QList<Question>& questions);

    int answered = 0;
    int notAnswered = 0;
    int marked = 0;
    int answeredMarked = 0;
};
