#pragma once

#include "core/form_fields.h"
#include "core/web_outcome.h"
#include "core/web_service.h"

#include <QCoroTask>
#include <QJsonObject>

#include <functional>

// The account requests on the one request path: each reads a JSON object with status 200, and sorts
// anything else into the outcome's kind. A page shows unreachableText when no readable reply came, so a
// failed send never leaves it spinning.
class AccountRequest {
public:
    static constexpr const char* unreachableText = "Could not reach the service. Please try again.";

    // Kind A (multipart), logged in the given family (the account requests' own by default).
    static QCoro::Task<WebOutcome> post(QString endpoint, FormFields fields,
                                        LogFamily family = LogFamily::Account);
    // Kind B (url-encoded), the two Google calls.
    static QCoro::Task<WebOutcome> postUrlEncoded(QString endpoint, FormFields fields,
                                                  LogFamily family = LogFamily::Google);
    // Shows unreachableText.
    static void showUnreachable();
    // Whether the outcome shows unreachableText: no reply, or one that is not a JSON object (both read
    // alike for now; the outcome keeps them apart).
    static bool isUnreachable(const WebOutcome& outcome);
    // The usual handling: a reply goes to onReply, no readable reply shows unreachableText, any other
    // status shows nothing (the page has restored its button already).
    static void settle(const WebOutcome& outcome, const std::function<void(const QJsonObject&)>& onReply);
};
