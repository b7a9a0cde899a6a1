/*
 * Remembers which question and which question list an exam page's view was last built for. A page
 * refresh then rebuilds the view only for a new question or list, and otherwise only updates the
 * shown answer.
 */
#include "exam_question_slot.h"

#include "exams/pages/exam_question_view.h"
#include "exams/start_test_proveder.h"

#include <QScrollArea>

bool ExamQuestionSlot::show(const StartTestProveder& holder, ExamQuestionView* view, QScrollArea* scroll,
                            int pageHeight)
{
    const int index = holder.currentIndex();
    const auto& questions = holder.questions();
    if (index < 0 || index >= questions.size()) {
        view->clear();
        m_index = -1;
        m_list = nullptr;
        return false;
    }
    const exam::AnswerListModel answer =
        index < holder.answers().size() ? holder.answers().at(index) : exam::AnswerListModel{};
    // Identity is the list's data pointer, so a list replaced with other data still rebuilds the
    // view at the same index.
    if (index == m_index && questions.constData() == m_list) {
        view->showAnswer(answer);
        return true;
    }
    m_index = index;
    m_list = questions.constData();
    view->showQuestion(questions.at(index), answer, pageHeight);
    scroll->ensureVisible(0, 0);
    return true;
}

void ExamQuestionSlot::rebuild(const StartTestProveder& holder, ExamQuestionView* view, QScrollArea* scroll,
                               int pageHeight)
{
    if (holder.isLoading() || m_index < 0)
        return;
    // Forgetting the index makes show build anew. Nothing happens while loading or when no
    // question is shown.
    m_index = -1;
    show(holder, view, scroll, pageHeight);
}
