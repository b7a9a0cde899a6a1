#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class GoogleConsentFlow;

// The one Google attempt a desktop account page runs. A new tap begins a new attempt and ends the
// earlier one, and leaving the page (or its going away) ends the current one, so at most one consent
// listener is open; an ended attempt completes nothing.
class GoogleConsentSlot : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~GoogleConsentSlot() override;

    // Ends the earlier attempt and returns the number of the new one.
    int begin();
    // Ends the current attempt, if any: its consent flow stops and its listeners close.
    void end();
    bool isCurrent(int attempt) const { return m_running && attempt == m_attempt; }
    // The same question as a check that outlives the slot: without a slot every check passes, and once
    // the slot is gone none does.
    static std::function<bool()> currentCheck(GoogleConsentSlot* slot, int attempt);
    // The consent flow of an attempt; a flow of an attempt that has ended is stopped at once.
    void hold(int attempt, GoogleConsentFlow* flow);

private:
    int m_attempt = 0;
    bool m_running = false;
    QPointer<GoogleConsentFlow> m_flow;
};
