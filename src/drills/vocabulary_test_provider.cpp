/*
 * Configures the shared drill provider for the vocabulary drill and turns a question reply into a
 * question with shuffled choices. The three public calls only forward to the base class's score,
 * question and answer steps. takeQuestion and clearQuestion override the base class's hooks, and
 * takeQuestion keeps the decoded record in m_model, which model() exposes.
 */
#include "vocabulary_test_provider.h"

#include "core/decode_error.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// Fills every setting the base class takes for this drill: the three endpoints, the title, the
// score, total and list keys, and a step of 0.005.
DrillProvider::Settings vocabularySettings()
{
    DrillProvider::Settings s;
    s.drill = drills::pages::Drill::Vocabulary;
    s.scoreEndpoint = QStringLiteral("/vocabulary-score");
    s.questionEndpoint = QStringLiteral("/vocabulary-questions");
    s.answerEndpoint = QStringLiteral("/save-vocabulary-score");
    s.step = 0.005;
    s.title = QStringLiteral("Vocabulary");
    s.scoreKey = QStringLiteral("vocabulary_score");
    s.totalKey = QStringLiteral("vocabulary_total");
    s.listKey = QStringLiteral("checkList");
    return s;
}

} // namespace

VocabularyTestProvider::VocabularyTestProvider(QObject* parent)
    : DrillProvider(vocabularySettings(), parent)
{}

QCoro::Task<> VocabularyTestProvider::loadVocabularyScore(int testCount)
{
    return loadScore(testCount);
}

QCoro::Task<> VocabularyTestProvider::loadVocabularyQuations(bool reset, int correct, int attempted,
                                                             int doneCount, int total)
{
    return loadQuestions(reset, correct, attempted, doneCount, total);
}

QCoro::Task<> VocabularyTestProvider::saveVocabularyScore(int isCorrect)
{
    return saveScore(isCorrect);
}

DrillProvider::Question VocabularyTestProvider::takeQuestion(const QJsonValue& reply)
{
    drills::VocabularyTestModel model =
        json::fromJsonValue<drills::VocabularyTestModel>(reply, "vocabulary-questions");
    // The first record is the question and its word the answer; without them, or without the list of
    // other choices, the question cannot be asked.
    if (!model.randomRecord || model.randomRecord->isEmpty())
        throw DecodeError(QStringLiteral("expected a first record"), QStringLiteral("random_record"));
    const std::optional<QString>& word = model.randomRecord->first().word;
    if (!word)
        throw DecodeError(QStringLiteral("expected a text"), QStringLiteral("word"));
    if (!model.options)
        throw DecodeError(QStringLiteral("expected a list"), QStringLiteral("options"));
    // The right word goes in first, so it is among the choices even when no option carries it; an
    // option equal to it is added again, so options "apt" and "keen" for the word "apt" give the
    // choices apt, apt, keen.
    QStringList options{*word};
    for (const drills::Options& option : *model.options)
        if (option.word) // a choice without a word has nothing to show
            options << *option.word;
    // Uses the global generator, so the right word's position varies from question to question.
    std::shuffle(options.begin(), options.end(), *QRandomGenerator::global());
    // Built before m_model takes the record, because word refers into model and would point at
    // moved-from data after the move.
    Question question{*word, options};
    // Stored only after every check has passed, so a refused reply leaves the previous question in
    // place.
    m_model = std::move(model);
    return question;
}

void VocabularyTestProvider::clearQuestion()
{
    // Resets to a default record, the same empty state model() has before the first question.
    m_model = {};
}
