#include "new_forget_password.h"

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

NewForgetPassword::NewForgetPassword(QWidget* parent)
    : DesktopAccountPage(parent)
    , m_email(new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Enter Your Email")))
    , m_next(new BusyButton(QStringLiteral("NEXT"), 3))
{
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setRule([](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Email is required");
        if (!AccountValidators::isValidDesktopEmail(text))
            return QStringLiteral("Enter valid email id");
        return QString();
    });
    m_layout = RecoveryLayout::desktop(
        this, QStringLiteral(":/assets/images/logo1.png"), QStringLiteral("FORGET PASSWORD"),
        {m_email, m_next, RecoveryLayout::backToLogin(QStringLiteral("NewLoginScreen"))});
    connect(m_next, &BusyButton::tapped, this, &NewForgetPassword::submit);
}

void NewForgetPassword::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    RecoveryLayout::fitDesktopMargins(m_layout, event->size().width());
}

void NewForgetPassword::submit()
{
    if (m_email->validate())
        foregtPassword(m_email->text());
}

QCoro::Task<> NewForgetPassword::foregtPassword(QString email)
{
    const QPointer<NewForgetPassword> self(this);
    m_next->setBusy(true);
    const AccountOutcome outcome = co_await PasswordRecovery::forgetPassword(email);
    if (!self)
        co_return;
    m_next->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        if (PasswordRecovery::succeeded(reply))
            holders().service<Navigator>()->open(
                QStringLiteral("NewVerificationScreen"),
                {{QStringLiteral("otp"), QVariant::fromValue(reply.value(QStringLiteral("otp")))},
                 {QStringLiteral("email"), email}});
        else
            Messages::post(QString::fromLatin1(PasswordRecovery::somethingWrongText));
    });
}
