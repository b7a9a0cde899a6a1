#pragma once

#include "core/page_args.h"

#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The account pages as the navigator knows them, and what they are opened with.
namespace accounts::pages {

inline constexpr QLatin1String NewLoginScreen{"NewLoginScreen"};
inline constexpr QLatin1String LoginScreen{"LoginScreen"};
inline constexpr QLatin1String NewSignUpScreen{"NewSignUpScreen"};
inline constexpr QLatin1String RegisterScreen{"RegisterScreen"};
inline constexpr QLatin1String NewGoogleSignUpScreen{"NewGoogleSignUpScreen"};
inline constexpr QLatin1String GooglRegisterScreen{"GooglRegisterScreen"};
inline constexpr QLatin1String NewForgetPassword{"NewForgetPassword"};
inline constexpr QLatin1String ForegtPasswordScreen{"ForegtPasswordScreen"};
inline constexpr QLatin1String NewVerificationScreen{"NewVerificationScreen"};
inline constexpr QLatin1String VerificationScreen{"VerificationScreen"};
inline constexpr QLatin1String NewPasswordScreen{"NewPasswordScreen"};
inline constexpr QLatin1String ChangePasswordScreen{"ChangePasswordScreen"};

// The profile completion pages (NewGoogleSignUpScreen, GooglRegisterScreen): the names and address of
// the Google account and the token of the registration reply.
struct ProfileCompletionArgs {
    QString email;
    QString firstName;
    QString lastName;
    QString apiToken;

    static constexpr auto fields()
    {
        using M = ProfileCompletionArgs;
        return std::tuple{json::field("email", &M::email), json::field("firstName", &M::firstName),
                          json::field("lastName", &M::lastName), json::field("apiToken", &M::apiToken)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static ProfileCompletionArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<ProfileCompletionArgs>(args);
    }
};

// The code pages (NewVerificationScreen, VerificationScreen): the reply's "otp" as decoded, held without
// conversion, and the address the code was asked for.
struct CodeArgs {
    QJsonValue otp;
    QString email;

    static constexpr auto fields()
    {
        return std::tuple{json::field("otp", &CodeArgs::otp), json::field("email", &CodeArgs::email)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static CodeArgs fromArgs(const QVariantMap& args) { return page_args::fromArgs<CodeArgs>(args); }
};

// The phone reset page (NewPasswordScreen): the address whose password is set.
struct NewPasswordArgs {
    QString email;

    static constexpr auto fields() { return std::tuple{json::field("email", &NewPasswordArgs::email)}; }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static NewPasswordArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<NewPasswordArgs>(args);
    }
};

// The desktop password page (ChangePasswordScreen): the address and the mode, 1 at the end of the
// password recovery and 0 for the signed-in student's change.
struct ChangePasswordArgs {
    static constexpr int recoveryMode = 1;

    QString email;
    int mode = 0;

    static constexpr auto fields()
    {
        return std::tuple{json::field("email", &ChangePasswordArgs::email),
                          json::field("mode", &ChangePasswordArgs::mode)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static ChangePasswordArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<ChangePasswordArgs>(args);
    }
};

} // namespace accounts::pages
