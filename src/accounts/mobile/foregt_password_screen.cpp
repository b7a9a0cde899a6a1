#include "foregt_password_screen.h"

#include "accounts/account_validators.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/holder_registry.h"
#include "core/messages.h"
#include "widgets/navigator.h"

#include <QPointer>
#include <QVariant>

ForegtPasswordScreen::ForegtPasswordScreen(QWidget* parent)
    : Page(parent)
    , m_email(new AccountFormField({}, QStringLiteral("Enter Your Email")))
    , m_next(new BusyButton(QStringLiteral("NEXT"), 3))
{
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->setRule([](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return QStringLiteral("Email is Required *");
        if (!AccountValidators::matchesPhoneEmailPattern(text))
            return QStringLiteral("Enter valid email id");
        return QString();
    });
    RecoveryLayout::phone(this, QStringLiteral(":/assets/images/forget_img.JPG"),
                          QStringLiteral("FORGOT PASSWORD"),
                          {m_email, m_next, RecoveryLayout::backToLogin(QStringLiteral("LoginScreen"))});
    connect(m_next, &BusyButton::tapped, this, &ForegtPasswordScreen::submit);
}

void ForegtPasswordScreen::submit()
{
    if (m_email->validate())
        foregtPassword2(m_email->text());
}

QCoro::Task<> ForegtPasswordScreen::foregtPassword2(QString email)
{
    const QPointer<ForegtPasswordScreen> self(this);
    m_next->setBusy(true);
    const AccountOutcome outcome = co_await PasswordRecovery::forgetPassword(email);
    if (!self)
        co_return;
    m_next->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        if (PasswordRecovery::succeeded(reply))
            holders().service<Navigator>()->open(
                QStringLiteral("VerificationScreen"),
                {{QStringLiteral("otp"), QVariant::fromValue(reply.value(QStringLiteral("otp")))},
                 {QStringLiteral("email"), email}});
        else
            Messages::post(QString::fromLatin1(PasswordRecovery::somethingWrongText));
    });
}
