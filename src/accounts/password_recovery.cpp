/*
 * Sends the two password-recovery requests through the shared account request and checks a typed
 * one-time code against the code the service returned. codeOf turns the reply's code, whether
 * number or text, into a 64-bit integer, and codeMatches compares the typed digits with it as
 * numbers, so "0042" matches 42.
 */
#include "password_recovery.h"

#include "account_request.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>

QCoro::Task<WebOutcome> PasswordRecovery::forgetPassword(QString email)
{
    FormFields fields{{QStringLiteral("email"), std::move(email)}};
    co_return co_await AccountRequest::post(QStringLiteral("/forget-password"), std::move(fields),
                                            LogFamily::Loader);
}

QCoro::Task<WebOutcome> PasswordRecovery::resetPassword(QString email, QString password)
{
    FormFields fields{{QStringLiteral("email"), std::move(email)},
                      {QStringLiteral("password"), std::move(password)}};
    co_return co_await AccountRequest::post(QStringLiteral("/reset-password"), std::move(fields));
}

namespace {

// An optional sign, then decimal digits; leading zeros do not matter.
std::optional<qint64> wholeNumber(const QString& text)
{
    // Anchored at both ends: a space, a decimal point or a second sign fail, so " 12" and "1.0"
    // give nothing.
    static const QRegularExpression form(QStringLiteral(R"(\A[+-]?[0-9]+\z)"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool fits = false;
    // Twenty digits pass the pattern but overflow here, which turns fits false.
    const qint64 number = text.toLongLong(&fits);
    if (!fits)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<qint64> PasswordRecovery::codeOf(const QJsonValue& code)
{
    // Text is trimmed first, so a code sent as " 1234 " still reads as 1234.
    if (code.isString())
        return wholeNumber(code.toString().trimmed());
    if (!code.isDouble())
        return std::nullopt;
    const QVariant exact = code.toVariant();
    // A value that the variant already carries as a 64-bit integer is taken as it is, without a
    // round trip through double.
    if (exact.typeId() == QMetaType::LongLong)
        return exact.toLongLong();
    // A number too large for a 64-bit integer, or one with a fraction, is no code.
    const double number = code.toDouble();
    // The bound 9.2e18 sits just below the largest 64-bit value, about 9.22e18, so the cast below
    // stays in range; 12.5 or 1e19 give nothing.
    if (number != std::trunc(number) || std::abs(number) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::optional<bool> PasswordRecovery::codeMatches(const QString& typed, const QJsonValue& code)
{
    static const QRegularExpression form(QStringLiteral(R"(\A[+-]?[0-9]+\z)"));
    if (!form.match(typed).hasMatch())
        return std::nullopt;
    const std::optional<qint64> number = wholeNumber(typed);
    const std::optional<qint64> expected = codeOf(code);
    // More digits than any code fits, or a page opened without a usable code, never match.
    return number && expected && *number == *expected;
}

bool PasswordRecovery::succeeded(const QJsonObject& reply)
{
    const QJsonValue success = reply.value(QStringLiteral("success"));
    return success.isBool() && success.toBool();
}
