/*
 * Configures DrillProvider for speed math and decodes its questions. speedMathSettings fixes the
 * endpoints, the title, the keys and the step size, and the three public loaders only forward to
 * DrillProvider's shared run logic. takeQuestion turns a reply into m_model and hands back the
 * answer and options, and clearQuestion empties the model again.
 */
#include "speed_math_test_provider.h"

#include "core/decode_error.h"

namespace {

DrillProvider::Settings speedMathSettings()
{
    DrillProvider::Settings s;
    s.drill = drills::pages::Drill::SpeedMath;
    s.scoreEndpoint = QStringLiteral("/speedmath-score");
    s.questionEndpoint = QStringLiteral("/speed-math");
    s.answerEndpoint = QStringLiteral("/save-speedmath-score");
    // Each step takes 1/900 off the share, so 900 steps empty a full ring.
    s.step = 1.0 / 900;
    s.title = QStringLiteral("Speed Math");
    s.scoreKey = QStringLiteral("speed_score");
    s.totalKey = QStringLiteral("speed_total");
    s.listKey = QStringLiteral("checkListData");
    s.printsStatusOnTap = true;
    return s;
}

} // namespace

SpeedMathTestProvider::SpeedMathTestProvider(QObject* parent)
    : DrillProvider(speedMathSettings(), parent)
{}

QCoro::Task<> SpeedMathTestProvider::loadSpeedmathScore(int testCount)
{
    return loadScore(testCount);
}

QCoro::Task<> SpeedMathTestProvider::loadSpeedMethQuations(bool reset, int correct, int attempted,
                                                           int doneCount, int total)
{
    return loadQuestions(reset, correct, attempted, doneCount, total);
}

QCoro::Task<> SpeedMathTestProvider::saveSpeedmathScore(int isCorrect)
{
    return saveScore(isCorrect);
}

DrillProvider::Question SpeedMathTestProvider::takeQuestion(const QJsonValue& reply)
{
    drills::SpeedMathTestModel model = json::fromJsonValue<drills::SpeedMathTestModel>(reply, "speed-math");
    // A question without options cannot be answered, and one without its answer cannot be checked.
    if (!model.options || model.options->isEmpty())
        throw DecodeError(QStringLiteral("expected a list of options"), QStringLiteral("options"));
    if (!model.answer)
        throw DecodeError(QStringLiteral("expected a text"), QStringLiteral("Answer"));
    // m_model is replaced only once both checks pass, so a rejected reply leaves the previous
    // question in place.
    m_model = std::move(model);
    return {*m_model.answer, *m_model.options};
}

void SpeedMathTestProvider::clearQuestion()
{
    // Resets every field to empty, so model() reads as it did before the first question.
    m_model = {};
}
