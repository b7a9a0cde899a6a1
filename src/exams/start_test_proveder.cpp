/*
 * Runs a mock-test attempt against the exam service: starting it, saving and clearing answers,
 * pausing, submitting, then opening the score page. An attempt number, bumped by beginAttempt,
 * ties every post to its attempt, and post drops replies that arrive after the holder is gone or a
 * new attempt began. Per-question SaveState entries track send sequences, choice counts and unsent
 * answers. Failed saves are resent before "/end-test", and stale replies cannot overwrite newer
 * choices. When the end reply is unreadable or refused, the result holder is asked whether the
 * service ended the attempt anyway.
 */
#include "start_test_proveder.h"

#include "exam_routes.h"
#include "page_names.h"
#include "score_test_result_proveder.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/routes.h"
#include "core/session.h"
#include "core/web_request.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QPointer>

#include <exception>
#include <utility>

namespace {

// Every snack bar of the exam flows shows the reply's "message"; a missing one reads "null".
void showReplyMessage(const QJsonObject& reply)
{
    Messages::postFromReply(reply, QStringLiteral("message"));
}

// Only a JSON true counts: a string "true" or the number 1 in the success field is treated as
// failure.
bool succeeded(const QJsonObject& reply)
{
    return reply.value(QLatin1String("success")) == QJsonValue(true);
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

StartTestProveder::StartTestProveder(QObject* parent)
    : Holder(parent)
    , m_clock(new ExamClock(this))
{
    // The clock's signals are relayed: its text change goes out unchanged, running out of time
    // submits the attempt, and every tick notifies watchers.
    connect(m_clock, &ExamClock::timerTextChanged, this, &StartTestProveder::timerTextChanged);
    connect(m_clock, &ExamClock::timeUp, this, &StartTestProveder::timeRanOut);
    connect(m_clock, &ExamClock::ticked, this, [this] { notify(); });
}

bool StartTestProveder::isUnsaved(int index) const
{
    // True only for an index in range whose save failed or was refused and has not been saved
    // since.
    return index >= 0 && index < m_saveStates.size() && m_saveStates.at(index).unsent.has_value();
}

std::optional<int> StartTestProveder::testId() const
{
    // Both ids come from the first record of their list; the lists are empty before a start
    // succeeds and after clearData.
    return m_test.isEmpty() ? std::nullopt : m_test.first().id;
}

std::optional<int> StartTestProveder::resultId() const
{
    return m_result.isEmpty() ? std::nullopt : m_result.first().id;
}

void StartTestProveder::setCurrentIndex(int index)
{
    // An out-of-range index leaves the current index unchanged instead of pointing past the
    // question list.
    if (index < 0 || index >= m_questions.size())
        return;
    m_currentIndex = index;
    notify();
}

void StartTestProveder::setAnswerId(int index, const QString& answerId)
{
    // Choices are frozen while submitting. Each accepted choice bumps the question's choice count,
    // which answerToResend and resendUnsaved compare with an unsent answer's count to tell whether
    // it is still the latest.
    if (index < 0 || index >= m_answers.size() || m_submitting)
        return;
    m_answers[index].answerId = answerId;
    if (index < m_saveStates.size())
        ++m_saveStates[index].choices;
    notify();
}

QScopeGuard<std::function<void()>> StartTestProveder::onItsWay()
{
    // Counts one save or clear on its way; the returned guard undoes the count when the caller
    // leaves its scope. Example: two saves in flight raise the count to 2, the first to finish
    // brings it to 1, and the second to 0, which emits savesLanded. A guard from an earlier
    // attempt does nothing, since beginAttempt restarted the count.
    ++m_savesOnTheirWay;
    return QScopeGuard<std::function<void()>>([alive = QPointer(this), attempt = m_attempt] {
        if (!alive || attempt != alive->m_attempt)
            return; // the count began anew with the next attempt
        if (--alive->m_savesOnTheirWay == 0)
            emit alive->savesLanded();
    });
}

// The loop re-checks the count each time the signal wakes it, and returns at once when nothing is
// on its way.
QCoro::Task<> StartTestProveder::allSavesLanded()
{
    // The signal resumes a waiter only while the holder lives: it is the connection's context.
    while (m_savesOnTheirWay > 0)
        co_await qCoro(this, &StartTestProveder::savesLanded);
}

void StartTestProveder::beginAttempt()
{
    // Bumping the attempt number makes every post and guard begun under the previous attempt
    // discard its result; the emit wakes any submission still waiting on the old count, which then
    // sees the new attempt and stops.
    ++m_attempt;
    m_savesOnTheirWay = 0;
    emit savesLanded();
}

QCoro::Task<std::optional<WebOutcome>> StartTestProveder::post(QString endpoint, FormFields fields)
{
    const QPointer<StartTestProveder> alive(this);
    // The attempt is captured before the await; a reply arriving after beginAttempt or after the
    // holder is destroyed comes back as nullopt, and callers return without touching state.
    const int attempt = m_attempt;
    log(session().apiBaseUrl + endpoint);
    WebOutcome outcome =
        co_await WebRequest::post(std::move(endpoint), std::move(fields), WebOutcome::anObject);
    if (!alive || attempt != m_attempt)
        co_return std::nullopt; // the attempt it belonged to is over
    co_return outcome;
}

void StartTestProveder::fail(const WebOutcome& outcome, const QString& message)
{
    outcome.logFailure();
    fail(QString(), message);
}

void StartTestProveder::fail(const QString& reason, const QString& message)
{
    // An empty reason or message skips the log line or the snack bar; the loading flag drops and
    // watchers are notified in every case.
    if (!reason.isEmpty())
        log(QStringLiteral("API Error: ") + reason);
    m_isLoading = false;
    if (!message.isEmpty())
        Messages::post(message);
    notify();
}

QCoro::Task<> StartTestProveder::loadStartTestData(int testId)
{
    // A second start while one is under way is ignored; m_starting clears once the start's reply
    // belongs to the current attempt.
    if (m_starting) {
        log(QStringLiteral("start ignored: a start is under way"));
        co_return;
    }
    // Everything of the previous attempt is reset and the loading flag raised before the request,
    // so watchers see the loading state from the first notify.
    clearData();
    m_currentIndex = 0;
    m_clock->abandon();
    beginAttempt();
    m_starting = true;
    m_submitting = false;
    m_submitted = false;
    m_timeUp = false;
    m_isLoading = true;
    notify();

    FormFields fields{{QStringLiteral("student_id"), number(session().customersId)},
                      {QStringLiteral("test_id"), number(testId)}};
    const std::optional<WebOutcome> outcome = co_await post(QStringLiteral("/start-test"), std::move(fields));
    // A superseded attempt returns quietly, leaving the state to whoever began the newer one.
    if (!outcome)
        co_return;
    m_starting = false;
    if (!outcome->isReply()) {
        fail(*outcome, QString::fromLatin1(Messages::loadFailedText));
        co_return;
    }
    // applyStart throws a DecodeError for a successful reply that lacks a test id, a result with
    // id and time left, questions, or one answer per question; the student then sees the
    // load-failed message.
    try {
        applyStart(outcome->object());
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()), QString::fromLatin1(Messages::loadFailedText));
    }
}

