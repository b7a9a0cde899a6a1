#include "holder_load.h"

#include "log.h"
#include "messages.h"
#include "web_request.h"

#include <QPointer>

#include <exception>

int HolderLoad::next()
{
    m_lastFailed = false;
    return ++m_current;
}

void HolderLoad::forget()
{
    dropInFlight();
    m_lastFailed = false;
}

QCoro::Task<> HolderLoad::run(QObject* holder, int generation, QString endpoint, FormFields fields,
                              Apply apply, Fail fail)
{
    const QPointer<QObject> alive(holder);
    const WebOutcome outcome = co_await WebRequest::post(std::move(endpoint), std::move(fields));
    if (!alive || !isCurrent(generation))
        co_return; // a newer load, or the end of the session, owns the holder now
    // Cleared first: the listeners that apply notifies must not read the failure of an earlier load.
    m_lastFailed = false;
    if (take(outcome, apply)) {
        m_lastFailed = true;
        fail();
    }
}

std::optional<QString> HolderLoad::take(const WebOutcome& outcome, const Apply& apply)
{
    QString failure = outcome.failure;
    if (outcome.isReply()) {
        try {
            apply(outcome.value);
            return std::nullopt;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        log(QStringLiteral("API Error: ") + failure);
    } else {
        outcome.logFailure();
    }
    Messages::post(QString::fromLatin1(Messages::loadFailedText));
    return failure;
}
