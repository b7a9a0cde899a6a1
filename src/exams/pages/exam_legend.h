#pragma once

#include "exam_look.h"

#include <QWidget>

class ExamLegendBadge;

// The palette's legend: "Answered" above "Attempted" at the left, "Marked for Review" above "Not
// Attempted" at the right, and "Answered & Marked Review" below both, each a badge with its count.
class ExamLegend : public QWidget {
    Q_OBJECT
public:
    struct Counts {
        int answered = 0;
        int notAnswered = 0;
        int marked = 0;
        int answeredMarked = 0;
    };

    explicit ExamLegend(ExamSet set, QWidget* parent = nullptr);

    void setCounts(const Counts& counts);
    // The badge beside a label ("Answered", "Attempted", ...); nullptr for another text.
    ExamLegendBadge* badge(const QString& label) const;

private:
    ExamLegendBadge* m_answered;
    ExamLegendBadge* m_attempted;
    ExamLegendBadge* m_marked;
    ExamLegendBadge* m_notAttempted;
    ExamLegendBadge* m_answeredMarked;
};
