#pragma once

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace bench {

// Each benchmark file registers its modes once (static const bench::Mode mode{"name", run}); every mode
// builds its own application object.
struct Mode {
    using Run = std::function<int(int& argc, char** argv)>;
    Mode(const char* name, Run run);
};

// The middle value (the mean of the two middle ones for an even count); 0 for no values.
double median(QList<double> values);
double maximum(const QList<double>& values);
// One row of the figures table; target and verdict may be empty.
void printRow(const QString& figure, const QString& value, const QString& target = {},
              std::optional<bool> met = std::nullopt);
QString number(double value, int decimals = 1);
// The clock's reading in milliseconds, with the fraction.
double elapsedMs(const QElapsedTimer& clock);
// Runs the event loop until done() holds or ms have passed; whether done() holds.
bool waitUntil(const std::function<bool()>& done, int ms);
// A PNG picture of one colour crossed by a white diagonal, as the sample service serves it.
QByteArray samplePng(const QSize& size, const QColor& colour);
// The same picture written in another format ("jpeg", "png").
QByteArray samplePicture(const QSize& size, const QColor& colour, const char* format);
// Row i of the dashboard record's live lectures and of its courses (the course's picture at imagePath).
QJsonObject liveLectureRecord(int i);
QJsonObject courseRecord(int i, const QString& imagePath);
// The process's peak resident set (VmHWM of /proc/self/status) in KiB, 0 when unreadable.
qint64 peakRssKb();
// How many times the scheduler has taken the calling thread off its core.
long involuntarySwitches();

} // namespace bench
