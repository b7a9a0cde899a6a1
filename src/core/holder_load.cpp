#include "holder_load.h"

#include "log.h"
#include "messages.h"
#include "web_request.h"

#include <QPointer>

#include <exception>

QCoro::Task<> HolderLoad::run(QObject* holder, const LoadGeneration& loads, int generation, QString endpoint,
                              FormFields fields, Apply apply, Fail fail)
{
    const QPointer<QObject> alive(holder);
    const WebOutcome outcome = co_await WebRequest::post(std::move(endpoint), std::move(fields));
    if (!alive || !loads.isCurrent(generation))
        co_return; // a newer load, or the end of the session, owns the holder now
    QString failure = outcome.failure;
    if (outcome.isReply()) {
        try {
            apply(outcome.value);
            co_return;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        log(QStringLiteral("API Error: ") + failure);
    } else {
        outcome.logFailure();
    }
    Messages::post(QString::fromLatin1(Messages::loadFailedText));
    fail(failure);
}
