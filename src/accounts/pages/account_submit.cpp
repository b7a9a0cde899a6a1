/*
 * Runs the shared account requests through a BusyButton's whileBusy and turns each reply into
 * navigation or a message. When whileBusy gives an empty optional, the step ends with nothing
 * done. Otherwise login and registration pass the outcome to SignInCompletion::settle, and
 * requestCode checks the reply inside AccountRequest::settle before it opens the code page.
 */
#include "account_submit.h"

#include "accounts/account_request.h"
#include "accounts/email_login.h"
#include "accounts/page_names.h"
#include "accounts/pages/account_navigation.h"
#include "accounts/password_recovery.h"
#include "core/messages.h"
#include "widgets/busy_button.h"

QCoro::Task<> AccountSubmit::login(BusyButton* button, QString email, QString password, Completion completion)
{
    const std::optional<WebOutcome> outcome = co_await button->whileBusy(EmailLogin::post(email, password));
    if (outcome)
        SignInCompletion::settle(*outcome, completion, {email, password});
}

QCoro::Task<> AccountSubmit::registration(BusyButton* button, EmailRegistration::Typed typed,
                                          Completion completion)
{
    const std::optional<WebOutcome> outcome =
        co_await button->whileBusy(EmailRegistration::post(std::move(typed)));
    if (outcome)
        SignInCompletion::settle(*outcome, completion);
}

QCoro::Task<> AccountSubmit::requestCode(BusyButton* button, QString email, QString codePage)
{
    const std::optional<WebOutcome> outcome =
        co_await button->whileBusy(PasswordRecovery::forgetPassword(email));
    if (!outcome)
        co_return;
    AccountRequest::settle(*outcome, [&](const QJsonObject& reply) {
        if (!PasswordRecovery::succeeded(reply))
            Messages::post(QString::fromLatin1(PasswordRecovery::somethingWrongText));
        else if (!PasswordRecovery::codeOf(reply.value(QStringLiteral("otp"))))
            // A code page without a usable code would refuse the right code.
            AccountRequest::showUnreadable(QStringLiteral("the reply's \"otp\" is not a number"));
        else
            AccountNavigation::open(
                codePage, accounts::pages::CodeArgs{reply.value(QStringLiteral("otp")), email}.toArgs());
    });
}

void AccountSubmit::checkCode(const QString& typed, const QJsonValue& otp, const QString& nextPage,
                              const QVariantMap& nextArgs)
{
    const std::optional<bool> matches = PasswordRecovery::codeMatches(typed, otp);
    // No result shows neither a message nor the next page.
    if (!matches)
        return;
    if (*matches)
        AccountNavigation::open(nextPage, nextArgs);
    else
        Messages::post(QString::fromLatin1(PasswordRecovery::wrongCodeText));
}
