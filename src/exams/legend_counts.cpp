#include "legend_counts.h"

#include "exam_records.h"

LegendCounts LegendCounts::of(const QList<Question>& questions)
{
    LegendCounts counts;
    for (const Question& question : questions) {
        // A question whose save failed is shown as not answered, without its mark, until a save succeeds.
        if (question.unsaved) {
            ++counts.notAnswered;
            continue;
        }
        const bool none = exam::isNoAnswer(question.savedAnswerId);
        const bool bookmarked = question.bookmarked == 1;
        ++(none ? counts.notAnswered : counts.answered);
        if (bookmarked)
            ++counts.marked;
        if (bookmarked && !none)
            ++counts.answeredMarked;
    }
    return counts;
}
