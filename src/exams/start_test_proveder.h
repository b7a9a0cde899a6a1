#pragma once

#include "exam_clock.h"
#include "exam_records.h"
#include "legend_counts.h"

#include "core/form_fields.h"
#include "core/holder.h"
#include "core/messages.h"
#include "core/student_data_owner.h"
#include "core/web_outcome.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QScopeGuard>
#include <QString>

#include <functional>
#include <optional>

// The one test attempt under way: starts or continues a test, keeps the records of the start reply, its
// clock and its legend's counts, saves answers, pauses and submits (also when the countdown runs out).
// Every reply carries the attempt it belongs to; a reply of an earlier attempt is dropped.
class StartTestProveder : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    static constexpr const char* answerNotSavedText = Messages::answerNotSavedText;
    static constexpr const char* testNotSubmittedText =
        "Test not submitted. Check the connection and try again.";
    // Neither the end nor the check of the attempt's result could be read: the service may hold it.
    static constexpr const char* submissionUnconfirmedText =
        "Could not confirm the submission. Check the connection and try again.";
    static constexpr const char* testNotPausedText = "Test not paused. Check the connection and try again.";

    explicit StartTestProveder(QObject* parent = nullptr);

    const QList<exam::QuestionList>& questions() const { return m_questions; }
    const QList<exam::Test>& test() const { return m_test; }
    const QList<exam::Result>& result() const { return m_result; }
    const QList<exam::AnswerListModel>& answers() const { return m_answers; }
    bool isLoading() const { return m_isLoading; }
    int elapsed() const { return m_clock->elapsed(); }
    int timeLeft() const { return m_clock->timeLeft(); }
    int timeLeftSent() const { return m_clock->timeLeftSent(); }
    int currentIndex() const { return m_currentIndex; }
    int answered() const { return m_counts.answered; }
    int notAnswered() const { return m_counts.notAnswered; }
    int marked() const { return m_counts.marked; }
    int answeredMarked() const { return m_counts.answeredMarked; }
    bool isCountdownRunning() const { return m_clock->isCountdownRunning(); }
    // A start or a submission whose reply has not been handled yet; a second one is ignored meanwhile.
    bool isStarting() const { return m_starting; }
    bool isSubmitting() const { return m_submitting; }
    // The attempt is over for the exam pages: its submission succeeded, or the countdown ran out and
    // submitted it. Its controls send nothing more then.
    bool isEnded() const { return m_submitted || m_timeUp; }
    // The submission succeeded; a time-up whose submission failed can still be submitted again.
    bool isSubmitted() const { return m_submitted; }
    // The attempt takes answers and a pause: it has not ended and no submission is on its way.
    bool takesAnswers() const { return !isEnded() && !m_submitting; }

    // The last save or clear of the question at index failed (or was refused): the palette and the
    // legend show it as not answered until a save of it succeeds, and the submission first sends again
    // what the student chose last on it (what that save sent, or a choice made since).
    bool isUnsaved(int index) const;

    // The ids of element 0 of test and result, when the start brought them.
    std::optional<int> testId() const;
    std::optional<int> resultId() const;

    // Palette taps: shows the question at index (ignored outside the questions); nothing is saved.
    void setCurrentIndex(int index);
    // Option taps and typing: records the answer of the question at index locally; nothing is sent.
    // Ignored while a submission is on its way.
    void setAnswerId(int index, const QString& answerId);

    // Starts or continues the test; opens the exam page, the course catalogue or shows the refusal.
    // A start while another is under way is ignored.
    QCoro::Task<> loadStartTestData(int testId);
    void startTimer();
    void endTimer();
    void calculate();
    void clearData();
    QString getTimerText() const { return m_clock->text(); }
    static QString timerText(int seconds) { return ExamClock::timerText(seconds); }

    // Saves one answer; ignored while a submission is on its way, like the clear and the pause below.
    QCoro::Task<> saveAnswerData(int testId, int questionId, int index, int resultId, int timeTaken,
                                 QString answer, int isBookmarked, int timeLeft);
    // The phone's "clear response": the answer at index goes at once, then the empty answer is saved;
    // when that save fails the previous answer comes back, so the page never shows no answer while the
    // service keeps one; the submission still sends the clear again, the student's last choice.
    QCoro::Task<> clearResponseAtOnce(int testId, int questionId, int index, int resultId, int timeTaken,
                                      int timeLeft);
    // Ends the attempt: first waits for every save and clear still on its way, then sends again every
    // answer whose save failed, and only then posts the end. A resend that is lost or refused stops the
    // submission with its message (a refused one is not sent again until the student chooses anew, so
    // the next try can end the attempt). When the end's outcome is not known (no readable reply) or the
    // service refuses it, the attempt's result tells whether the service ended it; only then does the
    // attempt stay open for another try. A submission while another is under way is ignored.
    QCoro::Task<> submitAnswerData(int testId, int resultId, int timeLeft);
    QCoro::Task<> pauseTest(int testId, int resultId);

    // The end of a session stops both timers, empties the attempt and drops every reply in flight.
    void dropStudentData() override;

