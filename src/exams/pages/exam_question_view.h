#pragma once

#include "exam_look.h"

#include <QList>
#include <QWidget>

class ExamOptionTile;
class HtmlView;
class QPlainTextEdit;
class QVBoxLayout;

// The current question of an exam page: its HTML text, the passage of a "paragraph" question, the
// option tiles and the one-liner field. It is built anew only when the page shows another question;
// a new answer restyles the tiles and brings the one-liner field to the recorded answer.
class ExamQuestionView : public QWidget {
    Q_OBJECT
public:
    static constexpr int tileSpacing = 10;

    explicit ExamQuestionView(ExamSet set, QWidget* parent = nullptr);

    // Builds the view for the question and its answer record; gaps are fractions of windowHeight.
    void showQuestion(const exam::QuestionList& question, const exam::AnswerListModel& answer,
                      int windowHeight);
    // Restyles the tiles for the answer record of the question shown, and shows its answer in the field.
    void showAnswer(const exam::AnswerListModel& answer);
    // Empties the view (no question to show).
    void clear();
    // The option markers and the one-liner field take taps and typing only while the attempt takes
    // answers, and show it (greyed otherwise), so the field never shows a text that the attempt did not
    // record.
    void setAnswerable(bool answerable);

    // How often the view was built, for the tests and the benchmark.
    int builds() const { return m_builds; }
    const QList<ExamOptionTile*>& tiles() const { return m_tiles; }
    HtmlView* questionText() const { return m_question; }
    HtmlView* paragraphText() const { return m_paragraph; }
    QPlainTextEdit* answerField() const { return m_field; }

signals:
    // An option's marker was tapped: its number (1 for the first).
    void optionChosen(int number);
    // The student changed the one-liner field's text.
    void answerTyped(const QString& text);

private:
    HtmlView* addHtml(QVBoxLayout* layout, const QString& html, QRgb colour);
    QWidget* onCard(QWidget* content);
    void addField(QVBoxLayout* layout, const exam::AnswerListModel& answer);

    ExamSet m_set;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    QList<ExamOptionTile*> m_tiles;
    HtmlView* m_question = nullptr;
    HtmlView* m_paragraph = nullptr;
    QPlainTextEdit* m_field = nullptr;
    bool m_answerable = true;
    int m_builds = 0;
};
