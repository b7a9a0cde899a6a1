#pragma once

#include <QString>
#include <QStringList>

// Captures every log line written while it lives (and still prints them), so tests can look for lines
// and make sure no secret reaches the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const;
    void clear();
    bool contains(const QString& text) const;               // any line containing text
    int indexOf(const QString& prefix, int from = 0) const; // first line starting with prefix
    QString joined() const;
};
