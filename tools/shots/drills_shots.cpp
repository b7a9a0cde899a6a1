// The drills of each screen set against the demo service: both drill pages in the middle of a run
// (one question answered right, one wrong, one timed out, the next one open), the pause after a wrong
// answer, and the result page that ends each run.
#include "shots.h"

#include "core/session.h"
#include "drills/drill_provider.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"

#include <QCoroTask>

namespace {

using namespace shots;

struct Drill {
    bool speed;
    QString name;
};

DrillProvider& holderOf(ShotApp& app, const Drill& drill)
{
    if (drill.speed)
        return app.registry.get<SpeedMathTestProvider>();
    return app.registry.get<VocabularyTestProvider>();
}

QString rightAnswer(ShotApp& app, const Drill& drill)
{
    if (drill.speed)
        return app.registry.get<SpeedMathTestProvider>().model().answer.value_or(QString());
    const auto& records = app.registry.get<VocabularyTestProvider>().model().randomRecord;
    return records && !records->isEmpty() ? records->first().word.value_or(QString()) : QString();
}

// Waits until the next question is open, or the run has ended on its result page.
void waitForQuestion(ShotApp& app, DrillProvider& holder)
{
    waitUntil(
        [&] {
            const Page* top = app.navigator.top();
            return holder.isQuestionOpen() ||
                   (top && top->pageName() == QLatin1String("VocabularyScoreScreen"));
        },
        5000);
    wait(200);
}

void answer(ShotApp& app, const Drill& drill, bool right)
{
    DrillProvider& holder = holderOf(app, drill);
    const QString correct = rightAnswer(app, drill);
    for (int i = 0; i < holder.options().size(); ++i) {
        if ((holder.options().at(i) == correct) == right) {
            holder.takeAnswer(i);
            return;
        }
    }
}

void nextQuestion(ShotApp& app)
{
    app.ticks.fire(DrillProvider::pauseTick, 3);
}

void shootDrill(const Shots& shots, ShotApp& app, const Drill& drill, const QString& look)
{
    DrillProvider& holder = holderOf(app, drill);
    if (drill.speed)
        app.registry.get<SpeedMathTestProvider>().loadSpeedmathScore(6);
    else
        app.registry.get<VocabularyTestProvider>().loadVocabularyScore(6);
    waitForQuestion(app, holder);
    answer(app, drill, true);
    nextQuestion(app);
    waitForQuestion(app, holder);
    answer(app, drill, false);
    wait(200);
    shots.save(app.navigator, drill.name + QStringLiteral("-pause-wrong-") + look);
    nextQuestion(app);
    waitForQuestion(app, holder);
    app.ticks.fire(DrillProvider::questionTick, 1000); // the third question times out
    wait(200);
    shots.save(app.navigator, drill.name + QStringLiteral("-timed-out-") + look);
    nextQuestion(app);
    waitForQuestion(app, holder);
    app.ticks.fire(DrillProvider::questionTick, 137);
    wait(200);
    shots.save(app.navigator, drill.name + QStringLiteral("-run-") + look);
    // The rest of the run times out, and the result page opens.
    while (holder.isQuestionOpen()) {
        app.ticks.fire(DrillProvider::questionTick, 1000);
        nextQuestion(app);
        waitForQuestion(app, holder);
    }
    wait(300);
    shots.save(app.navigator, drill.name + QStringLiteral("-result-") + look);
}

void shootDrills(const Shots& shots)
{
    int student = 500;
    for (const Look& look : looks()) {
        for (const Drill& drill :
             {Drill{true, QStringLiteral("speed-math")}, Drill{false, QStringLiteral("vocabulary")}}) {
            auto app = shots.app(look);
            // A student of its own, so that each run starts fresh on the demo service.
            session().customersId = session().studentId = ++student;
            app->showNavigator();
            app->navigator.push(new Page);
            if (!look.isPhone()) {
                app->navigator.open(QStringLiteral("LayoutScreen"));
                wait(500);
            }
            shootDrill(shots, *app, drill, look.name);
        }
    }
}

const Shooter shooter{"drills", shootDrills};

} // namespace
