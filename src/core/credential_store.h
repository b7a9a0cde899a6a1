#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The platform's secure store for secrets (the saved password "pass" and the session token
// "api_token"). Every failure reads as "not stored"; no implementation ever writes a secret in the clear.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(const QString& key) = 0;
    virtual QCoro::Task<bool> write(const QString& key, const QString& value) = 0;
    virtual QCoro::Task<bool> remove(const QString& key) = 0;
};
