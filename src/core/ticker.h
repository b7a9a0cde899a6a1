#pragma once

#include <QObject>

#include <chrono>

// A repeating timer of a holder (the exam clock, the drill timers). Holders take theirs from the
// TickSource so that tests fire ticks by hand instead of waiting for real seconds.
class Ticker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // (Re)starts the ticker: the first tick comes one interval from now, then one per interval.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual std::chrono::milliseconds interval() const = 0;

signals:
    void ticked();
};
