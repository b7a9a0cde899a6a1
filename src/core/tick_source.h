#pragma once

class QObject;
class Ticker;

// Where holders get their tickers. The application's source runs on QTimer; tests provide a manual one.
class TickSource {
public:
    virtual ~TickSource() = default;
    // A stopped ticker owned by parent.
    virtual Ticker* createTicker(QObject* parent) = 0;

    // The source provided to the current holder registry, or the QTimer source when there is none.
    static TickSource& current();
};
