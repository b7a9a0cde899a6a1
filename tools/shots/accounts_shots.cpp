// Every account page of each screen set, opened by name as the flows open them.
#include "shots.h"

#include "accounts/page_names.h"
#include "core/session.h"

#include <QJsonValue>

namespace {

using namespace shots;

// For each look a fresh client opens every account page of that look's screen set with the
// arguments the page needs, saves it under the page name and the look's name joined by a hyphen,
// and pops it, so each page opens from the same navigator base.
void shootAccounts(const Shots& shots)
{
    namespace names = accounts::pages;
    // One email serves all three argument sets, so the profile, code and password pages show the
    // same address.
    const QString email = QStringLiteral("asha.rao@example.com");
    const QVariantMap profile = names::ProfileCompletionArgs{email, QStringLiteral("Asha"),
                                                             QStringLiteral("Rao"), QStringLiteral("demo")}
                                    .toArgs();
    const QVariantMap code = names::CodeArgs{QJsonValue(4821), email}.toArgs();
    const QList<std::pair<QString, QVariantMap>> desktopPages{
        {names::NewLoginScreen, {}},
        {names::NewSignUpScreen, {}},
        {names::NewGoogleSignUpScreen, profile},
        {names::NewForgetPassword, {}},
        {names::NewVerificationScreen, code},
        {names::ChangePasswordScreen, names::ChangePasswordArgs{email}.toArgs()}};
    const QList<std::pair<QString, QVariantMap>> phonePages{
        {names::LoginScreen, {}},
        {names::RegisterScreen, {}},
        {names::GooglRegisterScreen, profile},
        {names::ForegtPasswordScreen, {}},
        {names::VerificationScreen, code},
        {names::NewPasswordScreen, names::NewPasswordArgs{email}.toArgs()}};
    for (const Look& look : looks()) {
        auto app = shots.app(look);
        session().forgetStudent();
        app->showNavigator();
        // Phone looks take the phone page names and every other look the desktop ones; both lists
        // share the same profile and code arguments.
        for (const auto& [name, args] : look.isPhone() ? phonePages : desktopPages) {
            // A name the navigator cannot open stops the whole run with qFatal.
            if (!app->navigator.open(name, args))
                qFatal("no page %s", qPrintable(name));
            // The 300 ms pause comes before the save, so the page is shot after it has been shown.
            wait(300);
            shots.save(app->navigator, name + QLatin1Char('-') + look.name);
            app->navigator.pop();
        }
    }
}

const Shooter shooter{"accounts", shootAccounts};

} // namespace
