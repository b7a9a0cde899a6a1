/*
 * Logs the reason after "API Error: ". When a current registry provides a Messenger, it also shows
 * the fixed load-failed text; otherwise the failure is only logged.
 */
#include "load_failure.h"

#include "core/holder_registry.h"
#include "widgets/messenger.h"

#include <QtDebug>

void reportLoadFailure(const QString& reason)
{
    qInfo().noquote() << "API Error: " + reason;
    if (HolderRegistry* registry = HolderRegistry::current())
        if (Messenger* messenger = registry->service<Messenger>())
            messenger->show(QString::fromLatin1(Messenger::loadFailedText));
}
