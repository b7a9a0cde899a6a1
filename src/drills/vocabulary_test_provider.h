#pragma once

#include "drill_provider.h"
#include "records.h"

// The daily vocabulary drill: a meaning is shown, the matching word is picked from the record's word
// and the other choices in a random order; 20 s a question.
class VocabularyTestProvider : public DrillProvider {
    Q_OBJECT
public:
    explicit VocabularyTestProvider(QObject* parent = nullptr);

    // The current question; empty before the first.
    const drills::VocabularyTestModel& model() const { return m_model; }

    // The drill's entry point: asks the service how far the student got and resumes the run of
    // testCount questions, starts a fresh one, or shows the result of a finished one.
    QCoro::Task<> loadVocabularyScore(int testCount);
    // Starts a run when reset is true (the counts set it up), then fetches one question.
    QCoro::Task<> loadVocabularyQuations(bool reset, int correct, int attempted, int doneCount, int total);
    // Posts one answer: isCorrect 1 right, 0 wrong or time up.
    QCoro::Task<> saveVocabularyScore(int isCorrect);

protected:
    Question takeQuestion(const QJsonValue& reply) override;
    void clearQuestion() override;

private:
    drills::VocabularyTestModel m_model;
};
