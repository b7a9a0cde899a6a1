/*
 * Builds the desktop reset-password page: a read-only address field, a new-password field and a
 * Next button, laid out by RecoveryLayout inside the form panel. A tap runs submit, which checks
 * both fields and then awaits PasswordRecovery::resetPassword while the button shows busy. settle
 * then passes a reply to showReset or shows the failure. The mode given at construction decides
 * only where a successful reset leads.
 */
#include "change_password_screen.h"

#include "accounts/account_request.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_navigation.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/messages.h"
#include "core/routes.h"
#include "widgets/busy_button.h"

#include <QResizeEvent>
#include <QVBoxLayout>

ChangePasswordScreen::ChangePasswordScreen(const QString& email, int mode, QWidget* parent)
    : DesktopAccountPage(parent)
    , m_mode(mode)
    , m_email(new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address")))
    , m_password(
          new AccountFormField(QStringLiteral("New Password"), QStringLiteral("Enter your new password")))
    , m_next(RecoveryLayout::busyButton(QStringLiteral("Next"), QStringLiteral("next")))
{
    m_email->setFieldName(QStringLiteral("email"));
    m_email->setText(email);
    m_email->setReadOnly(true);
    // The address is read-only yet still checked, so a passed-in address that fails the desktop
    // syntax blocks the reset with "Please enter a valid email".
    m_email->setRule(AccountRules::email(QStringLiteral("Email is required"),
                                         QStringLiteral("Please enter a valid email"),
                                         AccountRules::EmailCheck::DesktopSyntax));
    m_password->setFieldName(QStringLiteral("password"));
    m_password->addVisibilityToggle();
    m_password->setRule(AccountRules::newPassword());
    // width() is the width at construction; resizeEvent refits the margins for every later width.
    m_layout = RecoveryLayout::desktop(
        formPanel(), width(), QStringLiteral(":/assets/images/logo2.png"), QStringLiteral("RESET PASSWORD"),
        {m_email, m_password, m_next, RecoveryLayout::backToLogin(accounts::pages::NewLoginScreen)});
    connect(m_next, &BusyButton::tapped, this, &ChangePasswordScreen::submit);
}

void ChangePasswordScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    // The base class places the scroll area and picture first, then the margins follow the new
    // width.
    RecoveryLayout::fitDesktopMargins(m_layout, event->size().width());
}

void ChangePasswordScreen::submit()
{
    // The request goes out only when both rules pass.
    if (AccountFormField::validateAll({m_email, m_password}))
        resetPassword(m_email->text(), m_password->text());
}

QCoro::Task<> ChangePasswordScreen::resetPassword(QString email, QString password)
{
    const std::optional<WebOutcome> outcome =
        co_await m_next->whileBusy(PasswordRecovery::resetPassword(email, password));
    // When whileBusy yields no outcome, nothing is settled or shown.
    if (outcome)
        AccountRequest::settle(*outcome, [this](const QJsonObject& reply) { showReset(reply); });
}

void ChangePasswordScreen::showReset(const QJsonObject& reply)
{
    // A reply with status 200 can still report failure in its body; its "message" is shown and the
    // page stays.
    if (!PasswordRecovery::succeeded(reply)) {
        Messages::postFromReply(reply, QStringLiteral("message"));
        return;
    }
    Messages::postFromReply(reply, QStringLiteral("data"));
    // A recovery goes on to the sign-in; the signed-in student's change goes back to a new layout.
    if (m_mode == accounts::pages::ChangePasswordArgs::recoveryMode)
        AccountNavigation::open(accounts::pages::NewLoginScreen);
    else
        Routes::current().showHome();
}
