#pragma once

#include <utility>

// What a holder showed before its loads began, put back when the latest of them fails: overlapping loads
// all fall back to the state before the first of them started.
template<class State> class LoadFallback {
public:
    // A load starts while `shown` is on the pages.
    void begin(const State& shown)
    {
        if (!m_pending)
            m_before = shown;
        m_pending = true;
    }
    // The load succeeded: nothing to put back.
    void done()
    {
        m_pending = false;
        m_before = State{};
    }
    // The load failed: the state to show again.
    State takeBack()
    {
        m_pending = false;
        return std::exchange(m_before, State{});
    }
    // The load failed after it may have filled part of a list: records read before a bad one stay, and
    // a list the load left empty gets back what it showed before.
    void putBackIfEmpty(State& shown)
    {
        State before = takeBack();
        if (shown.isEmpty())
            shown = std::move(before);
    }
    bool isPending() const { return m_pending; }

private:
    State m_before{};
    bool m_pending = false;
};