void StartTestProveder::applyStart(const QJsonObject& reply)
{
    if (!succeeded(reply)) {
        // A refused start never leaves the progress ring spinning.
        m_isLoading = false;
        notify();
        // A refusal with type "1" sends the student to the course catalogue instead of showing its
        // message.
        if (reply.value(QLatin1String("type")) == QJsonValue(QStringLiteral("1")))
            Routes::current().showCourseCatalogue();
        else
            showReplyMessage(reply);
        return;
    }
    // The whole reply is read before the attempt takes it, so a bad reply leaves no half attempt.
    QList<exam::Test> test = json::listFromJson<exam::Test>(reply.value(QLatin1String("test")), "test");
    QList<exam::Result> result =
        json::listFromJson<exam::Result>(reply.value(QLatin1String("result")), "result");
    QList<exam::QuestionList> questions =
        json::listFromJson<exam::QuestionList>(reply.value(QLatin1String("questions")), "questions");
    QList<exam::AnswerListModel> answers =
        json::listFromJson<exam::AnswerListModel>(reply.value(QLatin1String("answers")), "answers");
    if (test.isEmpty() || !test.first().id)
        throw DecodeError(QStringLiteral("expected a test with an id"), QStringLiteral("test"));
    if (result.isEmpty() || !result.first().id || !result.first().timeLeft)
        throw DecodeError(QStringLiteral("expected a result with an id and the time left"),
                          QStringLiteral("result"));
    if (questions.isEmpty())
        throw DecodeError(QStringLiteral("expected at least one question"), QStringLiteral("questions"));
    // Answers are indexed like questions, so every question needs exactly one answer record.
    if (answers.size() != questions.size())
        throw DecodeError(QStringLiteral("expected one answer per question"), QStringLiteral("answers"));

    m_test = std::move(test);
    m_result = std::move(result);
    m_questions = std::move(questions);
    m_answers = std::move(answers);
    // One SaveState per answer, seeded with the answer the reply already holds, so answers the
    // service has count in the legend from the start.
    m_saveStates.clear();
    for (const exam::AnswerListModel& answer : std::as_const(m_answers)) {
        SaveState state;
        state.savedAnswerId = answer.answerId;
        m_saveStates.append(state);
    }
    notify();
    // The countdown starts from the result's time left in seconds, checked present above.
    m_clock->setTimeLeft(*m_result.first().timeLeft);
    calculate();
    startTimer();
    endTimer();
    m_isLoading = false;
    // The loading flag drops before the exam page opens, so that page does not open in the loading
    // state.
    ExamRoutes::current().showExam();
    notify();
}

