#include "email_registration.h"

#include "core/session.h"

QCoro::Task<AccountOutcome> EmailRegistration::post(QString email, QString password, QString firstName,
                                                    QString lastName, QString mobile)
{
    const Session& s = session();
    // g++ 12 rejects a braced list inside co_await, so the fields are named first.
    FormFields fields{{QStringLiteral("email"), std::move(email)},
                      {QStringLiteral("password"), std::move(password)},
                      {QStringLiteral("first_name"), std::move(firstName)},
                      {QStringLiteral("last_name"), std::move(lastName)},
                      {QStringLiteral("mobile"), std::move(mobile)},
                      {QStringLiteral("device_type"), s.deviceType},
                      {QStringLiteral("device_ip"), s.deviceIp},
                      {QStringLiteral("device_token"), s.fcmToken}};
    co_return co_await AccountRequest::post(QStringLiteral("/register"), std::move(fields));
}
