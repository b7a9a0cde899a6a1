/*
 * Builds the desktop page that requests a one-time code: an email field checked by the desktop
 * syntax rule and a NEXT button in the RecoveryLayout form. A passing tap hands the address and
 * the button to AccountSubmit::requestCode, with NewVerificationScreen as the next page's name.
 * resizeEvent refits the margins to each new width, since construction used the width at that
 * moment.
 */
#include "new_forget_password.h"

#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/recovery_layout.h"
#include "widgets/busy_button.h"

#include <QResizeEvent>
#include <QVBoxLayout>

NewForgetPassword::NewForgetPassword(QWidget* parent)
    : DesktopAccountPage(parent)
    , m_email(new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Enter Your Email")))
    , m_next(RecoveryLayout::busyButton(QStringLiteral("NEXT"), QStringLiteral("next")))
{
    m_email->setFieldName(QStringLiteral("email"));
    m_email->setRule(AccountRules::email(QStringLiteral("Email is required"),
                                         QStringLiteral("Enter valid email id"),
                                         AccountRules::EmailCheck::DesktopSyntax));
    m_layout = RecoveryLayout::desktop(
        formPanel(), width(), QStringLiteral(":/assets/images/logo1.png"), QStringLiteral("FORGET PASSWORD"),
        {m_email, m_next, RecoveryLayout::backToLogin(accounts::pages::NewLoginScreen)});
    connect(m_next, &BusyButton::tapped, this, &NewForgetPassword::submit);
}

void NewForgetPassword::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    // This runs after the base placement, so the margins are set from the width of the new size.
    RecoveryLayout::fitDesktopMargins(m_layout, event->size().width());
}

void NewForgetPassword::submit()
{
    // Only an address that passes its rule is sent.
    if (m_email->validate())
        foregtPassword(m_email->text());
}

QCoro::Task<> NewForgetPassword::foregtPassword(QString email)
{
    // The button goes along with the address and the next page's name; this coroutine lasts until
    // requestCode completes.
    co_await AccountSubmit::requestCode(m_next, std::move(email), accounts::pages::NewVerificationScreen);
}
