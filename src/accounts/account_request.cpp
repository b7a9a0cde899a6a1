#include "account_request.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/messages.h"

QCoro::Task<AccountOutcome> AccountRequest::post(QString endpoint, FormFields fields)
{
    WebService* web = holders().service<WebService>();
    co_return sort(co_await web->postForm(std::move(endpoint), std::move(fields), LogFamily::Account));
}

QCoro::Task<AccountOutcome> AccountRequest::postUrlEncoded(QString endpoint, FormFields fields)
{
    WebService* web = holders().service<WebService>();
    co_return sort(co_await web->postUrlEncoded(std::move(endpoint), std::move(fields), LogFamily::Google));
}

AccountOutcome AccountRequest::sort(const WebReply& reply)
{
    AccountOutcome outcome;
    if (!reply.arrived())
        return outcome;
    outcome.status = *reply.status;
    if (outcome.status != 200) {
        outcome.kind = AccountOutcome::Kind::OtherStatus;
        return outcome;
    }
    try {
        const QJsonValue decoded = reply.json();
        if (decoded.isObject()) {
            outcome.kind = AccountOutcome::Kind::Reply;
            outcome.reply = decoded.toObject();
        }
    } catch (const DecodeError&) {
        // An unreadable body counts as no answer.
    }
    return outcome;
}

void AccountRequest::showUnreachable()
{
    Messages::post(QString::fromLatin1(unreachableText));
}

void AccountRequest::settle(const AccountOutcome& outcome,
                            const std::function<void(const QJsonObject&)>& onReply)
{
    switch (outcome.kind) {
    case AccountOutcome::Kind::Reply:
        onReply(outcome.reply);
        break;
    case AccountOutcome::Kind::OtherStatus:
        break;
    case AccountOutcome::Kind::Unreachable:
        showUnreachable();
        break;
    }
}
