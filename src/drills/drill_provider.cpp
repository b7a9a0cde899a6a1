#include "drill_provider.h"

#include "drill_routes.h"
#include "records.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/preferences.h"
#include "core/session.h"
#include "core/tick_source.h"
#include "core/ticker.h"
#include "core/web_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

template<class T> T* service()
{
    return HolderRegistry::current() ? holders().service<T>() : nullptr;
}

FormFields studentFields()
{
    return {{QStringLiteral("student_id"), QString::number(session().customersId)}};
}

QString listText(const QStringList& texts)
{
    return QLatin1Char('[') + texts.join(QLatin1String(", ")) + QLatin1Char(']');
}

QString listText(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return listText(texts);
}

// The first score element, checked: both counts must be there to start or to show a run.
std::optional<drills::DrillScore> firstScore(const drills::DrillScoreReply& reply)
{
    if (!reply.score)
        throw DecodeError(QStringLiteral("expected a list"), QStringLiteral("score"));
    if (reply.score->isEmpty())
        return std::nullopt;
    const drills::DrillScore& first = reply.score->first();
    if (!first.attemptedQuestions)
        throw DecodeError(QStringLiteral("expected an integer"), QStringLiteral("attempted_questions"));
    if (!first.correctAnswers)
        throw DecodeError(QStringLiteral("expected an integer"), QStringLiteral("correct_answers"));
    return first;
}

// The service took an answer when its reply, of the HTTP status 200, says "status": "success", as its
// drill replies do.
bool answerTaken(const WebOutcome& outcome)
{
    return outcome.isReply() &&
           outcome.object().value(QStringLiteral("status")).toString() == QLatin1String("success");
}

} // namespace

DrillProvider::DrillProvider(Settings settings, QObject* parent)
    : Holder(parent)
    , m_settings(std::move(settings))
    , m_questionTimer(TickSource::current().createTicker(this))
    , m_pauseTimer(TickSource::current().createTicker(this))
{
    connect(m_questionTimer, &Ticker::ticked, this, &DrillProvider::onQuestionTick);
    connect(m_pauseTimer, &Ticker::ticked, this, &DrillProvider::onPauseTick);
}

bool DrillProvider::isQuestionOpen() const
{
    return m_questionTimer->isActive();
}

bool DrillProvider::isPausing() const
{
    return m_pauseTimer->isActive();
}

void DrillProvider::setOnScreen(bool onScreen)
{
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    setPhase(m_phase);
    notify();
}

void DrillProvider::setPhase(Phase phase)
{
    m_phase = phase;
    // A held timer starts again with a whole interval: the student gains at most a part of one tick.
    const auto follow = [this](Ticker* timer, Phase runsIn, std::chrono::milliseconds interval) {
        const bool runs = m_phase == runsIn && m_onScreen;
        if (runs && !timer->isActive())
            timer->start(interval);
        else if (!runs && timer->isActive())
            timer->stop();
    };
    follow(m_questionTimer, Phase::Open, questionTick);
    follow(m_pauseTimer, Phase::Pause, pauseTick);
}

QCoro::Task<> DrillProvider::loadScore(int testCount)
{
    const int generation = m_checks.next();
    m_checkInFlight = true;
    notify();
    co_await m_checks.run(
        this, generation, m_settings.scoreEndpoint, studentFields(),
        [this, testCount](const QJsonValue& reply) { applyScore(reply, testCount); },
        [this] {
            m_checkInFlight = false;
            notify();
        });
}

void DrillProvider::applyScore(const QJsonValue& reply, int testCount)
{
    const auto score = json::fromJsonValue<drills::DrillScoreReply>(reply, "score reply");
    const bool success = score.status.value_or(QString()) == QLatin1String("success");
    const std::optional<drills::DrillScore> first = success ? firstScore(score) : std::nullopt;
    m_checkInFlight = false;
    if (success) {
        log(QStringLiteral("score"));
        if (!first)
            startRun(0, 0, testCount);
        else if (*first->attemptedQuestions < testCount)
            startRun(*first->correctAnswers, *first->attemptedQuestions, testCount);
        else
            openResult(*first->correctAnswers, testCount);
    }
    notify();
}

void DrillProvider::startRun(int correct, int attempted, int testCount)
{
    // The page comes first: on the desktop its pane switch stops both drills and forgets their
    // questions on the way, and this run's first question must not be one of them.
    DrillRoutes::current().showDrill({m_settings.drill, testCount});
    loadQuestions(true, correct, attempted, attempted, testCount);
}

QCoro::Task<> DrillProvider::loadQuestions(bool reset, int correct, int attempted, int doneCount, int total)
{
    // A new question ends whatever the previous one left running.
    setPhase(Phase::Idle);
    m_selected.clear();
    m_correctAnswer.clear();
    if (reset)
        resetRun(correct, attempted, doneCount, total);
    const int generation = m_questions.next();
    m_questionInFlight = true;
    m_firstQuestion = reset;
    notify();
    co_await m_questions.run(
        this, generation, m_settings.questionEndpoint, {},
        [this](const QJsonValue& reply) { applyQuestion(reply); },
        [this] {
            m_questionInFlight = false;
            // A later question leaves the one before on the page; the first of a run has none of its own.
            if (hasFailed())
                forgetQuestion();
            notify();
        });
}

void DrillProvider::forgetQuestion()
{
    clearQuestion();
    m_selected.clear();
    m_correctAnswer.clear();
    m_answer.clear();
    m_options.clear();
    m_progress = 0.0;
    emit progressChanged(m_progress);
}

