/*
 * Keeps one palette square per question in a wrapping flow and emits jumped with a square's
 * position when it is tapped. setStates rebuilds every square only when the question count
 * changes. Otherwise it hands each square its new state, and a square repaints only if its state
 * changed.
 */
#include "exam_palette.h"

#include "exam_palette_square.h"

#include "widgets/flow_layout.h"

ExamPalette::ExamPalette(ExamSet set, QWidget* parent)
    : QWidget(parent)
    , m_set(set)
    , m_flow(new FlowLayout(this))
{
    setObjectName(QStringLiteral("palette"));
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->setSpacing(spacing);
    m_flow->setRunSpacing(spacing);
    m_flow->setArrangement(FlowLayout::Arrangement::Start);
}

void ExamPalette::setStates(const QList<AnswerState>& states)
{
    if (states.size() != m_squares.size()) {
        qDeleteAll(m_squares);
        m_squares.clear();
        for (qsizetype i = 0; i < states.size(); ++i) {
            auto* square = new ExamPaletteSquare(int(i), m_set, this);
            connect(square, &ExamPaletteSquare::clicked, this, [this, i] { emit jumped(int(i)); });
            m_flow->addWidget(square);
            m_squares << square;
        }
    }
    for (qsizetype i = 0; i < states.size(); ++i)
        m_squares.at(i)->setState(states.at(i));
}
