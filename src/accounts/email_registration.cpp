/*
 * Posts the registration form to "/register" and returns the request's outcome unchanged. The form
 * holds the five typed texts under their form names, followed by the session's device type, device
 * IP and fcmToken.
 */
#include "email_registration.h"

#include "account_request.h"

#include "core/session.h"

QCoro::Task<WebOutcome> EmailRegistration::post(Typed typed)
{
    // The session is read once by reference; the three device values are copied into the fields,
    // while the typed texts are moved.
    const Session& s = session();
    // g++ 12 rejects a braced list inside co_await, so the fields are named first.
    FormFields fields{{QStringLiteral("email"), std::move(typed.email)},
                      {QStringLiteral("password"), std::move(typed.password)},
                      {QStringLiteral("first_name"), std::move(typed.firstName)},
                      {QStringLiteral("last_name"), std::move(typed.lastName)},
                      {QStringLiteral("mobile"), std::move(typed.mobile)},
                      {QStringLiteral("device_type"), s.deviceType},
                      {QStringLiteral("device_ip"), s.deviceIp},
                      {QStringLiteral("device_token"), s.fcmToken}};
    co_return co_await AccountRequest::post(QStringLiteral("/register"), std::move(fields));
}
