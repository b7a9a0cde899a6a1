#pragma once

#include "core/credential_store.h"

// The platform's secure store through QtKeychain (the Secret Service on Linux, the credential manager on
// Windows). The insecure plain-text fallback is never enabled: a store that cannot be reached stores
// nothing and says so in the log.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QStringLiteral("Quorvia Student"));

    QCoro::Task<std::optional<QString>> read(const QString& key) override;
    QCoro::Task<bool> write(const QString& key, const QString& value) override;
    QCoro::Task<bool> remove(const QString& key) override;

private:
    QString m_service;
};
