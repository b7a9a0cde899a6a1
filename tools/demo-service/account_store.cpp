#include "account_store.h"

#include "random_text.h"

#include <QRandomGenerator>

AccountStore::AccountStore()
{
    add({0, QStringLiteral("student@example.com"), QStringLiteral("demo1234"), QStringLiteral("Asha"),
         QStringLiteral("Rao"), QStringLiteral("9876543210")});
}

AccountStore::Account* AccountStore::byEmail(const QString& email)
{
    if (email.isEmpty())
        return nullptr;
    for (auto& [id, account] : m_accounts)
        if (account.email.compare(email, Qt::CaseInsensitive) == 0)
            return &account;
    return nullptr;
}

AccountStore::Account* AccountStore::byToken(const QString& apiToken)
{
    const auto found = m_tokens.find(apiToken);
    return found == m_tokens.end() ? nullptr : byId(found->second);
}

AccountStore::Account* AccountStore::checkPassword(const QString& email, const QString& password)
{
    Account* account = byEmail(email);
    if (!account || account->password.isEmpty() || account->password != password)
        return nullptr;
    return account;
}

std::optional<int> AccountStore::add(Account account)
{
    if (account.email.isEmpty() || byEmail(account.email))
        return std::nullopt;
    account.id = m_nextId++;
    const int id = account.id;
    m_accounts.emplace(id, std::move(account));
    return id;
}

AccountStore::Account* AccountStore::byId(int id)
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

QString AccountStore::issueToken(int id)
{
    QString token = RandomText::base64Url(32);
    m_tokens[token] = id;
    return token;
}

std::optional<int> AccountStore::issueResetCode(const QString& email)
{
    const Account* account = byEmail(email);
    if (!account)
        return std::nullopt;
    const int code = static_cast<int>(QRandomGenerator::system()->bounded(1000, 10000));
    m_resetCodes[account->id] = code;
    return code;
}

bool AccountStore::resetPassword(const QString& email, const QString& password)
{
    Account* account = byEmail(email);
    if (!account || password.isEmpty())
        return false;
    account->password = password;
    m_resetCodes.erase(account->id);
    return true;
}
