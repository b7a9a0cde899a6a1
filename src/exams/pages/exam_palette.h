#pragma once

#include "exam_look.h"

#include <QList>
#include <QWidget>

class ExamPaletteSquare;
class FlowLayout;

// The question palette: one square per question, in order, wrapped into rows, coloured by answer
// state. It does not mark out the current question. New states recolour only the squares that changed.
class ExamPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;

    explicit ExamPalette(ExamSet set, QWidget* parent = nullptr);

    void setStates(const QList<AnswerState>& states);
    ExamPaletteSquare* square(int position) const { return m_squares.value(position); }
    int count() const { return int(m_squares.size()); }

signals:
    // A square was tapped: its position (0 for the first question).
    void jumped(int position);

private:
    ExamSet m_set;
    FlowLayout* m_flow;
    QList<ExamPaletteSquare*> m_squares;
};
