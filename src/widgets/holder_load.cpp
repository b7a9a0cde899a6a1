/*
 * Posts a form to the web service and, once the reply arrives, passes its JSON to apply or its
 * failure to fail. Each failure is logged and a message is shown. A reply is dropped without
 * calling either when the holder has gone or its load generation is no longer current.
 */
#include "holder_load.h"

#include "messenger.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/web_service.h"

#include <QPointer>
#include <QtDebug>

QCoro::Task<> HolderLoad::run(QObject* holder, const LoadGeneration& loads, int generation, QString endpoint,
                              FormFields fields, Apply apply, Fail fail)
{
    // This is checked after the await, because the holder may be deleted while the request runs.
    const QPointer<QObject> alive(holder);
    WebService* web = HolderRegistry::current() ? holders().service<WebService>() : nullptr;
    if (!web) {
        reportFailure(QStringLiteral("no web service"));
        fail(QStringLiteral("no web service"));
        co_return;
    }
    const WebReply reply = co_await web->postForm(std::move(endpoint), std::move(fields), LogFamily::Loader);
    if (!alive || !loads.isCurrent(generation))
        co_return; // a newer load, or the end of the session, owns the holder now
    QString failure;
    try {
        if (!reply.arrived())
            throw DecodeError(reply.failure());
        // An exception from apply that is caught as a std::exception is reported like a failed
        // reply.
        apply(reply.json());
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    reportFailure(failure);
    fail(failure);
}

void HolderLoad::reportFailure(const QString& reason)
{
    qInfo().noquote() << "API Error: " + reason;
    if (HolderRegistry* registry = HolderRegistry::current())
        if (Messenger* messenger = registry->service<Messenger>())
            messenger->show(QString::fromLatin1(Messenger::loadFailedText));
}
