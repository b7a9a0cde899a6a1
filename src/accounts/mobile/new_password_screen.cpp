/*
 * Builds the last phone page of password recovery. The read-only address comes from the previous
 * page, and a new password is entered twice. Save validates all three fields and sends
 * PasswordRecovery::resetPassword while the button is busy. resetPassword routes a reply to
 * showReset and any other outcome to AccountRequest::showFailure. showReset shows the reply's
 * "data" message and returns to login on success. A refusal is shown in the dark tone, and a reply
 * without a boolean "success" gets the generic error text.
 */
#include "new_password_screen.h"

#include "accounts/account_request.h"
#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_navigation.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/log.h"
#include "core/messages.h"
#include "widgets/busy_button.h"

NewPasswordScreen::NewPasswordScreen(const QString& email, QWidget* parent)
    : Page(parent)
    , m_email(new AccountFormField({}, QStringLiteral("student@example.com")))
    , m_password(new AccountFormField({}, QStringLiteral("Enter your new password")))
    , m_confirmation(new AccountFormField({}, QStringLiteral("Confirm Your Password")))
    , m_save(RecoveryLayout::busyButton(QStringLiteral("SAVE"), QStringLiteral("save")))
{
    m_email->setFieldName(QStringLiteral("email"));
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->setText(email);
    m_email->setReadOnly(true);
    m_email->setRule(AccountRules::phoneEmail());
    m_password->setFieldName(QStringLiteral("password"));
    m_password->setLeadingIcon(QStringLiteral("lock"));
    m_password->addVisibilityToggle();
    m_password->setRule(AccountRules::newPassword());
    m_confirmation->setFieldName(QStringLiteral("confirmation"));
    m_confirmation->setLeadingIcon(QStringLiteral("check"));
    m_confirmation->addVisibilityToggle();
    m_confirmation->setRule(AccountRules::confirmation(QStringLiteral("Please re-enter new password"),
                                                       QStringLiteral("New and confirm password mismatched"),
                                                       [this] { return m_password->text(); }));
    RecoveryLayout::phone(this, QStringLiteral(":/assets/images/new_pass1.JPG"),
                          QStringLiteral("RESET PASSWORD"),
                          {m_email, m_password, m_confirmation, m_save,
                           RecoveryLayout::backToLogin(accounts::pages::LoginScreen)});
    connect(m_save, &BusyButton::tapped, this, &NewPasswordScreen::submit);
}

void NewPasswordScreen::submit()
{
    // Every field shows its own message, so all three are checked.
    if (AccountFormField::validateAll({m_email, m_password, m_confirmation})) {
        // resetPassword is not awaited, so "Validated" is logged as soon as the request starts,
        // before any reply.
        resetPassword(m_email->text(), m_password->text());
        log(QStringLiteral("Validated"));
    } else {
        log(QStringLiteral("Not Validated"));
    }
}

QCoro::Task<> NewPasswordScreen::resetPassword(QString email, QString password)
{
    const std::optional<WebOutcome> outcome =
        co_await m_save->whileBusy(PasswordRecovery::resetPassword(email, password));
    // An empty result ends the attempt here with no message.
    if (!outcome)
        co_return;
    if (outcome->isReply())
        showReset(outcome->object());
    else {
        // Only the log line depends on the kind. Every non-reply outcome reaches showFailure.
        if (outcome->kind != WebOutcome::Kind::OtherStatus)
            log(QStringLiteral("catch some data"));
        AccountRequest::showFailure(*outcome);
    }
}

void NewPasswordScreen::showReset(const QJsonObject& reply)
{
    if (PasswordRecovery::succeeded(reply)) {
        Messages::postFromReply(reply, QStringLiteral("data"));
        AccountNavigation::open(accounts::pages::LoginScreen);
    } else if (reply.value(QStringLiteral("success")).isBool()) {
        // The one place that shows a refusal on the dark background.
        Messages::postFromReply(reply, QStringLiteral("data"), Messages::Tone::Dark);
    } else {
        // A reply with no boolean "success" carries no usable message, so the fixed text is shown.
        Messages::post(QString::fromLatin1(PasswordRecovery::somethingWrongText));
    }
}
