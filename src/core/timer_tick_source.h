#pragma once

#include "tick_source.h"

// Tickers on QTimer: real time on the UI event loop.
class TimerTickSource : public TickSource {
public:
    Ticker* createTicker(QObject* parent) override;
};
