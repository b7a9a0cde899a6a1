// The start-up figures: the harness runs the client's start-up and a bare Qt window as child processes,
// alternating, and times each from QProcess::start to its "painted" line.
#include "bench.h"

#include "demo_service.h"

#include "app/client_app.h"
#include "app/first_paint_marker.h"
#include "shell/pages/constent_splash_screen.h"
#include "widgets/navigator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Number of runs for the client and, separately, for the bare window; the medians are taken over
// these.
constexpr int runs = 15;
constexpr quint16 demoPort = 8787; // the build's default IP-echo address points here
// After this long the harness stops waiting on a child and kills it.
constexpr int childTimeoutMs = 20000;
const QSize windowSize(1280, 800); // the size the root window opens with

// The flush matters because stdout to the harness is a pipe. Without it, "painted" could sit in
// the buffer until exit and the measured time would grow.
void printMarker(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Prints the line in the form `readChildLines` parses: "peak-rss-kb " followed by the number.
void printPeakRss()
{
    printMarker(qPrintable(QStringLiteral("peak-rss-kb %1").arg(bench::peakRssKb())));
}

// Each field stays empty when the child never printed the matching line, and callers treat that as
// a failed run.
struct ChildRun {
    std::optional<double> paintedMs;
    std::optional<qint64> peakRssKb;
};

// A clean preferences store and quiet audio for each child: its own HOME and XDG folders.
QProcessEnvironment childEnvironment(const QTemporaryDir& root)
{
    // Starts from this process's environment, so the platform chosen in `main` carries over to the
    // child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QDir dir(root.path());
    for (const char* name : {"home", "config", "run"})
        dir.mkpath(QString::fromLatin1(name));
    // Qt expects the runtime folder to be readable only by its owner (0700).
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("QUORVIA_TEST"), QStringLiteral("1"));
    return env;
}

// Reads only complete lines, so a partial line waits for the next call. The prefix "peak-rss-kb "
// is 12 characters, which `mid(12)` skips.
void readChildLines(QProcess& child, const QElapsedTimer& clock, ChildRun& run)
{
    while (child.canReadLine()) {
        const QByteArray line = child.readLine().trimmed();
        // Only the first "painted" is timed; any later ones are ignored.
        if (line == "painted" && !run.paintedMs)
            run.paintedMs = clock.nsecsElapsed() / 1e6;
        else if (line.startsWith("peak-rss-kb "))
            run.peakRssKb = line.mid(12).toLongLong();
    }
}

// Runs one child mode to its end in the harness's event loop, so the demo service keeps answering.
ChildRun runChild(const QString& mode)
{
    // The temporary folder is removed when `root` leaves scope, which is after the child has
    // finished or been killed.
    QTemporaryDir root;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(root));
    // Runs this same executable again with the mode name, which `main` dispatches.
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({mode});
    ChildRun run;
    QElapsedTimer clock;
    QEventLoop loop;
    // The lambda captures by reference, which holds because `loop.exec()` blocks inside this scope
    // until the child ends.
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] { readChildLines(child, clock, run); });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // If the timeout ends the loop first, the child is still running and is killed below.
    QTimer::singleShot(childTimeoutMs, &loop, &QEventLoop::quit);
    // The clock starts just before `start()`, so the figure includes launching the process.
    clock.start();
    child.start();
    loop.exec();
    // Kills the child and waits for it, so the `QProcess` is not destroyed with a process still
    // running.
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
    // Collects output that arrived after the last `readyRead` signal.
    readChildLines(child, clock, run);
    // Reports the failure with the last 4000 bytes of stderr but still returns the run;
    // `runStartup` decides whether to stop.
    if (!run.paintedMs || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fprintf(stderr, "%s failed (exit %d):\n%s\n", qPrintable(mode), child.exitCode(),
                     child.readAllStandardError().right(4000).constData());
    return run;
}

} // namespace

