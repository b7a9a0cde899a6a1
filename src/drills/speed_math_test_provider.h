#pragma once

#include "drill_provider.h"
#include "records.h"

// The daily speed-math drill: an equation is shown, its answer is picked from the options; 90 s a
// question.
class SpeedMathTestProvider : public DrillProvider {
    Q_OBJECT
public:
    explicit SpeedMathTestProvider(QObject* parent = nullptr);

    // The current question; empty before the first.
    const drills::SpeedMathTestModel& model() const { return m_model; }

    // The drill's entry point: asks the service how far the student got and resumes the run of
    // testCount questions, starts a fresh one, or shows the result of a finished one.
    QCoro::Task<> loadSpeedmathScore(int testCount);
    // Starts a run when reset is true (the counts set it up), then fetches one question.
    QCoro::Task<> loadSpeedMethQuations(bool reset, int correct, int attempted, int doneCount, int total);
    // Posts one answer: isCorrect 1 right, 0 wrong or time up.
    QCoro::Task<> saveSpeedmathScore(int isCorrect);

protected:
    Question takeQuestion(const QJsonValue& reply) override;
    void clearQuestion() override;

private:
    drills::SpeedMathTestModel m_model;
};
