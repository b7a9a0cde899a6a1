#pragma once

#include "exams/pages/exam_question_slot.h"
#include "widgets/dialog.h"
#include "widgets/page.h"

#include <QPointer>

class BusyButton;
class ExamLegend;
class ExamPalette;
class ExamQuestionView;
class ExamSymbolButton;
class LoadingStack;
class QLabel;
class QScrollArea;
class SideSheet;
class StartTestProveder;

// The phone exam page: the app bar with the title and the palette drawer's grid symbol; the question
// bar with the counter and the clock (which opens the pause dialog); the current question; and the
// answer bar. The drawer from the right holds the palette, the legend and "SUBMIT TEST". The phone's
// back action never leaves the page. It updates in place like the desktop page.
class QuestionsPage : public Page {
    Q_OBJECT
public:
    explicit QuestionsPage(QWidget* parent = nullptr);

    // The back action is refused, also while the attempt is loading.
    bool handleBackRequest() override { return false; }

    ExamQuestionView* questionView() const { return m_question; }
    ExamPalette* palette() const { return m_palette; }
    ExamLegend* legend() const { return m_legend; }
    ExamSymbolButton* clock() const { return m_clock; }
    SideSheet* drawer() const { return m_drawer; }
    LoadingStack* loadingStack() const { return m_stack; }
    Dialog* submitDialog() const { return m_submitDialog; }
    Dialog* pauseDialog() const { return m_pauseDialog; }

    void openDrawer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildExam();
    QWidget* buildAppBar();
    QWidget* buildQuestionBar();
    QWidget* buildAnswerBar();
    QWidget* buildDrawerContent();
    void refresh();
    void showQuestion();
    void setClock(const QString& timerText);
    void openSubmitDialog();
    void openPauseDialog();
    void closeDialogs();

    QPointer<StartTestProveder> m_holder;
    LoadingStack* m_stack = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_counter = nullptr;
    ExamSymbolButton* m_clock = nullptr;
    QScrollArea* m_questionScroll = nullptr;
    ExamQuestionView* m_question = nullptr;
    SideSheet* m_drawer = nullptr;
    QLabel* m_drawerTitle = nullptr;
    QLabel* m_drawerCount = nullptr;
    ExamPalette* m_palette = nullptr;
    ExamLegend* m_legend = nullptr;
    QPointer<Dialog> m_submitDialog;
    QPointer<Dialog> m_pauseDialog;
    BusyButton* m_submitPlace = nullptr; // the drawer's "SUBMIT TEST"
    QList<QWidget*> m_answerButtons;
    bool m_ended = false; // the attempt had ended at the last refresh
    ExamQuestionSlot m_shown;
};
