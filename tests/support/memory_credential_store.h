#pragma once

#include "core/credential_store.h"

#include <QMap>

// The credential store of unit tests: kept in memory, optionally failing every call like a locked
// keyring.
class MemoryCredentialStore : public CredentialStore {
public:
    QMap<QString, QString> entries;
    bool failing = false;

    QCoro::Task<std::optional<QString>> read(const QString& key) override
    {
        if (failing || !entries.contains(key))
            co_return std::nullopt;
        co_return entries.value(key);
    }
    QCoro::Task<bool> write(const QString& key, const QString& value) override
    {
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
