/*
 * Gives tests tickers that run without a timer. Each ManualTicker only records its interval and
 * whether it was started, and it ticks only when ManualTickSource::fire picks it. The source keeps
 * guarded pointers, so a ticker deleted with its parent drops out of fire and running.
 */
#include "manual_tick_source.h"

namespace {

class ManualTicker : public Ticker {
public:
    using Ticker::Ticker;
    void start(std::chrono::milliseconds interval) override
    {
        m_interval = interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    std::chrono::milliseconds interval() const override { return m_interval; }
    void fire() { emit ticked(); }

private:
    std::chrono::milliseconds m_interval{0};
    bool m_active = false;
};

} // namespace

Ticker* ManualTickSource::createTicker(QObject* parent)
{
    auto* ticker = new ManualTicker(parent);
    m_tickers << ticker;
    return ticker;
}

int ManualTickSource::fire(std::chrono::milliseconds interval, int times)
{
    int delivered = 0;
    for (int i = 0; i < times; ++i) {
        // A ticker created during a round is not in this copy, so its first tick comes in the next
        // round of times.
        const QList<QPointer<Ticker>> tickers = m_tickers; // a handler may create new tickers
        for (const QPointer<Ticker>& ticker : tickers) {
            // isActive is read again right before each tick, so a ticker stopped by an earlier
            // handler in the same round is skipped.
            if (ticker && ticker->isActive() && ticker->interval() == interval) {
                static_cast<ManualTicker*>(ticker.data())->fire();
                ++delivered;
            }
        }
    }
    return delivered;
}

int ManualTickSource::running(std::chrono::milliseconds interval) const
{
    int count = 0;
    for (const QPointer<Ticker>& ticker : m_tickers)
        if (ticker && ticker->isActive() && (interval.count() == 0 || ticker->interval() == interval))
            ++count;
    return count;
}
