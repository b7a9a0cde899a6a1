#include "keychain_credential_store.h"

#include "core/log.h"

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// Runs one job to its end. The job is owned here (no auto-delete) so its result can still be read.
QCoro::Task<> run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

void logFailure(const char* action, const QKeychain::Job& job)
{
    // Only the entry's name and the store's reason go to the log, never the value.
    logWarning(QStringLiteral("Credential store: could not %1 \"%2\": %3")
                   .arg(QLatin1String(action), job.key(), job.errorString()));
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : m_service(std::move(service))
{}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(const QString& key)
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    co_await run(*job);
    if (job->error() != QKeychain::NoError) {
        logFailure("read", *job);
        co_return std::nullopt;
    }
    co_return job->textData();
}

QCoro::Task<bool> KeychainCredentialStore::write(const QString& key, const QString& value)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(key);
    job->setTextData(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError) {
        logFailure("write", *job);
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> KeychainCredentialStore::remove(const QString& key)
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    co_await run(*job);
    // An entry that is not there is as good as deleted.
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        co_return true;
    logFailure("delete", *job);
    co_return false;
}