signals:
    // Each second of the countdown, beside changed(): the clock's new text, so the exam page updates
    // its clock alone.
    void timerTextChanged(const QString& text);
    // The last save or clear of the attempt that was on its way has landed, or the attempt is over.
    void savesLanded();

private:
    // A save or clear of a question whose reply failed: what it sent, to be sent again.
    struct Unsent {
        QString answer;
        int timeTaken = 0;
        int bookmark = 0;
        int choices = 0;      // the question's choices when it left
        bool refused = false; // sent again at a submission and refused there
    };
    // What the client knows of each question's answer on the service.
    struct SaveState {
        std::optional<QString> savedAnswerId; // from the start reply or the last successful save
        std::optional<Unsent> unsent;         // the student's latest save or clear of it failed
        int choices = 0;                      // the student's choices and typing on it so far
        int sent = 0;                         // its saves and clears sent so far
        int settled = 0;                      // the latest sent of those whose reply was handled
    };
    enum class Resent { All, Failed, Gone };

    // Counts a save or clear of this attempt as on its way for as long as the guard lives.
    [[nodiscard]] QScopeGuard<std::function<void()>> onItsWay();
    // Returns once no save or clear of the attempt is on its way (at once when none is). When the
    // holder goes away meanwhile it never returns, so the caller never touches a holder that is gone.
    QCoro::Task<> allSavesLanded();
    // A new attempt (a start, the end of a session): replies on their way are dropped from here on, and
    // a submission that waits for them stops waiting.
    void beginAttempt();

    // Posts one exam request; nothing when the attempt changed or the holder went away meanwhile.
    QCoro::Task<std::optional<WebOutcome>> post(QString endpoint, FormFields fields);

    // Saves one answer; true when the service took it for this attempt.
    QCoro::Task<bool> save(int testId, int questionId, int index, int resultId, int timeTaken, QString answer,
                           int isBookmarked, int timeLeft);
    // A save of the question at index leaves: its number among the question's saves.
    int sendOf(int index);
    // The reply of save number sent of the question at index is handled: true when no later save of it
    // has been answered already, so that its outcome is the question's latest word.
    bool settle(int index, int sent);
    static FormFields saveFields(int testId, int questionId, int index, int resultId, int timeTaken,
                                 const QString& answer, int isBookmarked, int timeLeft);
    // Sends again what the student chose last on every unsaved question; a lost or refused resend stops
    // the submission with its message.
    QCoro::Task<Resent> resendUnsaved(int testId, int resultId, int timeLeft);
    // What goes again for an unsaved question: what its failed save sent, or the recorded answer when
    // the student chose anew since.
    QString answerToResend(int index) const;
    // The countdown found no time left: the attempt is submitted with the time left last sent.
    void timeRanOut();
    QList<LegendCounts::Question> legendQuestions() const;
    void applyStart(const QJsonObject& reply);
    // latest: no later save of the question was answered first (see settle).
    bool applySave(const QJsonObject& reply, int index, const Unsent& sent,
                   const std::optional<QString>& sentFrom, bool latest);
    // The service took answer for the question at index; sentFrom is the question's recorded answer when
    // the save left, so that a choice or a character made since stays recorded.
    void takeSaved(int index, int timeTaken, const QString& answer, int isBookmarked,
                   const std::optional<QString>& sentFrom);
    void markUnsaved(int index, const Unsent& unsent);
    // The attempt has ended on the service: the score page opens (its result loading unless loaded).
    void showEnded(int testId, int resultId, bool resultLoaded);
    void applyPause(const QJsonObject& reply);
    // Ends a failed exchange: logs the reason once, clears the loading flag and shows message.
    void fail(const WebOutcome& outcome, const QString& message);
    void fail(const QString& reason, const QString& message);

    QList<exam::QuestionList> m_questions;
    QList<exam::Test> m_test;
    QList<exam::Result> m_result;
    QList<exam::AnswerListModel> m_answers;
    QList<SaveState> m_saveStates; // by position, like m_answers
    bool m_isLoading = false;
    int m_currentIndex = 0;
    ExamClock* m_clock; // a child of the holder
    LegendCounts m_counts;
    bool m_starting = false;
    bool m_submitting = false;
    bool m_submitted = false;
    bool m_timeUp = false;
    int m_attempt = 0;         // grows with every start and every end of a session
    int m_savesOnTheirWay = 0; // saves and clears of this attempt whose reply has not been handled
};
