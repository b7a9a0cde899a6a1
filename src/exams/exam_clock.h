#pragma once

#include <QObject>
#include <QString>

class Ticker;

// The clock of a test attempt: the countdown of the time left and the counter of the seconds elapsed,
// each ticking once a second through the holders' tick source. It keeps the time left that a save or a
// submission sends, gives each second of the countdown its text, and says when a tick finds no time left.
class ExamClock : public QObject {
    Q_OBJECT
public:
    explicit ExamClock(QObject* parent = nullptr);

    int elapsed() const { return m_elapsed; }
    int timeLeft() const { return m_timeLeft; }
    // The time left as of the last tick or the attempt's start: what a save or a submission sends.
    int timeLeftSent() const { return m_timeLeftSent; }
    bool isCountdownRunning() const;
    QString text() const;
    // The countdown text of seconds: minutes (not capped) and seconds, each at least two digits.
    static QString timerText(int seconds);

    // The attempt's time from its start reply; a save in the first second sends it, not the last tick of
    // an earlier attempt.
    void setTimeLeft(int seconds);
    // (Re)starts the countdown from the time left: the first tick comes one second from now.
    void startCountdown();
    // Counts the elapsed seconds again from zero.
    void startElapsed();
    // Stops both; the time left and the elapsed seconds stay as they are.
    void stop();
    // A new start finds an attempt that the student left: both stop, and a countdown that was still
    // running reads zero until the start reply brings the new attempt's time.
    void abandon();
    // The end of a session: both stop and the elapsed counter goes back to zero.
    void reset();

signals:
    // Each second of the countdown: its new text.
    void timerTextChanged(const QString& text);
    // A tick found no time left; the countdown has stopped, so this comes once until it starts again.
    void timeUp();
    // After each tick of either, once the clock has taken it.
    void ticked();

private:
    // A ticker is made on its first start, from the tick source current then.
    Ticker* ticker(Ticker*& slot, void (ExamClock::*onTick)());
    void countdownTick();
    void elapsedTick();

    int m_elapsed = 0;
    int m_timeLeft = 1;
    int m_timeLeftSent = 0;
    Ticker* m_countdown = nullptr;
    Ticker* m_elapsedCounter = nullptr;
};
