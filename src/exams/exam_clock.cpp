/*
 * Runs two one-second tickers, one counting down the time left and one counting up the elapsed
 * seconds; each is created on its first start from the tick source that is current then. A
 * countdown tick either lowers the time left, copies it to the sent value and emits the new text,
 * or, when no time is left, stops itself and emits timeUp. Both kinds of tick then emit ticked.
 */
#include "exam_clock.h"

#include "core/tick_source.h"
#include "core/ticker.h"

using namespace std::chrono_literals;

namespace {

constexpr auto tickInterval = 1000ms;

} // namespace

ExamClock::ExamClock(QObject* parent)
    : QObject(parent)
{}

bool ExamClock::isCountdownRunning() const
{
    return m_countdown && m_countdown->isActive();
}

QString ExamClock::text() const
{
    return timerText(m_timeLeft);
}

QString ExamClock::timerText(int seconds)
{
    const int minutes = seconds / 60;
    // The double modulo keeps the seconds part in 0..59: 125 gives "02:05", and -5 gives minutes 0
    // and seconds 55, shown as "00:55".
    const int rest = (seconds % 60 + 60) % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

void ExamClock::setTimeLeft(int seconds)
{
    m_timeLeft = seconds;
    m_timeLeftSent = seconds;
}

void ExamClock::startCountdown()
{
    ticker(m_countdown, &ExamClock::countdownTick)->start(tickInterval);
}

void ExamClock::startElapsed()
{
    m_elapsed = 0;
    ticker(m_elapsedCounter, &ExamClock::elapsedTick)->start(tickInterval);
}

void ExamClock::stop()
{
    if (m_countdown)
        m_countdown->stop();
    if (m_elapsedCounter)
        m_elapsedCounter->stop();
}

void ExamClock::abandon()
{
    if (isCountdownRunning())
        m_timeLeft = 0;
    stop();
}

void ExamClock::reset()
{
    stop();
    m_elapsed = 0;
}

Ticker* ExamClock::ticker(Ticker*& slot, void (ExamClock::*onTick)())
{
    // The slot is filled only once, so later starts reuse the same ticker and its single
    // connection rather than connecting again.
    if (!slot) {
        slot = TickSource::current().createTicker(this);
        connect(slot, &Ticker::ticked, this, onTick);
    }
    return slot;
}

void ExamClock::countdownTick()
{
    // A time of zero or less stops the countdown without decrementing, so the time left never goes
    // below the value it reached.
    if (m_timeLeft <= 0) {
        m_countdown->stop();
        emit timeUp();
    } else {
        --m_timeLeft;
        m_timeLeftSent = m_timeLeft;
        emit timerTextChanged(text());
    }
    emit ticked();
}

void ExamClock::elapsedTick()
{
    ++m_elapsed;
    emit ticked();
}
