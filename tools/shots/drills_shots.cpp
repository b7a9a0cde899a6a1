// The drills of each screen set against the demo service: both drill pages in the middle of a run
// (one question answered right, one wrong, one timed out, the next one open), the pause after a wrong
// answer, and the result page that ends each run. Against a service that fails them: the message of an
// answer that was not saved, and the page of a run whose first question could not be loaded.
#include "shots.h"

#include "core/session.h"
#include "drills/drill_provider.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "shell/menue_proveder.h"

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

// A fresh client of the look on its drill page: the pane of a new layout, or a page of its own.
std::unique_ptr<ShotApp> drillApp(const Shots& shots, const Look& look)
{
    auto app = shots.app(look);
    app->showNavigator();
    app->navigator.push(new Page);
    if (!look.isPhone()) {
        app->navigator.open(QStringLiteral("LayoutScreen"));
        wait(500);
    }
    return app;
}

void shootDrills(const Shots& shots)
{
    int student = 500;
    for (const Look& look : looks()) {
        for (const Drill& drill :
             {Drill{true, QStringLiteral("speed-math")}, Drill{false, QStringLiteral("vocabulary")}}) {
            auto app = drillApp(shots, look);
            // A student of its own, so that each run starts fresh on the demo service.
            session().customersId = session().studentId = ++student;
            shootDrill(shots, *app, drill, look.name);
        }
    }
}

void shootFailures(const Shots& shots)
{
    for (const Look& look : looks()) {
        auto app = drillApp(shots, look);
        // The test service in the place of the demo, so that its replies can fail.
        session().apiBaseUrl = app->service.apiBaseUrl();
        app->service.setResponse(QStringLiteral("/api/speedmath-score"),
                                 HttpResponse::json(R"({"status":"success","score":[]})"));
        app->service.setResponse(
            QStringLiteral("/api/speed-math"),
            HttpResponse::json(R"({"Equation":"47 + 38 =","Answer":"85","options":["85","75","95","86"]})"));
        app->service.setResponse(QStringLiteral("/api/save-speedmath-score"),
                                 HttpResponse::text("<html>502</html>", 502));
        auto& drill = app->registry.get<SpeedMathTestProvider>();
        drill.loadSpeedmathScore(6);
        waitForQuestion(*app, drill);
        drill.takeAnswer(1);
        wait(300);
        shots.save(app->navigator, QStringLiteral("speed-math-answer-not-saved-") + look.name);

        // A new run, whose first question does not come.
        app->service.setResponse(QStringLiteral("/api/speed-math"),
                                 HttpResponse::text("<html>502</html>", 502));
        if (!look.isPhone())
            app->registry.get<MenueProveder>().updateScreen(QStringLiteral("Home"));
        else
            app->navigator.pop();
        wait(300);
        drill.loadSpeedmathScore(6);
        waitUntil([&] { return drill.hasFailed(); }, 5000);
        wait(300);
        shots.save(app->navigator, QStringLiteral("speed-math-failed-") + look.name);
    }
}

const Shooter shooter{"drills", shootDrills};
const Shooter failures{"drill-failures", shootFailures};

} // namespace