void StartTestProveder::startTimer()
{
    m_clock->startCountdown();
    notify();
}

void StartTestProveder::endTimer()
{
    m_clock->startElapsed();
    notify();
}

void StartTestProveder::timeRanOut()
{
    // Running out of time marks the attempt and submits it with the time left the clock last sent;
    // without both ids nothing is submitted.
    m_timeUp = true;
    if (const auto test = testId(), result = resultId(); test && result)
        submitAnswerData(*test, *result, m_clock->timeLeftSent());
}

void StartTestProveder::calculate()
{
    // The legend counts come from saved answers, not the page's current choices, with unsent
    // answers flagged separately.
    m_counts = LegendCounts::of(legendQuestions());
    notify();
    log(QStringLiteral("totalAnswer: ") + number(m_counts.answered));
}

QList<LegendCounts::Question> StartTestProveder::legendQuestions() const
{
    QList<LegendCounts::Question> questions;
    for (qsizetype i = 0; i < m_answers.size(); ++i) {
        // value(i) yields a default SaveState for an index without one, so a shorter state list is
        // never read out of range.
        const SaveState state = m_saveStates.value(i);
        questions.append({state.savedAnswerId, m_answers.at(i).bookmarked, state.unsent.has_value()});
    }
    return questions;
}

void StartTestProveder::clearData()
{
    m_questions.clear();
    m_test.clear();
    m_result.clear();
    m_answers.clear();
    m_saveStates.clear();
    notify();
}

QCoro::Task<> StartTestProveder::saveAnswerData(int testId, int questionId, int index, int resultId,
                                                int timeTaken, QString answer, int isBookmarked, int timeLeft)
{
    // Once a submission begins, new saves are refused, so none reaches the service after the end
    // request.
    if (m_submitting) {
        log(QStringLiteral("save ignored: the attempt is being submitted"));
        co_return;
    }
    // Held until save returns, so a waiting submission sees this save settle first.
    const auto landed = onItsWay();
    co_await save(testId, questionId, index, resultId, timeTaken, std::move(answer), isBookmarked, timeLeft);
}

QCoro::Task<> StartTestProveder::clearResponseAtOnce(int testId, int questionId, int index, int resultId,
                                                     int timeTaken, int timeLeft)
{
    if (m_submitting) {
        log(QStringLiteral("clear ignored: the attempt is being submitted"));
        co_return;
    }
    if (index < 0 || index >= m_answers.size())
        co_return;
    // Counted until the answer is put back, so a submission that waits sends what the page shows.
    const auto landed = onItsWay();
    const QPointer<StartTestProveder> alive(this);
    const int attempt = m_attempt;
    const std::optional<QString> previous = m_answers.at(index).answerId;
    // The page shows the clear at once, and setAnswerId also bumps the choice count, so a later
    // choice can be told apart.
    setAnswerId(index, QString());
    const bool saved = co_await save(testId, questionId, index, resultId, timeTaken, QString(), 0, timeLeft);
    // A failed clear restores the previous answer, unless the attempt changed, the holder is gone
    // or the answer list shrank.
    if (saved || !alive || attempt != m_attempt || index >= m_answers.size())
        co_return;
    // Put back only what the student has not replaced meanwhile.
    if (m_answers.at(index).answerId == QString()) {
        m_answers[index].answerId = previous;
        notify();
    }
}

