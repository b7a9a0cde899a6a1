#include "password_recovery.h"

#include "account_request.h"

#include <QRegularExpression>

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

std::optional<bool> PasswordRecovery::codeMatches(const QString& typed, const QJsonValue& code)
{
    static const QRegularExpression wholeNumber(QStringLiteral(R"(\A[+-]?[0-9]+\z)"));
    if (!wholeNumber.match(typed).hasMatch())
        return std::nullopt;
    bool fits = false;
    const qint64 number = typed.toLongLong(&fits);
    if (!fits)
        return false; // more digits than any code the service sends
    if (!code.isDouble())
        return false;
    const QVariant exact = code.toVariant();
    if (exact.typeId() == QMetaType::LongLong)
        return exact.toLongLong() == number;
    return code.toDouble() == static_cast<double>(number);
}

bool PasswordRecovery::succeeded(const QJsonObject& reply)
{
    const QJsonValue success = reply.value(QStringLiteral("success"));
    return success.isBool() && success.toBool();
}
