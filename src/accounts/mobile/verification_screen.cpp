/*
 * Builds the phone page that checks the typed one-time code. The expected value m_otp and the
 * address are handed in by the page before this one. NEXT validates the code's format and passes
 * it to AccountSubmit::checkCode with m_otp, naming the new-password page and the address as its
 * arguments. The check makes no request, so the button is a plain one.
 */
#include "verification_screen.h"

#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/recovery_layout.h"

#include <QPushButton>

VerificationScreen::VerificationScreen(QJsonValue otp, QString email, QWidget* parent)
    : Page(parent)
    , m_otp(std::move(otp))
    , m_email(std::move(email))
    , m_code(new AccountFormField({}, QStringLiteral("Enter OTP")))
    // The check makes no request, so "NEXT" is never replaced by a spinner.
    , m_next(RecoveryLayout::button(QStringLiteral("NEXT"), QStringLiteral("next")))
{
    m_code->setFieldName(QStringLiteral("otp"));
    m_code->setLeadingIcon(QStringLiteral("lock"));
    m_code->setRule(AccountRules::code());
    RecoveryLayout::phone(this, QStringLiteral(":/assets/images/verification1.JPG"),
                          QStringLiteral("VERIFY OTP"),
                          {m_code, RecoveryLayout::resendLine(), m_next,
                           RecoveryLayout::backToLogin(accounts::pages::LoginScreen)});
    // m_next is a plain button, so the page connects to clicked rather than a BusyButton's tapped.
    connect(m_next, &QPushButton::clicked, this, &VerificationScreen::submit);
}

void VerificationScreen::submit()
{
    // A code that fails its format rule shows the field's message and is never compared.
    if (m_code->validate())
        varifiyOTP(m_code->text());
}

void VerificationScreen::varifiyOTP(const QString& code)
{
    // The address is carried on so that NewPasswordScreen gets it for its read-only field.
    AccountSubmit::checkCode(code, m_otp, accounts::pages::NewPasswordScreen,
                             accounts::pages::NewPasswordArgs{m_email}.toArgs());
}