FormFields StartTestProveder::saveFields(int testId, int questionId, int index, int resultId, int timeTaken,
                                         const QString& answer, int isBookmarked, int timeLeft)
{
    // question_no carries the index; is_bookmarked is "1" only for exactly 1, and any other value
    // sends "0".
    return {{QStringLiteral("student_id"), number(session().customersId)},
            {QStringLiteral("test_id"), number(testId)},
            {QStringLiteral("question_id"), number(questionId)},
            {QStringLiteral("question_no"), number(index)},
            {QStringLiteral("result_id"), number(resultId)},
            {QStringLiteral("time_taken"), number(timeTaken)},
            {QStringLiteral("answer"), answer},
            {QStringLiteral("time_left"), number(timeLeft)},
            {QStringLiteral("is_bookmarked"), isBookmarked == 1 ? QStringLiteral("1") : QStringLiteral("0")}};
}

QCoro::Task<bool> StartTestProveder::save(int testId, int questionId, int index, int resultId, int timeTaken,
                                          QString answer, int isBookmarked, int timeLeft)
{
    notify();
    const bool known = index >= 0 && index < m_answers.size() && index < m_saveStates.size();
    // The page's answer at send time is kept, so takeSaved overwrites it only if the student has
    // not chosen again meanwhile.
    const std::optional<QString> sentFrom = known ? m_answers.at(index).answerId : std::nullopt;
    // The choice count at send time lets a later resend tell whether this unsent answer is still
    // the student's last choice.
    const Unsent sent{answer, timeTaken, isBookmarked, known ? m_saveStates.at(index).choices : 0, false};
    const int sequence = sendOf(index);
    FormFields fields =
        saveFields(testId, questionId, index, resultId, timeTaken, answer, isBookmarked, timeLeft);
    const std::optional<WebOutcome> outcome =
        co_await post(QStringLiteral("/save-answer"), std::move(fields));
    if (!outcome)
        co_return false;
    // latest is false for a reply older than one already settled for this question, and such a
    // reply neither marks the answer unsaved nor records it as saved.
    const bool latest = settle(index, sequence);
    if (!outcome->isReply()) {
        // The choice is sent again before the submission; a submission that waits for this save sends
        // it at once, and tells the student only when that fails too.
        if (latest)
            markUnsaved(index, sent);
        fail(*outcome, m_submitting ? QString() : QString::fromLatin1(answerNotSavedText));
        co_return false;
    }
    const bool saved = applySave(outcome->object(), index, sent, sentFrom, latest);
    m_isLoading = false;
    notify();
    co_return saved;
}

// Example: the third save of a question gets sequence 3; an unknown index gets 0.
int StartTestProveder::sendOf(int index)
{
    if (index < 0 || index >= m_saveStates.size())
        return 0;
    return ++m_saveStates[index].sent;
}

// Example: saves 1 and 2 of a question are sent and 2 answers first, settling at 2; when 1 answers
// later, 1 < 2, so it is not the latest. An index without state is never the latest.
bool StartTestProveder::settle(int index, int sent)
{
    if (index < 0 || index >= m_saveStates.size())
        return false;
    SaveState& state = m_saveStates[index];
    // An earlier save answered after a later one says nothing of the student's last choice.
    if (sent < state.settled)
        return false;
    state.settled = sent;
    return true;
}

bool StartTestProveder::applySave(const QJsonObject& reply, int index, const Unsent& sent,
                                  const std::optional<QString>& sentFrom, bool latest)
{
    // A refusal keeps the answer for resending only when it is the latest reply, and shows the
    // service's message either way.
    if (!succeeded(reply)) {
        if (latest)
            markUnsaved(index, sent);
        showReplyMessage(reply);
        return false;
    }
    if (latest)
        takeSaved(index, sent.timeTaken, sent.answer, sent.bookmark, sentFrom);
    calculate();
    notify();
    log(QStringLiteral("DDDD:") + number(index) + QLatin1Char(' ') + sent.answer);
    showReplyMessage(reply);
    // A successful save advances the current index to the next question, stopping at the last.
    if (m_currentIndex < m_questions.size() - 1) {
        ++m_currentIndex;
        log(number(int(m_questions.size())));
    }
    calculate();
    log(QStringLiteral("time_taken=>>>>> 0"));
    return true;
}

