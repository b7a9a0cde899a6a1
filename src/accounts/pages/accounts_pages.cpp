/*
 * Maps each account page name to a factory that builds the page from the navigator's argument map.
 * Three templates cover the shared constructor shapes: no arguments, the four profile-completion
 * texts, and the otp-and-email pair. The two password pages get their own lambdas. The keys read
 * here are the same keys the argument structs of accounts::pages write.
 */
#include "accounts_pages.h"

#include "accounts/desktop/change_password_screen.h"
#include "accounts/desktop/new_forget_password.h"
#include "accounts/desktop/new_google_sign_up_screen.h"
#include "accounts/desktop/new_login_screen.h"
#include "accounts/desktop/new_sign_up_screen.h"
#include "accounts/desktop/new_verification_screen.h"
#include "accounts/mobile/foregt_password_screen.h"
#include "accounts/mobile/googl_register_screen.h"
#include "accounts/mobile/login_screen.h"
#include "accounts/mobile/new_password_screen.h"
#include "accounts/mobile/register_screen.h"
#include "accounts/mobile/verification_screen.h"

#include "widgets/navigator.h"

#include <QJsonValue>

namespace {
QString text(const QVariantMap& args, const char* key)
{
    // A missing key gives an empty string, so a page opened without arguments gets empty texts.
    return args.value(QLatin1String(key)).toString();
}

QJsonValue otp(const QVariantMap& args)
{
    const QVariant value = args.value(QStringLiteral("otp"));
    // A missing key, or a value that cannot be converted, gives a null QJsonValue rather than a
    // failure.
    return value.canConvert<QJsonValue>() ? value.value<QJsonValue>() : QJsonValue();
}

template<class T> Navigator::Factory plain()
{
    // The argument map is ignored, and each open builds a new page with its default constructor.
    return [](const QVariantMap&) -> Page* { return new T; };
}

template<class T> Navigator::Factory profileCompletion()
{
    return [](const QVariantMap& args) -> Page* {
        return new T(text(args, "email"), text(args, "firstName"), text(args, "lastName"),
                     text(args, "apiToken"));
    };
}

// The otp value is passed through unconverted; the page compares it with the typed code later.
template<class T> Navigator::Factory codeCheck()
{
    return [](const QVariantMap& args) -> Page* { return new T(otp(args), text(args, "email")); };
}
} // namespace

void AccountsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    static_cast<void>(panes);
    navigator.registerPage(QStringLiteral("NewLoginScreen"), plain<NewLoginScreen>());
    navigator.registerPage(QStringLiteral("LoginScreen"), plain<LoginScreen>());
    navigator.registerPage(QStringLiteral("NewSignUpScreen"), plain<NewSignUpScreen>());
    navigator.registerPage(QStringLiteral("RegisterScreen"), plain<RegisterScreen>());
    navigator.registerPage(QStringLiteral("NewGoogleSignUpScreen"),
                           profileCompletion<NewGoogleSignUpScreen>());
    navigator.registerPage(QStringLiteral("GooglRegisterScreen"), profileCompletion<GooglRegisterScreen>());
    navigator.registerPage(QStringLiteral("NewForgetPassword"), plain<NewForgetPassword>());
    navigator.registerPage(QStringLiteral("ForegtPasswordScreen"), plain<ForegtPasswordScreen>());
    navigator.registerPage(QStringLiteral("NewVerificationScreen"), codeCheck<NewVerificationScreen>());
    navigator.registerPage(QStringLiteral("VerificationScreen"), codeCheck<VerificationScreen>());
    navigator.registerPage(QStringLiteral("NewPasswordScreen"), [](const QVariantMap& args) -> Page* {
        return new NewPasswordScreen(text(args, "email"));
    });
    navigator.registerPage(QStringLiteral("ChangePasswordScreen"), [](const QVariantMap& args) -> Page* {
        // When "mode" is missing, toInt gives 0, the signed-in student's change;
        // ChangePasswordArgs::recoveryMode (1) marks the end of password recovery.
        return new ChangePasswordScreen(text(args, "email"), args.value(QStringLiteral("mode")).toInt());
    });
}
