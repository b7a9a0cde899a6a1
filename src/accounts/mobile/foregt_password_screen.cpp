/*
 * Builds the phone page that asks for a one-time code. It holds one e-mail field with the phone
 * e-mail rule and a NEXT busy button, laid out by RecoveryLayout with a link back to login. A tap
 * validates the field, and only a valid address goes to AccountSubmit::requestCode, with the
 * verification page as the destination.
 */
#include "foregt_password_screen.h"

#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/recovery_layout.h"
#include "widgets/busy_button.h"

ForegtPasswordScreen::ForegtPasswordScreen(QWidget* parent)
    : Page(parent)
    , m_email(new AccountFormField({}, QStringLiteral("Enter Your Email")))
    , m_next(RecoveryLayout::busyButton(QStringLiteral("NEXT"), QStringLiteral("next")))
{
    m_email->setFieldName(QStringLiteral("email"));
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->setRule(AccountRules::phoneEmail());
    RecoveryLayout::phone(this, QStringLiteral(":/assets/images/forget_img.JPG"),
                          QStringLiteral("FORGOT PASSWORD"),
                          {m_email, m_next, RecoveryLayout::backToLogin(accounts::pages::LoginScreen)});
    connect(m_next, &BusyButton::tapped, this, &ForegtPasswordScreen::submit);
}

void ForegtPasswordScreen::submit()
{
    // The returned task is not awaited. submit returns while the request runs under the NEXT
    // button.
    if (m_email->validate())
        foregtPassword2(m_email->text());
}

QCoro::Task<> ForegtPasswordScreen::foregtPassword2(QString email)
{
    co_await AccountSubmit::requestCode(m_next, std::move(email), accounts::pages::VerificationScreen);
}
