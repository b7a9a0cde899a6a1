#pragma once

#include "exam_look.h"

#include <QColor>
#include <QWidget>

// A legend entry's badge: its count in white on a circle of its colour (radius 17), with the mark of
// "answered and marked for review" when asked.
class ExamLegendBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 34;

    ExamLegendBadge(const QColor& colour, bool withMark, ExamSet set, QWidget* parent = nullptr);

    int count() const { return m_count; }
    QColor colour() const { return m_colour; }
    // Repaints only when the count changes.
    void setCount(int count);

    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    bool m_withMark;
    ExamSet m_set;
    int m_count = 0;
};
