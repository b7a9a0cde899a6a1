#pragma once

#include "exams/pages/exam_question_slot.h"
#include "widgets/dialog.h"
#include "widgets/page.h"

#include <QPointer>

class BusyButton;
class ExamLegend;
class ExamPalette;
class ExamQuestionView;
class LoadingStack;
class QLabel;
class QPushButton;
class QScrollArea;
class StartTestProveder;

// The desktop exam page: the header with the title, the clock and "SUBMIT"; the current question with
// its answer bar; and the side panel with the legend, the palette and "Submit". It draws the attempt
// of the exam holder and updates in place: a tick changes the clock alone, the question is built anew
// only when another question is shown, and the tiles, palette and legend follow the answers.
class StartExamScreen : public Page {
    Q_OBJECT
public:
    static constexpr int sidePanelWidth = 300;

    explicit StartExamScreen(QWidget* parent = nullptr);

    // No back control: the attempt is left by a submission only.
    bool handleBackRequest() override { return false; }

    ExamQuestionView* questionView() const { return m_question; }
    ExamPalette* palette() const { return m_palette; }
    ExamLegend* legend() const { return m_legend; }
    QLabel* clock() const { return m_clock; }
    LoadingStack* loadingStack() const { return m_stack; }
    // The confirmation dialog of "SUBMIT", once it was opened.
    Dialog* submitDialog() const { return m_submitDialog; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildExam();
    QWidget* buildHeader();
    QWidget* buildQuestionArea();
    QWidget* buildSidePanel();
    void refresh();
    void showQuestion();
    void setClock(const QString& timerText);
    void openSubmitDialog();
    void closeDialogs();

    QPointer<StartTestProveder> m_holder;
    LoadingStack* m_stack = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_clock = nullptr;
    QLabel* m_number = nullptr;
    QScrollArea* m_questionScroll = nullptr;
    ExamQuestionView* m_question = nullptr;
    ExamLegend* m_legend = nullptr;
    ExamPalette* m_palette = nullptr;
    QPointer<Dialog> m_submitDialog;
    QList<BusyButton*> m_submitPlaces; // "SUBMIT" and the panel's "Submit"
    QList<QWidget*> m_answerButtons;
    bool m_ended = false; // the attempt had ended at the last refresh
    ExamQuestionSlot m_shown;
};
