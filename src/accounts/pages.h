#pragma once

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

// The code pages (NewVerificationScreen, VerificationScreen): the reply's "otp" as decoded, held without
// conversion, and the address the code was asked for.
struct CodeArgs {
    QJsonValue otp;
    QString email;

    QVariantMap toArgs() const
    {
        return {{QStringLiteral("otp"), QVariant::fromValue(otp)}, {QStringLiteral("email"), email}};
    }
    static CodeArgs fromArgs(const QVariantMap& args)
    {
        const QVariant code = args.value(QStringLiteral("otp"));
        return {code.canConvert<QJsonValue>() ? code.value<QJsonValue>() : QJsonValue(),
                args.value(QStringLiteral("email")).toString()};
    }
};

// The phone reset page (NewPasswordScreen): the address whose password is set.
struct NewPasswordArgs {
    QString email;

    QVariantMap toArgs() const { return {{QStringLiteral("email"), email}}; }
    static NewPasswordArgs fromArgs(const QVariantMap& args)
    {
        return {args.value(QStringLiteral("email")).toString()};
    }
};

// The desktop password page (ChangePasswordScreen): the address and the mode, 1 at the end of the
// password recovery and 0 for the signed-in student's change.
struct ChangePasswordArgs {
    static constexpr int recoveryMode = 1;

    QString email;
    int mode = 0;

    QVariantMap toArgs() const { return {{QStringLiteral("email"), email}, {QStringLiteral("mode"), mode}}; }
    static ChangePasswordArgs fromArgs(const QVariantMap& args)
    {
        return {args.value(QStringLiteral("email")).toString(), args.value(QStringLiteral("mode")).toInt()};
    }
};

} // namespace accounts::pages
