#pragma once

#include "core/credential_store.h"

#include <QCoroTimer>
#include <QMap>
#include <QTimer>

#include <chrono>

// The credential store of unit tests: kept in memory, optionally failing every call like a locked
// keyring.
class MemoryCredentialStore : public CredentialStore {
public:
    QMap<QString, QString> entries;
    bool failing = false;
    // Each write finishes this long after it was started (none by default).
    std::chrono::milliseconds writeDelay{0};

    QCoro::Task<std::optional<QString>> read(const QString& key) override
    {
        if (failing || !entries.contains(key))
            co_return std::nullopt;
        co_return entries.value(key);
    }
    QCoro::Task<bool> write(const QString& key, const QString& value) override
    {
        // A keyring that answers later, as one behind an unlock prompt does.
        if (writeDelay.count() > 0) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(writeDelay);
            co_await timer;
        }
        if (failing)
            co_return false;
        entries.insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString& key) override
    {
        if (failing)
            co_return false;
        entries.remove(key);
        co_return true;
    }
};
