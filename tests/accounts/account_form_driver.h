#pragma once

#include "support/log_capture.h"
#include "support/pages/page_driver.h"

#include "accounts/pages/account_form_field.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

#include <chrono>

// The page driver on an account page: a device of the given type with its address and push token, the
// two holders that a sign-in reloads, and the message under each form field.
class AccountFormDriver : public PageDriver {
public:
    // Short enough that a silent service times out within a test, long enough for the slow answers.
    static constexpr std::chrono::milliseconds requestTimeout{1500};
    static constexpr const char* deviceToken = "QV7K2M9XR4T8B1Z";

    explicit AccountFormDriver(const QString& deviceType)
        : PageDriver(requestTimeout)
    {
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
        session().deviceType = deviceType;
        session().deviceIp = QStringLiteral("203.0.113.7");
        session().fcmToken = QString::fromLatin1(deviceToken);
    }

    // The message shown under the form field of that name; empty when none is shown.
    QString error(const QString& name) const { return find<AccountFormField>(name)->error(); }

    // The messages shown, without the dashboard reload's own failure against the fake service after a
    // sign-in.
    QStringList messages() const
    {
        QStringList texts = PageDriver::messages();
        texts.removeAll(QLatin1String(Messages::loadFailedText));
        return texts;
    }
};