void DrillProvider::resetRun(int correct, int attempted, int doneCount, int total)
{
    m_checkList.clear();
    for (int i = 0; i < total; ++i) {
        const bool done = i < doneCount;
        if (doneCount >= 1)
            log((done ? QStringLiteral("newData") : QStringLiteral("newDataNotUpdated")));
        m_checkList << (done ? Right : Open);
    }
    m_total = total;
    m_correct = correct;
    m_attempted = attempted;
    log(QStringLiteral("count: ") + QString::number(m_correct));
    log(QStringLiteral("Total: ") + QString::number(m_attempted));
}

void DrillProvider::applyQuestion(const QJsonValue& reply)
{
    Question question = takeQuestion(reply);
    m_questionInFlight = false;
    m_answer = std::move(question.answer);
    m_options = std::move(question.options);
    log(listText(m_options));
    startDecrement();
    notify();
}

void DrillProvider::startDecrement()
{
    m_progress = 1.0;
    emit progressChanged(m_progress);
    notify();
    // A new question's countdown starts from a whole tick, even where the last one still ran.
    m_questionTimer->stop();
    setPhase(Phase::Open);
}

void DrillProvider::onQuestionTick()
{
    if (m_progress > 0) {
        m_progress = std::clamp(m_progress - m_settings.step, 0.0, 1.0);
        emit progressChanged(m_progress);
        notify();
        return;
    }
    timeUp();
}

void DrillProvider::timeUp()
{
    setPhase(Phase::Idle);
    ++m_attempted;
    setStatus(m_attempted - 1, Open);
    saveScore(0);
    startTimer(m_attempted, m_correct);
}

bool DrillProvider::takeAnswer(int optionIndex)
{
    if (!isQuestionOpen() || optionIndex < 0 || optionIndex >= m_options.size())
        return false;
    ++m_attempted;
    m_selected = m_options.at(optionIndex);
    m_correctAnswer = m_answer;
    // Character for character: a difference of case or of a blank makes the answer wrong.
    const bool right = m_selected == m_correctAnswer;
    if (right)
        ++m_correct;
    log(QStringLiteral("total_count: ") + QString::number(m_attempted));
    saveScore(right ? 1 : 0);
    setStatus(m_attempted - 1, right ? Right : Wrong);
    if (m_settings.printsStatusOnTap)
        log(listText(m_checkList));
    notify();
    // Only the countdown stops here, so the ring keeps the time that was left; the pause follows.
    setPhase(Phase::Idle);
    notify();
    startTimer(m_attempted, m_correct);
    return true;
}

void DrillProvider::startTimer(int attempted, int correct)
{
    m_pauseAttempted = attempted;
    m_pauseCorrect = correct;
    m_pauseCount = pauseTicks;
    m_pauseTimer->stop();
    setPhase(Phase::Pause);
    notify();
}

void DrillProvider::onPauseTick()
{
    if (m_pauseCount > 0) {
        --m_pauseCount;
        notify();
        return;
    }
    setPhase(Phase::Idle);
    if (m_pauseAttempted < m_total) {
        loadQuestions(false, 0, 0, 0, 0);
        save(m_pauseCorrect, m_pauseAttempted);
        saveIntList(m_checkList);
        return;
    }
    save(m_pauseCorrect, m_total);
    saveIntList(m_checkList);
    openResult(m_pauseCorrect, m_total);
}

void DrillProvider::openResult(int correctAnswers, int total)
{
    DrillRoutes::current().showDrillResult({correctAnswers, total, m_settings.title});
}

QCoro::Task<> DrillProvider::saveScore(int isCorrect)
{
    notify();
    FormFields fields = studentFields();
    fields.append({QStringLiteral("is_correct"), QString::number(isCorrect)});
    const QPointer<DrillProvider> alive(this);
    const WebOutcome outcome =
        co_await WebRequest::post(m_settings.answerEndpoint, std::move(fields), WebOutcome::anObjectWith200);
    if (!alive)
        co_return;
    // The reply carries nothing else the drill uses. An answer the service did not take (no reply,
    // another HTTP status, or a reply that does not say "success") leaves its count behind the marks
    // shown: the student is told, and the run goes on.
    if (!answerTaken(outcome)) {
        if (outcome.isReply())
            log(QStringLiteral("API Error: the answer was not taken"));
        else
            outcome.logFailure();
        Messages::post(QString::fromLatin1(Messages::answerNotSavedText));
    }
    notify();
}

void DrillProvider::save(int correct, int count)
{
    if (Preferences* preferences = service<Preferences>()) {
        preferences->setValue(m_settings.scoreKey, correct);
        preferences->setValue(m_settings.totalKey, count);
    }
    notify();
}

void DrillProvider::saveIntList(const QList<int>& list)
{
    Preferences* preferences = service<Preferences>();
    if (!preferences)
        return;
    QJsonArray array;
    for (int status : list)
        array.append(status);
    preferences->setValue(m_settings.listKey,
                          QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    preferences->sync();
}

void DrillProvider::setStatus(int index, Status status)
{
    if (index >= 0 && index < m_checkList.size())
        m_checkList[index] = status;
}

void DrillProvider::stopRun()
{
    setPhase(Phase::Idle);
    m_questions.dropInFlight();
    m_questionInFlight = false;
}

void DrillProvider::closeTimer()
{
    stopRun();
    notify();
}

void DrillProvider::dispose()
{
    stopRun();
}

void DrillProvider::dropStudentData()
{
    stopRun();
    m_checks.forget();
    m_questions.forget();
    m_checkInFlight = false;
    forgetQuestion();
    m_pauseCount = 0;
    m_checkList.clear();
    m_total = 0;
    m_correct = 0;
    m_attempted = 0;
    notify();
}
