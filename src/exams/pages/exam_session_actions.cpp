/*
 * Each exam control here checks the holder's state before it acts. The save and clear calls gather
 * their ids through saveIds and send the question's answer with the elapsed time and the time
 * left. The answer calls only change the holder's record, and submit and pause send the test and
 * result ids.
 */
#include "exam_session_actions.h"

#include "core/log.h"
#include "exams/start_test_proveder.h"

namespace exam_actions {

namespace {

// The ids every save sends; nothing when the attempt takes no answers or the question is not there.
struct SaveIds {
    int testId, questionId, index, resultId;
};

// Gives the ids only when the attempt takes answers, both the test and result ids are set, the
// current index lies inside both the question and the answer lists, and that question has an id.
std::optional<SaveIds> saveIds(const StartTestProveder& holder)
{
    if (!holder.takesAnswers())
        return std::nullopt;
    const int index = holder.currentIndex();
    const auto test = holder.testId();
    const auto result = holder.resultId();
    if (!test || !result || index < 0 || index >= holder.questions().size() ||
        index >= holder.answers().size())
        return std::nullopt;
    const std::optional<int> question = holder.questions().at(index).id;
    if (!question)
        return std::nullopt;
    return SaveIds{*test, *question, index, *result};
}

void save(StartTestProveder& holder, const SaveIds& ids, const QString& answer, int bookmark)
{
    holder.saveAnswerData(ids.testId, ids.questionId, ids.index, ids.resultId, holder.elapsed(), answer,
                          bookmark, holder.timeLeftSent());
}

} // namespace

void saveCurrent(StartTestProveder& holder, int bookmark)
{
    // saveIds has already checked the index against the answer list, so the at() lookup stays in
    // range.
    if (const auto ids = saveIds(holder))
        save(holder, *ids, exam::recordedAnswer(holder.answers().at(ids->index)), bookmark);
}

void clearCurrent(StartTestProveder& holder)
{
    if (const auto ids = saveIds(holder))
        save(holder, *ids, QString(), 0);
}

void clearCurrentAtOnce(StartTestProveder& holder)
{
    if (const auto ids = saveIds(holder))
        holder.clearResponseAtOnce(ids->testId, ids->questionId, ids->index, ids->resultId, holder.elapsed(),
                                   holder.timeLeftSent());
}

void jump(StartTestProveder& holder, int index)
{
    if (!holder.isEnded())
        holder.setCurrentIndex(index);
}

void choose(StartTestProveder& holder, int number)
{
    if (!holder.takesAnswers())
        return;
    const QString answer = QString::number(number);
    // The option number is kept as text, so the third option's marker records "3"; typed text goes
    // through the same call.
    holder.setAnswerId(holder.currentIndex(), answer);
    log(QStringLiteral("optionId: ") + answer);
}

void type(StartTestProveder& holder, const QString& text)
{
    if (!holder.takesAnswers())
        return;
    holder.setAnswerId(holder.currentIndex(), text);
    log(QStringLiteral("optionId: ") + text);
}

void submit(StartTestProveder& holder)
{
    const auto test = holder.testId();
    const auto result = holder.resultId();
    // Guarded by isSubmitted rather than takesAnswers, so submit needs only that no submission was
    // made and that both ids are present.
    if (holder.isSubmitted() || !test || !result)
        return;
    holder.submitAnswerData(*test, *result, holder.timeLeftSent());
}

void pause(StartTestProveder& holder)
{
    const auto test = holder.testId();
    const auto result = holder.resultId();
    if (!holder.takesAnswers() || !test || !result)
        return;
    holder.pauseTest(*test, *result);
}

} // namespace exam_actions
