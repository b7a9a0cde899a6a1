/*
 * Turns a question's records into what the exam pages show: an answer record's two numbers into
 * one of four answer states, a state into a palette colour for the screen set, and the question's
 * "options" JSON text into numbered option tiles. These are free functions that keep no state.
 */
#include "exam_look.h"

#include "widgets/theme.h"

#include <QJsonArray>
#include <QJsonDocument>

AnswerState answerState(const exam::AnswerListModel& answer)
{
    // Only a value of exactly 1 counts as set. Marked is tested first, so bookmarked 1 with
    // attempted 1 gives AnsweredMarked, and bookmarked 1 alone gives Marked.
    const bool marked = answer.bookmarked == 1;
    const bool attempted = answer.attempted == 1;
    if (marked)
        return attempted ? AnswerState::AnsweredMarked : AnswerState::Marked;
    return attempted ? AnswerState::Answered : AnswerState::NotAnswered;
}

QColor answerStateColour(AnswerState state, ExamSet set)
{
    switch (state) {
    case AnswerState::AnsweredMarked:
    case AnswerState::Marked:
        return theme::exam::marked();
    case AnswerState::Answered:
        // An answered question is green on the desktop and red on the phone.
        return set == ExamSet::Desktop ? theme::exam::answered() : theme::error();
    case AnswerState::NotAnswered:
        break;
    }
    return theme::grey();
}

QList<ExamOption> examOptions(const exam::QuestionList& question)
{
    if (!question.options)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(question.options->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QList<ExamOption> options;
    const QJsonArray elements = document.array();
    // The number is the array position plus one, taken before skipping: for ["a", 5, "c"] the
    // tiles are 1 "a" and 3 "c".
    for (qsizetype i = 0; i < elements.size(); ++i)
        if (elements.at(i).isString())
            options.append({int(i + 1), elements.at(i).toString()});
    return options;
}
