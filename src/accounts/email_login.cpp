#include "email_login.h"

#include "account_request.h"

#include "core/session.h"

QCoro::Task<WebOutcome> EmailLogin::post(QString email, QString password)
{
    const Session& s = session();
    // g++ 12 rejects a braced list inside co_await, so the fields are named first.
    FormFields fields{{QStringLiteral("email"), std::move(email)},
                      {QStringLiteral("password"), std::move(password)},
                      {QStringLiteral("device_type"), s.deviceType},
                      {QStringLiteral("device_ip"), s.deviceIp},
                      {QStringLiteral("device_token"), s.fcmToken}};
    co_return co_await AccountRequest::post(QStringLiteral("/login"), std::move(fields));
}
