/*
 * Copies every Qt log message into each live LogCapture while still passing it to the handler
 * installed before. All captures share one registry guarded by a mutex. The constructor installs
 * the capturing handler only when it adds the first capture, and the destructor puts the earlier
 * handler back once the last capture is gone. Each reading method finds its own lines in the
 * registry by the capture's address.
 */
#include "log_capture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <list>

namespace {

// Qt takes a plain function as message handler, so the live captures are kept here. The handler is
// installed when the first capture starts and the previous one comes back when the last one ends.
struct CaptureRegistry {
    QMutex mutex;
    std::list<std::pair<const LogCapture*, QStringList>> captures; // stable addresses for lines()
    QtMessageHandler previous = nullptr;
};

CaptureRegistry& registry()
{
    static CaptureRegistry instance;
    return instance;
}

QStringList* linesOf(const LogCapture* capture)
{
    for (auto& [owner, lines] : registry().captures)
        if (owner == capture)
            return &lines;
    return nullptr;
}

void capturingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The previous handler runs after the lock is released. If it logged in turn, the message
    // would come back into this handler and block on the mutex, which is not recursive.
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&registry().mutex);
        // Each live capture gets the message, so overlapping captures both see it.
        for (auto& capture : registry().captures)
            capture.second << message;
        previous = registry().previous;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&registry().mutex);
    // A later capture must not install again, or capturingHandler would be stored as its own
    // previous handler and call itself for every message.
    if (registry().captures.empty())
        registry().previous = qInstallMessageHandler(capturingHandler);
    registry().captures.emplace_back(this, QStringList());
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&registry().mutex);
    auto& captures = registry().captures;
    std::erase_if(captures, [this](const auto& capture) { return capture.first == this; });
    if (captures.empty()) {
        qInstallMessageHandler(registry().previous);
        registry().previous = nullptr;
    }
}

const QStringList& LogCapture::lines() const
{
    QMutexLocker lock(&registry().mutex);
    return *linesOf(this);
}

void LogCapture::clear()
{
    QMutexLocker lock(&registry().mutex);
    linesOf(this)->clear();
}

bool LogCapture::contains(const QString& text) const
{
    QMutexLocker lock(&registry().mutex);
    for (const QString& line : *linesOf(this))
        if (line.contains(text))
            return true;
    return false;
}

int LogCapture::indexOf(const QString& prefix, int from) const
{
    QMutexLocker lock(&registry().mutex);
    const QStringList& lines = *linesOf(this);
    // A negative from is read as 0.
    for (int i = qMax(0, from); i < lines.size(); ++i)
        if (lines.at(i).startsWith(prefix))
            return i;
    return -1;
}

QString LogCapture::joined() const
{
    QMutexLocker lock(&registry().mutex);
    return linesOf(this)->join(QLatin1Char('\n'));
}
