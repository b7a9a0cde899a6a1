#pragma once

#include "core/form_fields.h"
#include "core/web_service.h"

#include <QCoroTask>
#include <QJsonObject>

#include <functional>

// What an account page needs to know of one account request.
struct AccountOutcome {
    enum class Kind {
        Reply,       // status 200 with a JSON object: the page reads it
        OtherStatus, // any other status: the page shows nothing and restores its button
        Unreachable, // no reply (transport failure, time-out) or a 200 body that is not a JSON object
    };
    Kind kind = Kind::Unreachable;
    int status = 0;
    QJsonObject reply;
};

// Sends an account request and sorts its outcome. A page shows unreachableText on Unreachable, so a
// failed send never leaves it spinning.
class AccountRequest {
public:
    static constexpr const char* unreachableText = "Could not reach the service. Please try again.";

    // Kind A (multipart), logged as an account request.
    static QCoro::Task<AccountOutcome> post(QString endpoint, FormFields fields);
    // Kind B (url-encoded), the two Google calls.
    static QCoro::Task<AccountOutcome> postUrlEncoded(QString endpoint, FormFields fields);
    // Shows unreachableText through the Messenger.
    static void showUnreachable();
    // The usual handling: a reply goes to onReply, no answer shows unreachableText, any other status
    // shows nothing (the page has restored its button already).
    static void settle(const AccountOutcome& outcome, const std::function<void(const QJsonObject&)>& onReply);

private:
    static AccountOutcome sort(const WebReply& reply);
};
