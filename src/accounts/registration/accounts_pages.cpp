/*
 * Maps each account page name to a factory that builds the page from the navigator's argument map,
 * for both the desktop and the phone screen set. Three small templates cover the common
 * constructor shapes: no arguments, the profile-completion values, and a code with its address.
 * The two password pages with other constructors get their own lambdas.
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
#include "accounts/page_names.h"

#include "widgets/navigator.h"

namespace {

namespace names = accounts::pages;

template<class T> Navigator::Factory plain()
{
    // The argument map is ignored; the page is built with its default constructor.
    return [](const QVariantMap&) -> Page* { return new T; };
}

template<class T> Navigator::Factory profileCompletion()
{
    return [](const QVariantMap& args) -> Page* {
        // The values carried over from the Google registration are read into one struct and passed
        // on as address, first name, last name and token.
        const names::ProfileCompletionArgs profile = names::ProfileCompletionArgs::fromArgs(args);
        return new T(profile.email, profile.firstName, profile.lastName, profile.apiToken);
    };
}

template<class T> Navigator::Factory codeCheck()
{
    return [](const QVariantMap& args) -> Page* {
        const names::CodeArgs code = names::CodeArgs::fromArgs(args);
        // The code comes first, then the address, in each verification page's constructor.
        return new T(code.otp, code.email);
    };
}

} // namespace

void AccountsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    // The pane table goes unused; the cast keeps the unused-parameter warning quiet.
    static_cast<void>(panes);
    // Each desktop page is registered right before its phone counterpart, each under its own name.
    navigator.registerPage(names::NewLoginScreen, plain<NewLoginScreen>());
    navigator.registerPage(names::LoginScreen, plain<LoginScreen>());
    navigator.registerPage(names::NewSignUpScreen, plain<NewSignUpScreen>());
    navigator.registerPage(names::RegisterScreen, plain<RegisterScreen>());
    navigator.registerPage(names::NewGoogleSignUpScreen, profileCompletion<NewGoogleSignUpScreen>());
    navigator.registerPage(names::GooglRegisterScreen, profileCompletion<GooglRegisterScreen>());
    navigator.registerPage(names::NewForgetPassword, plain<NewForgetPassword>());
    navigator.registerPage(names::ForegtPasswordScreen, plain<ForegtPasswordScreen>());
    navigator.registerPage(names::NewVerificationScreen, codeCheck<NewVerificationScreen>());
    navigator.registerPage(names::VerificationScreen, codeCheck<VerificationScreen>());
    navigator.registerPage(names::NewPasswordScreen, [](const QVariantMap& args) -> Page* {
        return new NewPasswordScreen(names::NewPasswordArgs::fromArgs(args).email);
    });
    navigator.registerPage(names::ChangePasswordScreen, [](const QVariantMap& args) -> Page* {
        const names::ChangePasswordArgs change = names::ChangePasswordArgs::fromArgs(args);
        return new ChangePasswordScreen(change.email, change.mode);
    });
}