int runStartup(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The demo service answers from this process's event loop, which `runChild`'s nested loop
    // keeps running.
    DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
    // A busy port is reported but does not stop the run.
    if (!demo.listen(demoPort))
        std::printf(
            "port %d is taken: the client's IP look-up goes to whatever answers there (or is refused)\n",
            demoPort);

    QList<double> client, bare, clientRssKb, bareRssKb;
    // Each iteration runs the client and then the bare window, so any drift over the runs affects
    // both alike.
    for (int i = 0; i < runs; ++i) {
        const ChildRun c = runChild(QStringLiteral("startup-client"));
        const ChildRun b = runChild(QStringLiteral("startup-bare"));
        // Stops at the first failed client or bare run; the bare window's memory may be missing
        // and then counts as 0.
        if (!c.paintedMs || !b.paintedMs || !c.peakRssKb)
            return 1;
        client << *c.paintedMs;
        bare << *b.paintedMs;
        clientRssKb << double(*c.peakRssKb);
        bareRssKb << double(b.peakRssKb.value_or(0));
    }

    using bench::number;
    const double clientMs = bench::median(client), bareMs = bench::median(bare);
    // For example, medians of 230 ms and 210 ms give 1.10, which meets the 1.15 limit.
    const double ratio = clientMs / bareMs;
    // Converts KB to MB: 51,200 KB gives 50.
    const double rssMb = bench::median(clientRssKb) / 1024;
    std::printf("\nstart-up, %d runs each, alternating (medians)\n", runs);
    bench::printRow(QStringLiteral("client: start to first splash paint (ms)"), number(clientMs));
    bench::printRow(QStringLiteral("bare QWidget: start to first paint (ms)"), number(bareMs));
    bench::printRow(QStringLiteral("ratio client/bare"), number(ratio, 2), QStringLiteral("<= 1.15"),
                    ratio <= 1.15);
    bench::printRow(QStringLiteral("client peak RSS at login request (MB)"), number(rssMb),
                    QStringLiteral("< 60"), rssMb < 60);
    bench::printRow(QStringLiteral("bare QWidget peak RSS (MB)"), number(bench::median(bareRssKb) / 1024));
    // The list is never empty here, since every one of the `runs` iterations appended to it.
    bench::printRow(QStringLiteral("client min / max (ms)"),
                    number(*std::min_element(client.begin(), client.end())) + QStringLiteral(" / ") +
                        number(bench::maximum(client)));
    bench::printRow(QStringLiteral("bare min / max (ms)"),
                    number(*std::min_element(bare.begin(), bare.end())) + QStringLiteral(" / ") +
                        number(bench::maximum(bare)));
    return 0;
}

// The client as its entry point starts it; it marks the splash's first paint and leaves once the
// splash asks for the login page (2 s after start with an empty preferences store).
int runStartupClient(int& argc, char** argv)
{
    QApplication app(argc, argv);
    MyApp::applyTheme(app);
    ClientApp client;
    FirstPaintMarker marker([](const QObject* o) { return qobject_cast<const ConstentSplashScreen*>(o); },
                            [] { printMarker("painted"); });
    QTimer poll;
    // Every 5 ms it checks whether a second page sits on the navigator, meaning the splash has
    // pushed the login page.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (client.window() && client.window()->navigator()->depth() > 1)
            app.exit(0);
    });
    poll.start(5);
    // The task is kept in a named variable so it stays alive while `app.exec()` runs.
    QCoro::Task<> starting = client.start();
    const int code = app.exec();
    // Printed after the loop ends, so the peak covers start-up up to the login request.
    printPeakRss();
    return code;
}

// The floor: a plain widget of the window's size, shown, left after its first paint.
int runStartupBare(int& argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    // Matches the client window's size, so both paint the same area.
    window.resize(windowSize);
    FirstPaintMarker marker([&](const QObject* o) { return o == &window; },
                            [] {
                                printMarker("painted");
                                // Quitting is deferred to the next event-loop turn so the paint
                                // finishes first.
                                QTimer::singleShot(0, qApp, [] { qApp->exit(0); });
                            });
    window.show();
    const int code = app.exec();
    printPeakRss();
    return code;
}

namespace {
// These names must match the strings `runStartup` passes to `runChild`.
const bench::Mode startupMode{"startup", runStartup};
const bench::Mode startupclientMode{"startup-client", runStartupClient};
const bench::Mode startupbareMode{"startup-bare", runStartupBare};
} // namespace
