/*
 * Sorts one WebReply into a WebOutcome. No reply stays Unreachable with a failure already logged.
 * A refused status becomes OtherStatus. Otherwise the body becomes a Reply, or Unreadable when it
 * does not decode or lacks the asked shape.
 */
#include "web_outcome.h"

#include "decode_error.h"
#include "log.h"

WebOutcome WebOutcome::of(const WebReply& reply, WebAccept accept)
{
    WebOutcome outcome;
    if (!reply.arrived()) {
        outcome.failure = reply.failure();
        outcome.failureLogged = true; // the web service logs every exchange that got no reply
        return outcome;
    }
    outcome.status = reply.status;
    // With onlyStatus200, a 404 becomes OtherStatus with failure "HTTP status 404"; its body is
    // kept when it decodes, else the value is null.
    if (accept.onlyStatus200 && *reply.status != 200) {
        outcome.kind = Kind::OtherStatus;
        outcome.failure = reply.failure();
        // Kept for a flow that shows what the service said with the status.
        try {
            outcome.value = reply.json();
        } catch (const DecodeError&) {
            outcome.value = QJsonValue();
        }
        return outcome;
    }
    try {
        const QJsonValue value = reply.json();
        if (accept.onlyObject && !value.isObject())
            throw DecodeError(QStringLiteral("expected an object"), QStringLiteral("reply"));
        outcome.kind = Kind::Reply;
        outcome.value = value;
    } catch (const DecodeError& error) {
        outcome.kind = Kind::Unreadable;
        outcome.failure = error.reason();
    }
    return outcome;
}

WebOutcome WebOutcome::unreachable(const QString& reason)
{
    WebOutcome outcome;
    outcome.failure = reason;
    return outcome;
}

void WebOutcome::logFailure() const
{
    // Outcomes made by unreachable() leave failureLogged false, so they are written here.
    if (!isReply() && !failureLogged)
        log(QStringLiteral("API Error: ") + failure);
}
