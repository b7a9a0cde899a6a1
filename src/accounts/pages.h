#pragma once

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

    QVariantMap toArgs() const
    {
        return {{QStringLiteral("email"), email},
                {QStringLiteral("firstName"), firstName},
                {QStringLiteral("lastName"), lastName},
                {QStringLiteral("apiToken"), apiToken}};
    }
    static ProfileCompletionArgs fromArgs(const QVariantMap& args)
    {
        return {args.value(QStringLiteral("email")).toString(),
                args.value(QStringLiteral("firstName")).toString(),
                args.value(QStringLiteral("lastName")).toString(),
                args.value(QStringLiteral("apiToken")).toString()};
    }
};

} // namespace accounts::pages
