#include "account_request.h"

#include "core/messages.h"
#include "core/web_request.h"

QCoro::Task<WebOutcome> AccountRequest::post(QString endpoint, FormFields fields, LogFamily family)
{
    co_return co_await WebRequest::post(std::move(endpoint), std::move(fields), WebOutcome::anObjectWith200,
                                        family);
}

QCoro::Task<WebOutcome> AccountRequest::postUrlEncoded(QString endpoint, FormFields fields, LogFamily family)
{
    co_return co_await WebRequest::postUrlEncoded(std::move(endpoint), std::move(fields),
                                                  WebOutcome::anObjectWith200, family);
}

void AccountRequest::showUnreachable()
{
    Messages::post(QString::fromLatin1(unreachableText));
}

bool AccountRequest::isUnreachable(const WebOutcome& outcome)
{
    return outcome.kind == WebOutcome::Kind::Unreachable || outcome.kind == WebOutcome::Kind::Unreadable;
}

void AccountRequest::settle(const WebOutcome& outcome, const std::function<void(const QJsonObject&)>& onReply)
{
    if (outcome.isReply())
        onReply(outcome.object());
    else if (isUnreachable(outcome))
        showUnreachable();
}
