#include "new_password_screen.h"

#include "accounts/account_validators.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"
#include "widgets/navigator.h"

#include <QPointer>

NewPasswordScreen::NewPasswordScreen(QString email, QWidget* parent)
    : Page(parent)
    , m_email(new AccountFormField({}, QStringLiteral("student@example.com")))
    , m_password(new AccountFormField({}, QStringLiteral("Enter your new password")))
    , m_confirmation(new AccountFormField({}, QStringLiteral("Confirm Your Password")))
    , m_save(new BusyButton(QStringLiteral("SAVE"), 3))
{
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->setText(email);
    m_email->setReadOnly(true);
    m_email->setRule([](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return QStringLiteral("Email is Required *");
        if (!AccountValidators::matchesPhoneEmailPattern(text))
            return QStringLiteral("Enter valid email id");
        return QString();
    });
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setLeadingIcon(QStringLiteral("lock"));
    m_password->addVisibilityToggle();
    m_password->setRule([](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Please enter new password");
        if (!AccountValidators::isLongEnoughPassword(text))
            return QStringLiteral("Password should be atleast 6 characters");
        return QString();
    });
    m_confirmation->setObjectName(QStringLiteral("confirmation"));
    m_confirmation->setLeadingIcon(QStringLiteral("check"));
    m_confirmation->addVisibilityToggle();
    m_confirmation->setRule([this](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Please re-enter new password");
        if (text != m_password->text())
            return QStringLiteral("New and confirm password mismatched");
        return QString();
    });
    RecoveryLayout::phone(this, QStringLiteral(":/assets/images/new_pass1.JPG"),
                          QStringLiteral("RESET PASSWORD"),
                          {m_email, m_password, m_confirmation, m_save,
                           RecoveryLayout::backToLogin(QStringLiteral("LoginScreen"))});
    connect(m_save, &BusyButton::tapped, this, &NewPasswordScreen::submit);
}

void NewPasswordScreen::submit()
{
    // Every field shows its own message, so all three are checked.
    const bool emailValid = m_email->validate();
    const bool passwordValid = m_password->validate();
    const bool confirmationValid = m_confirmation->validate();
    if (emailValid && passwordValid && confirmationValid) {
        resetPassword(m_email->text(), m_password->text());
        log("Validated");
    } else {
        log("Not Validated");
    }
}

QCoro::Task<> NewPasswordScreen::resetPassword(QString email, QString password)
{
    const QPointer<NewPasswordScreen> self(this);
    m_save->setBusy(true);
    const AccountOutcome outcome = co_await PasswordRecovery::resetPassword(email, password);
    if (!self)
        co_return;
    m_save->setBusy(false);
    switch (outcome.kind) {
    case AccountOutcome::Kind::Unreachable:
        log("catch some data");
        AccountRequest::showUnreachable();
        break;
    case AccountOutcome::Kind::OtherStatus:
        break;
    case AccountOutcome::Kind::Reply: {
        const QJsonValue success = outcome.reply.value(QStringLiteral("success"));
        if (PasswordRecovery::succeeded(outcome.reply)) {
            Messages::postFromReply(outcome.reply, QStringLiteral("data"));
            holders().service<Navigator>()->open(QStringLiteral("LoginScreen"));
        } else if (success.isBool()) {
            // The one place that shows a refusal on the dark background.
            Messages::postFromReply(outcome.reply, QStringLiteral("data"), Messages::Tone::Dark);
        } else {
            Messages::post(QString::fromLatin1(PasswordRecovery::somethingWrongText));
        }
        break;
    }
    }
}
