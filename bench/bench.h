#pragma once

#include <QList>
#include <QString>

#include <optional>

// The modes of quorvia-bench; each builds its own application object.
int runStartup(int& argc, char** argv);
int runStartupClient(int& argc, char** argv);
int runStartupBare(int& argc, char** argv);
int runDecode(int& argc, char** argv);
int runNotifications(int& argc, char** argv);

namespace bench {

// The middle value (the mean of the two middle ones for an even count); 0 for no values.
double median(QList<double> values);
double maximum(const QList<double>& values);
// One row of the figures table; target and verdict may be empty.
void printRow(const QString& figure, const QString& value, const QString& target = {},
              std::optional<bool> met = std::nullopt);
QString number(double value, int decimals = 1);
// The process's peak resident set (VmHWM of /proc/self/status) in KiB, 0 when unreadable.
qint64 peakRssKb();

} // namespace bench
