#pragma once

#include "exams/exam_records.h"

#include <QColor>
#include <QList>
#include <QString>

// What differs between the two exam pages' shared parts: the desktop and the phone screen set.
enum class ExamSet { Desktop, Phone };

// The four answer states of a question, tested in this order.
enum class AnswerState { AnsweredMarked, Marked, Answered, NotAnswered };

// A question's state from its answer record's "bookmarked" and "attempted" numbers.
AnswerState answerState(const exam::AnswerListModel& answer);
// The palette square's colour of a state on the set's page.
QColor answerStateColour(AnswerState state, ExamSet set);

// One option tile: its number (its position in "options" counted from 1) and its text.
struct ExamOption {
    int number = 0;
    QString text;
};
// The tiles of a question: none when "options" is not the text of a JSON array; an element that is not
// a text gets no tile, and the others keep the numbers of their positions.
QList<ExamOption> examOptions(const exam::QuestionList& question);
