/*
 * Backs Ticker with a QTimer that the ticker owns, forwarding each timeout as ticked(). The
 * current registry's tick source is used when one is current and provides it; otherwise the single
 * static QTimer-based source is used.
 */
#include "timer_tick_source.h"

#include "holder_registry.h"
#include "ticker.h"

#include <QTimer>

namespace {

class TimerTicker : public Ticker {
public:
    explicit TimerTicker(QObject* parent)
        : Ticker(parent)
        , m_timer(this)
    {
        // A precise timer keeps each interval close to the asked length, so clock ticks do not
        // drift.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::ticked);
    }
    void start(std::chrono::milliseconds interval) override { m_timer.start(interval); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    std::chrono::milliseconds interval() const override { return m_timer.intervalAsDuration(); }

private:
    QTimer m_timer;
};

} // namespace

Ticker* TimerTickSource::createTicker(QObject* parent)
{
    return new TimerTicker(parent);
}

TickSource& TickSource::current()
{
    if (HolderRegistry* registry = HolderRegistry::current())
        if (TickSource* source = registry->service<TickSource>())
            return *source;
    static TimerTickSource realTime; // stateless: it only makes QTimer tickers
    return realTime;
}
