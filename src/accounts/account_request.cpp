/*
 * Wraps the two web posts of the account flows so each one expects a JSON object with status 200.
 * It also turns an outcome that is not a reply into a single message for the user. settle is the
 * usual step after a post: a reply goes to the caller's handler, and anything else goes to
 * showFailure, which picks the text by the outcome's kind.
 */
#include "account_request.h"

#include "core/log.h"
#include "core/messages.h"
#include "core/web_request.h"

QCoro::Task<WebOutcome> AccountRequest::post(QString endpoint, FormFields fields, LogFamily family)
{
    // Both posts pass WebOutcome::anObjectWith200, so only a JSON object with status 200 comes
    // back as Kind::Reply.
    co_return co_await WebRequest::post(std::move(endpoint), std::move(fields), WebOutcome::anObjectWith200,
                                        family);
}

QCoro::Task<WebOutcome> AccountRequest::postUrlEncoded(QString endpoint, FormFields fields, LogFamily family)
{
    co_return co_await WebRequest::postUrlEncoded(std::move(endpoint), std::move(fields),
                                                  WebOutcome::anObjectWith200, family);
}

void AccountRequest::showFailure(const WebOutcome& outcome)
{
    switch (outcome.kind) {
    case WebOutcome::Kind::Reply:
        // settle never sends a reply here, and a direct call with one shows nothing.
        return;
    // Example: another status with {"message":"Quota full"} shows "Quota full", while one with a
    // missing or blank message shows unavailableText.
    case WebOutcome::Kind::OtherStatus:
        // The web service logged the status as the reply arrived.
        Messages::post(statusMessage(outcome).value_or(QString::fromLatin1(unavailableText)));
        return;
    case WebOutcome::Kind::Unreadable:
        showUnreadable(outcome.failure);
        return;
    case WebOutcome::Kind::Unreachable:
        // This branch logs here before the message; the unreadable branch logs through
        // showUnreadable instead.
        outcome.logFailure();
        Messages::post(QString::fromLatin1(unreachableText));
        return;
    }
}

std::optional<QString> AccountRequest::statusMessage(const WebOutcome& outcome)
{
    // The object is read even from an answer with another status. A value that is no string, or
    // only blanks such as "  ", gives nullopt so the caller falls back to its own text.
    const QJsonValue message = outcome.object().value(QStringLiteral("message"));
    if (!message.isString() || message.toString().trimmed().isEmpty())
        return std::nullopt;
    return message.toString();
}

void AccountRequest::showUnreadable(const QString& why)
{
    log(QStringLiteral("API Error: ") + why);
    Messages::post(QString::fromLatin1(unreadableText));
}

void AccountRequest::settle(const WebOutcome& outcome, const std::function<void(const QJsonObject&)>& onReply)
{
    if (outcome.isReply())
        onReply(outcome.object());
    else
        showFailure(outcome);
}
