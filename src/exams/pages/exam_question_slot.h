#pragma once

class ExamQuestionView;
class QScrollArea;
class StartTestProveder;

// Which question an exam page's question view was built for. The view is built anew only when another
// question is shown (or the list was replaced); otherwise only its answer follows the holder.
class ExamQuestionSlot {
public:
    // Shows the holder's current question in the view and scrolls a newly built one to its top.
    // Returns false, with the view cleared, when there is no current question.
    bool show(const StartTestProveder& holder, ExamQuestionView* view, QScrollArea* scroll, int pageHeight);
    // The question's gaps are shares of the page's height: a new height builds the shown question anew.
    void rebuild(const StartTestProveder& holder, ExamQuestionView* view, QScrollArea* scroll,
                 int pageHeight);

private:
    int m_index = -1;
    const void* m_list = nullptr;
};
