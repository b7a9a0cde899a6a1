#pragma once

#include <QObject>

#include <functional>

class Holder;
class QWidget;

// Lets a page rebuild from a holder's state: a burst of changed() signals within one event-loop turn
// gives one refresh on the next turn. It is a child of the page, so it goes with the page, and a refresh
// still queued when the page goes is dropped.
class HolderWatch : public QObject {
    Q_OBJECT
public:
    HolderWatch(Holder* holder, QWidget* page, std::function<void()> refresh);

    bool isPending() const { return m_pending; }

private:
    void schedule();
    void run();

    std::function<void()> m_refresh;
    bool m_pending = false;
};
