#include "session_store.h"

SessionStore::SessionStore(Preferences& preferences, CredentialStore& credentials)
    : m_preferences(preferences)
    , m_credentials(credentials)
{}

QCoro::Task<std::optional<SessionRecord>> SessionStore::restore()
{
    if (!m_preferences.contains(QStringLiteral("LoginUser")))
        co_return std::nullopt;
    SessionRecord record;
    record.loginUser = m_preferences.boolValue(QStringLiteral("LoginUser")).value_or(false);
    record.customersId = m_preferences.intValue(QStringLiteral("customers_id")).value_or(0);
    record.userEmail = m_preferences.textValue(QStringLiteral("user_email")).value_or(QString());
    record.userName = m_preferences.textValue(QStringLiteral("user_name")).value_or(QString());
    record.userMobile = m_preferences.textValue(QStringLiteral("mobile")).value_or(QString());
    record.apiToken = (co_await m_credentials.read(QString::fromLatin1(tokenEntry))).value_or(QString());
    co_return record;
}

QCoro::Task<bool> SessionStore::keepSecrets(QString token, std::optional<QString> password)
{
    // The store may be a temporary: keep only the long-lived objects across the waits.
    CredentialStore& credentials = m_credentials;
    bool tokenKept = false;
    if (!token.isEmpty())
        tokenKept = co_await credentials.write(QString::fromLatin1(tokenEntry), token);
    // The password only pre-fills the phone login page; the store logs a failure to keep it.
    if (password)
        co_await credentials.write(QString::fromLatin1(passwordEntry), *password);
    co_return tokenKept;
}

QCoro::Task<> SessionStore::clear()
{
    // The store may be a temporary: keep only the long-lived objects across the waits.
    CredentialStore& credentials = m_credentials;
    m_preferences.clear();
    co_await credentials.remove(QString::fromLatin1(passwordEntry));
    co_await credentials.remove(QString::fromLatin1(tokenEntry));
}
