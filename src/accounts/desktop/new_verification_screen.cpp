/*
 * Shows the desktop verification form and checks the typed code against the otp value the page was
 * built with. The form holds a code field with a resend line, a Next button and a link back to
 * login. A valid entry goes to AccountSubmit::checkCode together with the change-password page and
 * its arguments: the stored email in recovery mode.
 */
#include "new_verification_screen.h"

#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/recovery_layout.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

NewVerificationScreen::NewVerificationScreen(QJsonValue otp, QString email, QWidget* parent)
    : DesktopAccountPage(parent)
    , m_otp(std::move(otp))
    , m_email(std::move(email))
    , m_code(new AccountFormField(QStringLiteral("OTP"), QStringLiteral("Enter OTP")))
    // The check makes no request, so "Next" is never replaced by a spinner.
    , m_next(RecoveryLayout::button(QStringLiteral("Next"), QStringLiteral("next")))
{
    m_code->setFieldName(QStringLiteral("otp"));
    m_code->setRule(AccountRules::code());
    m_layout = RecoveryLayout::desktop(formPanel(), width(), QStringLiteral(":/assets/images/logo2.png"),
                                       QStringLiteral("Verification"),
                                       {m_code, RecoveryLayout::resendLine(), m_next,
                                        RecoveryLayout::backToLogin(accounts::pages::NewLoginScreen)});
    connect(m_next, &QPushButton::clicked, this, &NewVerificationScreen::submit);
}

void NewVerificationScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    // The margins are refitted from the new width, because the constructor used width() before the
    // page had its real size.
    RecoveryLayout::fitDesktopMargins(m_layout, event->size().width());
}

void NewVerificationScreen::submit()
{
    // Nothing is compared with the otp value while the code field's own rule fails.
    if (m_code->validate())
        varifiyOTP(m_code->text());
}

void NewVerificationScreen::varifiyOTP(const QString& code)
{
    const accounts::pages::ChangePasswordArgs next{m_email,
                                                   accounts::pages::ChangePasswordArgs::recoveryMode};
    AccountSubmit::checkCode(code, m_otp, accounts::pages::ChangePasswordScreen, next.toArgs());
}