void StartTestProveder::takeSaved(int index, int timeTaken, const QString& answer, int isBookmarked,
                                  const std::optional<QString>& sentFrom)
{
    if (index < 0 || index >= m_answers.size() || index >= m_saveStates.size())
        return;
    exam::AnswerListModel& record = m_answers[index];
    record.timeTaken = timeTaken;
    record.bookmarked = isBookmarked;
    // The page's answer changes only if it still equals what the page held when the save went out.
    if (record.answerId == sentFrom)
        record.answerId = answer;
    // An empty answer marks the record not attempted, so a saved clear takes the question out of
    // the attempted ones.
    record.attempted = answer.isEmpty() ? 0 : 1;
    m_saveStates[index].savedAnswerId = answer;
    m_saveStates[index].unsent.reset();
}

void StartTestProveder::markUnsaved(int index, const Unsent& unsent)
{
    if (index < 0 || index >= m_saveStates.size())
        return;
    m_saveStates[index].unsent = unsent;
    calculate();
}

QString StartTestProveder::answerToResend(int index) const
{
    const SaveState& state = m_saveStates.at(index);
    // When the student made no choice since the failed send, exactly that answer is resent;
    // otherwise the page's current answer goes.
    if (state.unsent && state.unsent->choices == state.choices)
        return state.unsent->answer; // a clear included, whatever the page shows since
    return exam::recordedAnswer(m_answers.at(index));
}

QCoro::Task<StartTestProveder::Resent> StartTestProveder::resendUnsaved(int testId, int resultId,
                                                                        int timeLeft)
{
    // Answers are resent one at a time in question order; the first failure stops the loop and
    // leaves later unsent answers for the next try.
    for (int i = 0; i < m_saveStates.size(); ++i) {
        const SaveState state = m_saveStates.at(i);
        const std::optional<int> questionId = i < m_questions.size() ? m_questions.at(i).id : std::nullopt;
        if (!state.unsent || !questionId || i >= m_answers.size())
            continue;
        // The student was shown the refusal of this answer at the last try and chose nothing since: the
        // submission goes on without it, so a refusal never keeps the attempt from ending.
        if (state.unsent->refused && state.unsent->choices == state.choices)
            continue;
        Unsent again = *state.unsent;
        again.answer = answerToResend(i);
        again.choices = state.choices;
        again.refused = false;
        const std::optional<QString> sentFrom = m_answers.at(i).answerId;
        const int sent = sendOf(i);
        FormFields fields = saveFields(testId, *questionId, i, resultId, again.timeTaken, again.answer,
                                       again.bookmark, timeLeft);
        const std::optional<WebOutcome> outcome =
            co_await post(QStringLiteral("/save-answer"), std::move(fields));
        // Gone means the attempt was superseded or the holder destroyed, and the submission stops
        // without touching state.
        if (!outcome)
            co_return Resent::Gone;
        settle(i, sent);
        if (!outcome->isReply()) {
            // A failed resend keeps the answer unsent with the current choice count, so the next
            // submission sends it again.
            markUnsaved(i, again);
            fail(*outcome, QString::fromLatin1(answerNotSavedText));
            co_return Resent::Failed;
        }
        if (!succeeded(outcome->object())) {
            // The refusal is remembered: if the student then chooses nothing, the next submission
            // skips this question.
            again.refused = true;
            markUnsaved(i, again);
            m_isLoading = false;
            showReplyMessage(outcome->object());
            co_return Resent::Failed;
        }
        takeSaved(i, again.timeTaken, again.answer, again.bookmark, sentFrom);
        calculate();
    }
    co_return Resent::All;
}

