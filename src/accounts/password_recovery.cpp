#include "password_recovery.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"

#include <QRegularExpression>

QCoro::Task<AccountOutcome> PasswordRecovery::forgetPassword(QString email)
{
    WebService* web = holders().service<WebService>();
    FormFields fields{{QStringLiteral("email"), std::move(email)}};
    const WebReply reply = co_await web->postForm(QStringLiteral("/forget-password"), std::move(fields));
    AccountOutcome outcome;
    if (!reply.arrived())
        co_return outcome;
    outcome.status = *reply.status;
    if (outcome.status != 200) {
        outcome.kind = AccountOutcome::Kind::OtherStatus;
        co_return outcome;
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
    co_return outcome;
}

QCoro::Task<AccountOutcome> PasswordRecovery::resetPassword(QString email, QString password)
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
