#pragma once

#include "exam_look.h"

#include <QAbstractButton>

// One square of the question palette: the question's number from 1 in white bold on the colour of
// its answer state, with the mark of "answered and marked for review" at its lower right (a green
// check on the desktop, a green dot on the phone).
class ExamPaletteSquare : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int side = 35;

    ExamPaletteSquare(int position, ExamSet set, QWidget* parent = nullptr);

    int position() const { return m_position; }
    AnswerState state() const { return m_state; }
    QColor colour() const { return answerStateColour(m_state, m_set); }
    // Repaints only when the state changes.
    void setState(AnswerState state);

    // The mark of the first answer state, painted on a square or a legend badge of box.
    static void paintMark(QPainter& painter, const QRectF& box, ExamSet set);

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_position;
    ExamSet m_set;
    AnswerState m_state = AnswerState::NotAnswered;
};