QCoro::Task<> StartTestProveder::submitAnswerData(int testId, int resultId, int timeLeft)
{
    // A second submission, including one from the clock running out, is ignored while the first is
    // under way.
    if (m_submitting) {
        log(QStringLiteral("submission ignored: a submission is under way"));
        co_return;
    }
    log(QStringLiteral("test_id: ") + number(testId));
    // Stopping the clock and raising m_submitting before any await blocks new saves, clears,
    // pauses and choices for the rest of the submission.
    m_clock->stop();
    m_submitting = true;
    notify();

    // Every save and clear still on its way lands first: one that failed is sent again below, and none
    // reaches the service after the end.
    const QPointer<StartTestProveder> alive(this);
    const int attempt = m_attempt;
    co_await allSavesLanded();
    if (!alive || attempt != m_attempt)
        co_return;
    // Failed saves are resent before the end request; a failure or refusal ends the submission
    // here and lets the student try again.
    const Resent resent = co_await resendUnsaved(testId, resultId, timeLeft);
    if (resent == Resent::Gone)
        co_return;
    if (resent == Resent::Failed) {
        m_submitting = false;
        notify();
        co_return;
    }
    FormFields fields{{QStringLiteral("student_id"), number(session().customersId)},
                      {QStringLiteral("test_id"), number(testId)},
                      {QStringLiteral("result_id"), number(resultId)},
                      {QStringLiteral("time_left"), number(timeLeft)}};
    const std::optional<WebOutcome> outcome = co_await post(QStringLiteral("/end-test"), std::move(fields));
    if (!outcome)
        co_return;
    // A confirmed end opens the score page, with the result loading in the background.
    if (outcome->isReply() && succeeded(outcome->object())) {
        m_submitting = false;
        showReplyMessage(outcome->object());
        showEnded(testId, resultId, false);
        m_isLoading = false;
        notify();
        co_return;
    }

    // No readable reply, or a refusal: the service may have ended the attempt all the same (a reply
    // lost on its way, then "already submitted" for every try), and the attempt's result tells.
    outcome->logFailure();
    using EndCheck = ScoreTestResultProveder::EndCheck;
    // The check loads the result itself, so an Ended answer already holds it and showEnded does
    // not load it again.
    const EndCheck check =
        co_await holders().get<ScoreTestResultProveder>().loadEndedResult(testId, resultId);
    if (!alive || attempt != m_attempt)
        co_return;
    m_submitting = false;
    // Example: an unreadable end reply with a NotEnded check posts the not-submitted message; a
    // refused end reply with an Unknown check shows the refusal's own message.
    if (check == EndCheck::Ended)
        showEnded(testId, resultId, true);
    else if (outcome->isReply())
        showReplyMessage(outcome->object()); // refused for another reason: the student may try again
    else if (check == EndCheck::Unknown)
        Messages::post(QString::fromLatin1(submissionUnconfirmedText)); // neither reply could be read
    else
        Messages::post(QString::fromLatin1(testNotSubmittedText));
    m_isLoading = false;
    notify();
}

void StartTestProveder::showEnded(int testId, int resultId, bool resultLoaded)
{
    m_submitted = true;
    // Started without waiting, so the score page opens with its progress ring already on.
    if (!resultLoaded)
        holders().get<ScoreTestResultProveder>().loadResultData(testId, resultId);
    exams::pages::ScoreArgs args;
    // Total questions come from the loaded question list; title, total marks and duration stay
    // unset when no test record is held.
    args.totalQuestions = int(m_questions.size());
    if (!m_test.isEmpty()) {
        // The score page measures the score against the test's total marks and the time against its
        // duration, so it is handed both with the title.
        args.title = m_test.first().mockTitle;
        args.totalMarks = m_test.first().totalMarks;
        args.mockDuration = m_test.first().mockDuration;
    }
    ExamRoutes::current().showScore(args);
}

QCoro::Task<> StartTestProveder::pauseTest(int testId, int resultId)
{
    // Pausing is refused during a submission, which has already stopped the clock.
    if (m_submitting) {
        log(QStringLiteral("pause ignored: the attempt is being submitted"));
        co_return;
    }
    notify();
    FormFields fields{{QStringLiteral("student_id"), number(session().customersId)},
                      {QStringLiteral("test_id"), number(testId)},
                      {QStringLiteral("result_id"), number(resultId)}};
    const std::optional<WebOutcome> outcome = co_await post(QStringLiteral("/pause-test"), std::move(fields));
    if (!outcome)
        co_return;
    if (!outcome->isReply()) {
        // The attempt goes on with its countdown.
        fail(*outcome, QString::fromLatin1(testNotPausedText));
        co_return;
    }
    applyPause(outcome->object());
    m_isLoading = false;
    notify();
}

void StartTestProveder::applyPause(const QJsonObject& reply)
{
    // Only an accepted pause stops the countdown and returns home to a reloaded dashboard; a
    // refusal shows its message and the attempt goes on.
    if (!succeeded(reply)) {
        showReplyMessage(reply);
        return;
    }
    m_clock->stop();
    showReplyMessage(reply);
    Routes::current().reloadDashboard();
    Routes::current().goHome();
}

void StartTestProveder::dropStudentData()
{
    // beginAttempt comes first, so replies and save guards of the ending session are discarded
    // when they arrive.
    beginAttempt();
    m_clock->reset();
    m_starting = false;
    m_submitting = false;
    m_submitted = false;
    m_timeUp = false;
    m_isLoading = false;
    m_currentIndex = 0;
    m_counts = {};
    clearData();
}
