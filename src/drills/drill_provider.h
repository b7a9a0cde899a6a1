#pragma once

#include "page_names.h"

#include "core/holder.h"
#include "core/holder_load.h"
#include "core/student_data_owner.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

class Ticker;

// The engine of a daily drill, shared by the speed-math and the vocabulary drill: the score check that
// starts or resumes a run, one question at a time with its countdown, the local answer check, one score
// post per answer, the pause between questions and the result page at the end. The two drills differ
// only in their Settings and in how a question reply becomes a question.
//
// A run's time counts only while a drill page shows it: a page that is covered (a page pushed over the
// drill, or over the desktop layout whose pane it fills) holds the countdown and the pause where they
// stand, and the run goes on with the time it had once the page is on top again. A run stops for good
// when the student leaves it: closeTimer() (every desktop pane switch, and the phone drill page when it
// is popped) stops the countdown and the pause and forgets a question on its way, so nothing is posted
// for a question nobody saw. Starting the drill again from its tile resumes it from the service's
// counts.
class DrillProvider : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    // Status codes of checkList.
    enum Status { Open = 0, Right = 1, Wrong = 2 };

    static constexpr std::chrono::milliseconds questionTick{100};
    static constexpr std::chrono::milliseconds pauseTick{1000};
    static constexpr int pauseTicks = 2;

    struct Settings {
        drills::pages::Drill drill = drills::pages::Drill::SpeedMath;
        QString scoreEndpoint;
        QString questionEndpoint;
        QString answerEndpoint;
        double step = 0;  // what one question tick takes off progress
        QString title;    // of the result page
        QString scoreKey; // preference keys
        QString totalKey;
        QString listKey;
        bool printsStatusOnTap = false;
    };

    const QString& selected() const { return m_selected; }
    const QString& correctAnswer() const { return m_correctAnswer; }
    const QStringList& options() const { return m_options; }
    int pauseCount() const { return m_pauseCount; }
    const QList<int>& checkList() const { return m_checkList; }
    int total() const { return m_total; }
    // True while the score check or the first question of a run is on its way (the pages show a spinner).
    bool isLoading() const { return m_checkInFlight || (m_questionInFlight && m_firstQuestion); }
    // The first question of the run could not be loaded: the run has no question to show.
    bool hasFailed() const { return m_firstQuestion && m_questions.lastFailed(); }
    int correct() const { return m_correct; }
    int attempted() const { return m_attempted; }
    double progress() const { return m_progress; }
    // The question is shown and its countdown runs: only now does a tap count.
    bool isQuestionOpen() const;
    bool isPausing() const;

    // A drill page says whether it shows the run to the student; the countdown and the pause run only
    // while one does.
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return m_onScreen; }

    // Starts the countdown of the question just received.
    void startDecrement();
    // Starts the pause after a question; the counts are those at the moment the question ended.
    void startTimer(int attempted, int correct);
    // The student taps option optionIndex; false when the tap does not count (no question open, or no
    // such option).
    bool takeAnswer(int optionIndex);
    void save(int correct, int count);
    void saveIntList(const QList<int>& list);
    // Stops the countdown and the pause and forgets a question on its way; the question, the marks and
    // the counters stay for the page.
    void closeTimer();
    void dispose();

    // The end of a session: the run stops, its lists and counters are emptied and replies in flight
    // are dropped.
    void dropStudentData() override;

signals:
    // Each question tick and each new question, beside changed(): the ring's new value, so the drill
    // page repaints the ring alone.
    void progressChanged(double progress);

protected:
    // What the flow needs of a question.
    struct Question {
        QString answer;
        QStringList options;
    };

    DrillProvider(Settings settings, QObject* parent);

    QCoro::Task<> loadScore(int testCount);
    QCoro::Task<> loadQuestions(bool reset, int correct, int attempted, int doneCount, int total);
    QCoro::Task<> saveScore(int isCorrect);

    // Stores the reply as the drill's current record and returns its question. Throws DecodeError,
    // before anything changes, when the reply cannot be used.
    virtual Question takeQuestion(const QJsonValue& reply) = 0;
    // Forgets the current record.
    virtual void clearQuestion() = 0;

private:
    // What the run is doing between loads; its timer runs only while the run is on screen.
    enum class Phase { Idle, Open, Pause };

    void applyScore(const QJsonValue& reply, int testCount);
    void startRun(int correct, int attempted, int testCount);
    void resetRun(int correct, int attempted, int doneCount, int total);
    void applyQuestion(const QJsonValue& reply);
    void timeUp();
    void onQuestionTick();
    void onPauseTick();
    void openResult(int correctAnswers, int total);
    void forgetQuestion();
    void setPhase(Phase phase);
    void stopRun();
    void setStatus(int index, Status status);

    Settings m_settings;
    QString m_selected;
    QString m_correctAnswer;
    QString m_answer; // the right option of the current question
    QStringList m_options;
    int m_pauseCount = 0;
    QList<int> m_checkList;
    int m_total = 0;
    int m_correct = 0;
    int m_attempted = 0;
    double m_progress = 0.0;
    Ticker* m_questionTimer;
    Ticker* m_pauseTimer;
    // The counts the pause was started with.
    int m_pauseAttempted = 0;
    int m_pauseCorrect = 0;
    Phase m_phase = Phase::Idle;
    bool m_onScreen = false;

    HolderLoad m_checks;
    HolderLoad m_questions;
    bool m_checkInFlight = false;
    bool m_questionInFlight = false;
    bool m_firstQuestion = false; // the latest question load is the first of its run
};
