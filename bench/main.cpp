// quorvia-bench <mode>: measures the client's start-up, the dashboard decode and the notification
// list, offscreen. "startup" runs the two startup-* modes as child processes of itself.
#include "bench.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {
namespace {

// The registry lives in a function-local static. The `Mode` objects in other source files register
// during static initialisation, and this way the map already exists on first use, whatever order
// those files initialise in.
QMap<QString, Mode::Run>& modes()
{
    static QMap<QString, Mode::Run> all;
    return all;
}

} // namespace

// Each `Mode` is a namespace-scope constant, so every mode is in the map before `main` runs.
// `QMap::insert` replaces an existing key, so a second mode with the same name wins over the
// first.
Mode::Mode(const char* name, Run run)
{
    modes().insert(QString::fromLatin1(name), std::move(run));
}

// Takes the list by value so sorting leaves the caller's copy alone, and returns 0 for an empty
// list. For example, {3, 1, 2} sorts to 1, 2, 3, and mid 1 gives 2; {4, 1, 3, 2} sorts to 1, 2, 3,
// 4, and mid 2 gives (2 + 3) / 2 = 2.5.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

// Returns 0 for an empty list instead of dereferencing the end iterator.
double maximum(const QList<double>& values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Without `met` the verdict column stays blank. The flush makes each row appear at once, even when
// stdout is a pipe and so block-buffered.
void printRow(const QString& figure, const QString& value, const QString& target, std::optional<bool> met)
{
    const QString verdict = met ? (*met ? QStringLiteral("met") : QStringLiteral("MISSED")) : QString();
    std::printf("%-44s %12s  %-12s %s\n", qPrintable(figure), qPrintable(value), qPrintable(target),
                qPrintable(verdict));
    std::fflush(stdout);
}

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Keeps the fraction of a millisecond: 1,500,000 ns gives 1.5.
double elapsedMs(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Runs event-loop turns of at most 5 ms each. `done()` is checked once more after the time is up,
// so a condition that turns true in the last turn still counts as met.
bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QJsonObject liveLectureRecord(int i)
{
    return {{QStringLiteral("id"), i},
            {QStringLiteral("title"),
             QStringLiteral("Quantitative aptitude: live class %1 on percentages").arg(i)},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/live/%1").arg(i)},
            {QStringLiteral("start_time"), QStringLiteral("18:30:00")},
            {QStringLiteral("created_at"), QStringLiteral("2026-12-01T09:00:00.000000Z")}};
}

QJsonObject courseRecord(int i, const QString& imagePath)
{
    return {{QStringLiteral("id"), i},
            {QStringLiteral("course_name"), QStringLiteral("Banking Complete Pack %1").arg(i)},
            {QStringLiteral("subtitle"),
             QStringLiteral("<p><b>120+</b> mock tests with <b>live</b> doubt sessions, sectional "
                            "tests and full mocks for every exam of the year</p>")},
            {QStringLiteral("image"), imagePath},
            {QStringLiteral("full_price"), QStringLiteral("4999")}};
}

QByteArray samplePng(const QSize& size, const QColor& colour)
{
    return samplePicture(size, colour, "PNG");
}

QByteArray samplePicture(const QSize& size, const QColor& colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// `VmHWM` is the process's peak resident set. The result is 0 when `/proc` cannot be read or the
// line is absent, so callers see 0 rather than an error. The pattern is compiled only once.
qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    static const QRegularExpression line(QStringLiteral("^VmHWM:\\s*(\\d+)\\s*kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// `RUSAGE_THREAD` counts only the calling thread's involuntary context switches, not the whole
// process's.
long involuntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

} // namespace bench

// Sets the offscreen platform only when the caller has not chosen one. Child processes started
// with the system environment inherit this setting.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    const auto& modes = bench::modes();
    // Looks up `argv[1]` in the registry. With no argument, or an unknown one, it prints every
    // registered name joined by '|' and returns 2.
    const auto mode = argc > 1 ? modes.constFind(QString::fromLocal8Bit(argv[1])) : modes.constEnd();
    if (mode == modes.constEnd()) {
        std::fprintf(stderr, "usage: quorvia-bench %s\n",
                     qPrintable(QStringList(modes.keys()).join(QLatin1Char('|'))));
        return 2;
    }
    // Hands on `argc` and `argv` unchanged, because each mode builds its own application object
    // from them.
    return (*mode)(argc, argv);
}
