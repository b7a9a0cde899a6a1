#include "change_password_screen.h"

#include "accounts/account_validators.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/holder_registry.h"
#include "core/messages.h"
#include "widgets/navigator.h"

#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

ChangePasswordScreen::ChangePasswordScreen(QString email, int mode, QWidget* parent)
    : DesktopAccountPage(parent)
    , m_mode(mode)
    , m_email(new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address")))
    , m_password(
          new AccountFormField(QStringLiteral("New Password"), QStringLiteral("Enter your new password")))
    , m_next(new BusyButton(QStringLiteral("Next"), 3))
{
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setText(email);
    m_email->setReadOnly(true);
    m_email->setRule([](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Email is required");
        if (!AccountValidators::isValidDesktopEmail(text))
            return QStringLiteral("Please enter a valid email");
        return QString();
    });
    m_password->setObjectName(QStringLiteral("password"));
    m_password->addVisibilityToggle();
    m_password->setRule([](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Please enter new password");
        if (!AccountValidators::isLongEnoughPassword(text))
            return QStringLiteral("Password should be atleast 6 characters");
        return QString();
    });
    m_layout = RecoveryLayout::desktop(
        this, QStringLiteral(":/assets/images/logo2.png"), QStringLiteral("RESET PASSWORD"),
        {m_email, m_password, m_next, RecoveryLayout::backToLogin(QStringLiteral("NewLoginScreen"))});
    connect(m_next, &BusyButton::tapped, this, &ChangePasswordScreen::submit);
}

void ChangePasswordScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    RecoveryLayout::fitDesktopMargins(m_layout, event->size().width());
}

void ChangePasswordScreen::submit()
{
    const bool emailValid = m_email->validate();
    const bool passwordValid = m_password->validate();
    if (emailValid && passwordValid)
        resetPassword(m_email->text(), m_password->text());
}

QCoro::Task<> ChangePasswordScreen::resetPassword(QString email, QString password)
{
    const QPointer<ChangePasswordScreen> self(this);
    m_next->setBusy(true);
    const AccountOutcome outcome = co_await PasswordRecovery::resetPassword(email, password);
    if (!self)
        co_return;
    m_next->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        if (PasswordRecovery::succeeded(reply)) {
            Messages::postFromReply(reply, QStringLiteral("data"));
            holders().service<Navigator>()->open(m_mode == 1 ? QStringLiteral("NewLoginScreen")
                                                             : QStringLiteral("LayoutScreen"));
        } else {
            Messages::postFromReply(reply, QStringLiteral("message"));
        }
    });
}
