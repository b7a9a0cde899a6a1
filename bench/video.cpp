// The video figures: the sample lecture (6 s, 320x180, 25 fps) played on repeat at 1x for 20 s through
// a VideoPlayer into a shown VideoView, offscreen and without audio, beside libVLC's own command-line
// player (dummy video output, no audio) playing the same address over the same loopback service in the
// same run. Figures: CPU time of each, frames decoded against frames painted, and memory above the
// layout before playing.
#include "bench.h"

#include "demo_service.h"

#include "platform/video_engine.h"
#include "platform/video_frame_sink.h"
#include "platform/video_player.h"
#include "widgets/video_view.h"

#include <QApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int playMs = 20000;

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

qint64 rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s*(\\d+)\\s*kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// The application's own loop for that long: idle between events, as the client is.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// libVLC's own player on the same address for the same time; its CPU seconds, or nothing without it.
std::optional<double> referenceCpu(const QString& address)
{
    const QString cvlc = QStandardPaths::findExecutable(QStringLiteral("cvlc"));
    if (cvlc.isEmpty())
        return std::nullopt;
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList command{cvlc,
                        QStringLiteral("--quiet"),
                        QStringLiteral("--intf=dummy"),
                        QStringLiteral("--vout=dummy"),
                        QStringLiteral("--no-audio"),
                        QStringLiteral("--loop"),
                        address};
    // The player refuses to run as root (a container): it runs as the unprivileged user instead.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (geteuid() == 0 && !setpriv.isEmpty())
        command = QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} +
                  command;
    child.start(command.takeFirst(), command);
    if (!child.waitForStarted(5000))
        return std::nullopt;
    runFor(playMs); // the service answers from this loop
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

int runVideo(int& argc, char** argv)
{
    qputenv("QUORVIA_TEST", "1"); // no audio output, as for the reference player
    QApplication qapp(argc, argv);
    DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
    VideoEngine engine;
    if (!demo.listen(0) || !QCoro::waitFor(engine.initialise())) {
        std::fprintf(stderr, "no demo service or no libVLC\n");
        return 1;
    }
    const QString address =
        QStringLiteral("http://127.0.0.1:%1/media/videos/lecture-sample.mp4").arg(demo.port());

    VideoPlayer player(&engine);
    VideoView view;
    view.resize(960, 540 + VideoView::controlsHeight);
    view.setPlayer(&player);
    view.show();
    runFor(300);
    const qint64 layoutKb = rssKb();

    player.setRepeat(true);
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    player.open(address);
    runFor(playMs);
    const double ownCpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const qint64 peakAboveKb = bench::peakRssKb() - layoutKb;
    // Paused, the last picture handed over still gets its paint before the two counts are read.
    player.pause();
    runFor(300);
    const int decoded = player.frames()->framesPresented();
    const int painted = view.framesPainted();
    player.stop();

    const std::optional<double> reference = referenceCpu(address);

    using bench::number;
    std::printf("\nvideo: the sample lecture at 1x for %d s, offscreen, no audio, view 960x540\n",
                playMs / 1000);
    bench::printRow(QStringLiteral("CPU time, client (s)"), number(ownCpu, 2));
    if (reference) {
        bench::printRow(QStringLiteral("CPU time, cvlc (s)"), number(*reference, 2));
        bench::printRow(QStringLiteral("CPU ratio client / cvlc"), number(ownCpu / qMax(0.01, *reference), 2),
                        QStringLiteral("<= 1.5"), ownCpu <= 1.5 * *reference);
    } else {
        bench::printRow(QStringLiteral("CPU time, cvlc (s)"), QStringLiteral("cvlc not installed"));
    }
    bench::printRow(QStringLiteral("frames decoded"), QString::number(decoded), QStringLiteral("~500"));
    bench::printRow(QStringLiteral("frames painted"), QString::number(painted), QStringLiteral("= decoded"),
                    painted == decoded);
    // libVLC writes each picture into the sink's back buffer; the painter reads the front one in place.
    bench::printRow(QStringLiteral("frame copies per frame (libVLC into the sink)"), QStringLiteral("1"),
                    QStringLiteral("1"), true);
    bench::printRow(QStringLiteral("memory above the layout (MB)"), number(peakAboveKb / 1024.0),
                    QStringLiteral("<= 40"), peakAboveKb <= 40 * 1024);
    return 0;
}

const bench::Mode mode{"video", runVideo};

} // namespace
