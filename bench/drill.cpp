// The drill figures, offscreen at 1400x900 on the desktop screen set: a speed-math question runs for 60 s
// on the real 100 ms question ticker, opened in the desktop pane as the drill's holder opens it. Beside
// it, the same process sits idle on the dashboard of the desktop layout for 30 s. Measured: the process's CPU
// time per second (getrusage) on each, the widgets created during the ticks, and a frame: the question
// ticker's timer firing, to the ring painted and flushed to the window.
#include "bench.h"

#include "support/pages/page_test_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "core/ticker.h"
#include "core/timer_tick_source.h"
#include "drills/pages/drill_screen.h"
#include "drills/pages/timer_ring.h"
#include "drills/speed_math_test_provider.h"
#include "shell/pages/my_app.h"
#include "widgets/pane_table.h"

#include <QApplication>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int drillMs = 60000;
constexpr int idleMs = 30000;
const QSize windowSize(1400, 900);
constexpr double frameTargetMs = 4;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of one core the process used while the event loop ran for ms.
double cpuShare(int ms)
{
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // A real event loop, which sleeps between events as the application's does.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
}

// Watches every event: widgets added while counting, and a frame, from the question timer's event to
// the ring painted and the window's update request done, which flushes it.
class DrillApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (counting && type == QEvent::ChildAdded &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++widgetsAdded;
        // The frame starts as the question ticker's timer fires, before the tick is handled.
        if (type == QEvent::Timer && isQuestionTimer(receiver)) {
            tick.start();
            switchesAtTick = bench::involuntarySwitches();
            ringPainted = false;
        }
        const bool result = QApplication::notify(receiver, event);
        if (ring && receiver == ring && type == QEvent::Paint)
            ringPainted = true;
        if (ring && receiver == ring->window() && type == QEvent::UpdateRequest && ringPainted &&
            tick.isValid()) {
            frames << bench::elapsedMs(tick);
            if (frames.last() >= frameTargetMs) {
                ++slowFrames;
                if (bench::involuntarySwitches() > switchesAtTick)
                    ++preemptedSlowFrames;
            }
            tick.invalidate();
            ringPainted = false;
        }
        return result;
    }

    bool isQuestionTimer(const QObject* receiver) const
    {
        const auto* ticker = receiver ? qobject_cast<const Ticker*>(receiver->parent()) : nullptr;
        return ticker && ticker->parent() == drill && ticker->interval() == DrillProvider::questionTick;
    }

    const DrillProvider* drill = nullptr;
    long switchesAtTick = 0;
    int slowFrames = 0;
    int preemptedSlowFrames = 0;
    bool counting = false;
    int widgetsAdded = 0;
    TimerRing* ring = nullptr;
    bool ringPainted = false;
    QElapsedTimer tick;
    QList<double> frames;
};

