// Every account page of each screen set, opened by name as the flows open them.
#include "shots.h"

#include "core/session.h"

#include <QJsonValue>

namespace {

using namespace shots;

void shootAccounts(const Shots& shots)
{
    const QVariantMap profile{{QStringLiteral("email"), QStringLiteral("asha.rao@example.com")},
                              {QStringLiteral("firstName"), QStringLiteral("Asha")},
                              {QStringLiteral("lastName"), QStringLiteral("Rao")},
                              {QStringLiteral("apiToken"), QStringLiteral("demo")}};
    const QVariantMap code{{QStringLiteral("otp"), QVariant::fromValue(QJsonValue(4821))},
                           {QStringLiteral("email"), QStringLiteral("asha.rao@example.com")}};
    const QVariantMap email{{QStringLiteral("email"), QStringLiteral("asha.rao@example.com")}};
    const QList<std::pair<QString, QVariantMap>> desktopPages{
        {QStringLiteral("NewLoginScreen"), {}},
        {QStringLiteral("NewSignUpScreen"), {}},
        {QStringLiteral("NewGoogleSignUpScreen"), profile},
        {QStringLiteral("NewForgetPassword"), {}},
        {QStringLiteral("NewVerificationScreen"), code},
        {QStringLiteral("ChangePasswordScreen"), email}};
    const QList<std::pair<QString, QVariantMap>> phonePages{{QStringLiteral("LoginScreen"), {}},
                                                            {QStringLiteral("RegisterScreen"), {}},
                                                            {QStringLiteral("GooglRegisterScreen"), profile},
                                                            {QStringLiteral("ForegtPasswordScreen"), {}},
                                                            {QStringLiteral("VerificationScreen"), code},
                                                            {QStringLiteral("NewPasswordScreen"), email}};
    for (const Look& look : looks()) {
        auto app = shots.app(look);
        session().forgetStudent();
        app->showNavigator();
        for (const auto& [name, args] : look.isPhone() ? phonePages : desktopPages) {
            if (!app->navigator.open(name, args))
                qFatal("no page %s", qPrintable(name));
            wait(300);
            shots.save(app->navigator, name + QLatin1Char('-') + look.name);
            app->navigator.pop();
        }
    }
}

const Shooter shooter{"accounts", shootAccounts};

} // namespace
