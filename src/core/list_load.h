#pragma once

#include "holder_load.h"

#include <optional>
#include <utility>
#include <variant>

// The loads of one list a holder shows, for every holder that loads a list. Each load asks for the list
// of a key (the series type, the test list, the category, the course, ...; one list without a key
// uses none), and only the reply of the latest load is taken in. What the pages showed before the
// first of overlapping loads is kept; when the latest load fails having read nothing, the list gets
// it back only if it is the same list (the same key), and is left empty otherwise, so one list never
// shows under another's title. A failure also drops the replies still on their way and is shown as
// the load-failed message; lastFailed() tells the pages to show the failure in place of "no data".
//
// `Data` is what the holder shows (a list, or a few lists read from one reply) with isEmpty(): true
// when the failed load read nothing of it.
template<class Data, class Key = std::monostate> class ListLoad {
public:
    using Apply = HolderLoad::Apply;
    using Fail = HolderLoad::Fail;

    // shown: the holder's own data, which the loads put back.
    explicit ListLoad(Data& shown)
        : m_shown(shown)
    {}
    ListLoad(const ListLoad&) = delete;
    ListLoad& operator=(const ListLoad&) = delete;

    // A load of the list `key` begins, before the holder empties what it shows: the replies of earlier
    // loads will be dropped. Returns the number the load hands to run().
    int begin(Key key = {})
    {
        remember(std::move(key));
        return m_loads.next();
    }
    // Another load empties this list for the load of it that is started beside it: keeps what it
    // shows, without dropping the replies on their way.
    void remember(Key key = {})
    {
        if (!m_pending) {
            m_before = m_shown;
            m_beforeKey = m_shownKey;
            m_pending = true;
        }
        m_asked = std::move(key);
    }
    // Drops the loads in flight, what was kept and the failure: the end of a session.
    void forget()
    {
        m_loads.forget();
        m_pending = false;
        m_before = Data{};
        m_shownKey.reset();
    }
    bool lastFailed() const { return m_loads.lastFailed(); }
    // The number of the list shown: the latest load's, or a later one once a failure dropped the
    // replies on their way. A load is still the list's own while it is current.
    int current() const { return m_loads.current(); }
    bool isCurrent(int generation) const { return m_loads.isCurrent(generation); }

    // The request of the load that begin() numbered. `apply` takes the reply in (it may throw
    // DecodeError); `fail` runs after a failure has put back or emptied the list.
    QCoro::Task<> run(QObject* holder, int generation, QString endpoint, FormFields fields, Apply apply,
                      Fail fail)
    {
        // NOLINTNEXTLINE(bugprone-use-after-move): it takes a template coroutine's frame copies for uses
        co_await m_loads.run(
            holder, generation, std::move(endpoint), std::move(fields),
            [this, apply = std::move(apply)](const QJsonValue& reply) {
                apply(reply);
                settle(m_asked);
            },
            [this, fail = std::move(fail)] {
                putBack();
                fail();
            });
    }
    // A request that adds to the list shown (its next page), under the current number: a failure keeps
    // what is shown. A holder that pages asks for a page once the one before it has landed, so a page
    // never lands ahead of its list's first page.
    QCoro::Task<> runMore(QObject* holder, QString endpoint, FormFields fields, Apply apply, Fail fail)
    {
        // NOLINTNEXTLINE(bugprone-use-after-move): as in run()
        co_await m_loads.run(holder, m_loads.current(), std::move(endpoint), std::move(fields),
                             std::move(apply), std::move(fail));
    }

private:
    void settle(std::optional<Key> shownKey)
    {
        m_shownKey = std::move(shownKey);
        m_pending = false;
        m_before = Data{};
    }

    void putBack()
    {
        std::optional<Key> shownKey = m_asked;
        if (m_pending && m_shown.isEmpty()) {
            const bool sameList = m_beforeKey == m_asked;
            m_shown = sameList ? std::move(m_before) : Data{};
            if (sameList)
                shownKey = m_beforeKey;
        }
        settle(std::move(shownKey));
        // The replies still on their way belong to the list given up.
        m_loads.dropInFlight();
    }

    Data& m_shown;
    HolderLoad m_loads;
    Data m_before{};
    std::optional<Key> m_beforeKey; // the key of m_before; none before any list was shown
    std::optional<Key> m_shownKey;
    Key m_asked{};
    bool m_pending = false;
};
