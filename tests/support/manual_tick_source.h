#pragma once

#include "core/tick_source.h"
#include "core/ticker.h"

#include <QList>
#include <QPointer>

#include <chrono>

// Tickers that tick only when the test says so: fire(interval) ticks every running ticker of that
// interval once, as if one interval of real time had passed.
class ManualTickSource : public TickSource {
public:
    Ticker* createTicker(QObject* parent) override;

    // Ticks each ticker of interval that is running, times times; a ticker stopped by a tick's handler
    // gets no further tick. Returns how many ticks were delivered.
    int fire(std::chrono::milliseconds interval, int times = 1);
    // Running tickers of interval (all intervals when zero).
    int running(std::chrono::milliseconds interval = std::chrono::milliseconds{0}) const;

private:
    QList<QPointer<Ticker>> m_tickers;
};