int run(int& argc, char** argv)
{
    DrillApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    PageTestApp app;
    TimerTickSource timers; // the application's own tickers, not the test's manual ones
    app.registry.provide<TickSource>(&timers);
    PaneTable panes;
    HolderTable::registerAll(app.registry);
    app.registry.provide<PaneTable>(&panes);
    AppPages::registerAll(app.navigator, panes);
    session().customersId = session().studentId = 42;
    session().deviceType = QStringLiteral("Windows");
    const auto serve = [&](const QString& endpoint, const QJsonObject& body) {
        app.service.setResponse(QStringLiteral("/api") + endpoint,
                                HttpResponse::json(QJsonDocument(body).toJson()));
    };
    serve(QStringLiteral("/speedmath-score"),
          {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("score"), QJsonArray{}}});
    serve(QStringLiteral("/speed-math"),
          {{QStringLiteral("success"), true},
           {QStringLiteral("Equation_type"), QStringLiteral("addition")},
           {QStringLiteral("Equation"), QStringLiteral("47 + 38 =")},
           {QStringLiteral("Answer"), QStringLiteral("85")},
           {QStringLiteral("options"), QJsonArray{QStringLiteral("85"), QStringLiteral("75"),
                                                  QStringLiteral("95"), QStringLiteral("86")}}});
    serve(QStringLiteral("/save-speedmath-score"), {{QStringLiteral("status"), QStringLiteral("success")}});

    // Idle: the desktop layout as the app opens it, the dashboard in its pane, nothing moving.
    app.navigator.push(new Page);
    app.navigator.resize(windowSize);
    app.navigator.show();
    app.navigator.open(QStringLiteral("LayoutScreen"));
    bench::waitUntil([] { return false; }, 1000);
    const double idle = cpuShare(idleMs);

    // The drill's tile starts the run; the holder switches the pane to the drill.
    SpeedMathTestProvider& drill = app.registry.get<SpeedMathTestProvider>();
    QCoro::waitFor(drill.loadSpeedmathScore(10));
    const auto screen = [&]() -> DrillScreen* {
        Page* top = app.navigator.top();
        if (auto* page = qobject_cast<DrillScreen*>(top))
            return page;
        return top ? top->findChild<DrillScreen*>() : nullptr;
    };
    if (!bench::waitUntil([&] { return drill.isQuestionOpen() && screen() && screen()->ring(); }, 10000)) {
        std::printf("the drill did not open (question open %d, top %s, screen %d, requests %d)\n",
                    drill.isQuestionOpen(),
                    app.navigator.top() ? app.navigator.top()->metaObject()->className() : "-",
                    screen() != nullptr, int(app.service.requests().size()));
        return 1;
    }
    bench::waitUntil([] { return false; }, 500);

    qapp.ring = screen()->ring();
    qapp.drill = &drill;
    const int repaintsBefore = qapp.ring->repaints();
    const double progressBefore = drill.progress();
    qapp.counting = true;
    const double drilling = cpuShare(drillMs);
    qapp.counting = false;
    const double progressAfter = drill.progress();
    const int ticks = int(std::lround((progressBefore - progressAfter) * 900));
    const int repaints = qapp.ring->repaints() - repaintsBefore;
    // The pages are deleted on the way out while events still pass through notify: it stops looking at
    // the ring and the drill here.
    qapp.ring = nullptr;
    qapp.drill = nullptr;

    using bench::number;
    const double above = (drilling - idle) * 100;
    const double median = bench::median(qapp.frames), max = bench::maximum(qapp.frames);
    std::printf("\ndrill: speed math in the desktop pane, window %dx%d, %d s of ticks beside %d s idle on "
                "the dashboard\n",
                windowSize.width(), windowSize.height(), drillMs / 1000, idleMs / 1000);
    bench::printRow(QStringLiteral("ticks delivered"), QString::number(ticks), QString::number(drillMs / 100),
                    ticks >= drillMs / 100 - 5);
    bench::printRow(QStringLiteral("ring repaints"), QString::number(repaints));
    bench::printRow(QStringLiteral("CPU idle on the dashboard (% of a core)"), number(idle * 100, 2));
    bench::printRow(QStringLiteral("CPU while drilling (% of a core)"), number(drilling * 100, 2));
    bench::printRow(QStringLiteral("CPU above idle (% of a core)"), number(above, 2), QStringLiteral("< 5"),
                    above < 5);
    bench::printRow(QStringLiteral("widgets created during the ticks"), QString::number(qapp.widgetsAdded),
                    QStringLiteral("0"), qapp.widgetsAdded == 0);
    bench::printRow(QStringLiteral("frames measured"), QString::number(qapp.frames.size()));
    bench::printRow(QStringLiteral("tick -> ring painted, median (ms)"), number(median, 3),
                    QStringLiteral("< 4"), median < frameTargetMs);
    bench::printRow(QStringLiteral("tick -> ring painted, max (ms)"), number(max, 3), QStringLiteral("< 4"),
                    max < frameTargetMs);
    // A frame the scheduler interrupted waited for a core, not for the client.
    bench::printRow(QStringLiteral("frames of 4 ms or more"), QString::number(qapp.slowFrames));
    bench::printRow(QStringLiteral("  of them taken off the core meanwhile"),
                    QString::number(qapp.preemptedSlowFrames));
    return 0;
}

const bench::Mode mode{"drill", run};

} // namespace
