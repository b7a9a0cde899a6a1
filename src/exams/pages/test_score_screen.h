#pragma once

#include "exams/page_names.h"

#include "widgets/page.h"

class LoadingStack;
class QLabel;
class QPushButton;

// The score of a submitted attempt, the same on both screen sets: the progress ring until the result
// has loaded, the failure message alone when it could not be, otherwise the score against the test's
// total marks, the time taken, the counts of questions, correct, incorrect and unattempted answers, and
// "View Solution", which opens the analysis notice.
class TestScoreScreen : public Page {
    Q_OBJECT
public:
    explicit TestScoreScreen(const exams::pages::ScoreArgs& args, QWidget* parent = nullptr);

    bool isSpinning() const;
    QPushButton* viewSolution() const { return m_viewSolution; }

private:
    QWidget* buildScoreCard(QWidget* parent);
    QWidget* buildCountsCard(QWidget* parent);
    void refresh();

    exams::pages::ScoreArgs m_args;
    LoadingStack* m_loading = nullptr;
    QLabel* m_failure = nullptr;
    QWidget* m_figures = nullptr;
    QLabel* m_marks = nullptr;
    QLabel* m_slash = nullptr;
    QLabel* m_maximum = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_correct = nullptr;
    QLabel* m_incorrect = nullptr;
    QLabel* m_unattempted = nullptr;
    QPushButton* m_viewSolution = nullptr;
};
