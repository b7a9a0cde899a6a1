#pragma once

#include "form_fields.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct WebOutcome;

// The loads of one thing a holder shows (a record, a list), the same for every loader: each load takes
// the next number, posts its request (kind A) and, unless the holder is gone or a newer load started
// meanwhile, hands the decoded reply to `apply`. Any failure (no reply, a body that is not JSON, a
// DecodeError thrown by `apply`) is logged once as "API Error: " with the reason, shown as the
// load-failed message, remembered until the next load, and handed to `fail`.
class HolderLoad {
public:
    using Apply = std::function<void(const QJsonValue& reply)>;
    using Fail = std::function<void()>;

    // A new load begins: the replies of the loads before it will be dropped.
    int next();
    int current() const { return m_current; }
    bool isCurrent(int generation) const { return generation == m_current; }
    // Drops the replies still on their way without beginning a load.
    void dropInFlight() { ++m_current; }
    // Drops the replies on their way and the failure (the end of a session).
    void forget();
    // The latest load that ended failed; a new load, or a reply taken in, clears it.
    bool lastFailed() const { return m_lastFailed; }
    // A load the holder posted itself, without a message (a quiet check), ended failed.
    void markFailed() { m_lastFailed = true; }

    QCoro::Task<> run(QObject* holder, int generation, QString endpoint, FormFields fields, Apply apply,
                      Fail fail);

private:
    // Applies the reply of a load; the reason it failed, logged and shown, when it did.
    static std::optional<QString> take(const WebOutcome& outcome, const Apply& apply);

    int m_current = 0;
    bool m_lastFailed = false;
};
