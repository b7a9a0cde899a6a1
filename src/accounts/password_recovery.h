#pragma once

#include "core/web_outcome.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The requests of the password recovery and the check of the one-time code. The service sends the code
// in its reply and the client compares it; the reset carries only the address and the new password.
class PasswordRecovery {
public:
    static constexpr const char* somethingWrongText = "Something Went to Be Wrong ";
    static constexpr const char* wrongCodeText = " Wrong OTP";

    // "/forget-password", logged like a loader ("requestBody: ", "requestBodyData: ").
    static QCoro::Task<WebOutcome> forgetPassword(QString email);
    // "/reset-password", logged like the other account requests.
    static QCoro::Task<WebOutcome> resetPassword(QString email, QString password);

    // The reply's one-time code as a number, whether the service sent a JSON number or text of digits;
    // nothing when it is missing, empty or not a whole number.
    static std::optional<qint64> codeOf(const QJsonValue& code);
    // Nothing when the typed text is not a whole decimal number (optional sign, digits); otherwise
    // whether it equals the code of the reply as numbers.
    static std::optional<bool> codeMatches(const QString& typed, const QJsonValue& code);
    // Only the JSON boolean true counts.
    static bool succeeded(const QJsonObject& reply);
};
