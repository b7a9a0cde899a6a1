#pragma once

#include "core/form_fields.h"
#include "core/web_outcome.h"
#include "core/web_service.h"

#include <QCoroTask>
#include <QJsonObject>

#include <functional>
#include <optional>

// The account requests on the one request path: each reads a JSON object with status 200, and sorts
// anything else into the outcome's kind. A page says what went wrong for every kind that is not a
// reply, so a failed send never leaves it spinning or silent.
class AccountRequest {
public:
    static constexpr const char* unreachableText = "Could not reach the service. Please try again.";
    static constexpr const char* unavailableText =
        "The service is not available right now. Please try again.";
    static constexpr const char* unreadableText = "The service's answer could not be read. Please try again.";

    // Kind A (multipart), logged in the given family (the account requests' own by default).
    static QCoro::Task<WebOutcome> post(QString endpoint, FormFields fields,
                                        LogFamily family = LogFamily::Account);
    // Kind B (url-encoded), the two Google calls.
    static QCoro::Task<WebOutcome> postUrlEncoded(QString endpoint, FormFields fields,
                                                  LogFamily family = LogFamily::Google);
    // The message of an outcome that is no reply: another status shows the JSON "message" the service
    // sent with it, or unavailableText without one; an answer that is not a JSON object shows
    // unreadableText (logged with its reason), no answer at all unreachableText.
    static void showFailure(const WebOutcome& outcome);
    // The text "message" of a reply with another status, when it has a non-blank one.
    static std::optional<QString> statusMessage(const WebOutcome& outcome);
    // A reply that arrived but lacks what the flow reads: logged with why, then unreadableText.
    static void showUnreadable(const QString& why);
    // The usual handling: a reply goes to onReply, anything else shows its failure.
    static void settle(const WebOutcome& outcome, const std::function<void(const QJsonObject&)>& onReply);
};
