#include "new_verification_screen.h"

#include "accounts/pages/account_form_field.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/holder_registry.h"
#include "core/messages.h"
#include "widgets/navigator.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

NewVerificationScreen::NewVerificationScreen(QJsonValue otp, QString email, QWidget* parent)
    : DesktopAccountPage(parent)
    , m_otp(std::move(otp))
    , m_email(std::move(email))
    , m_code(new AccountFormField(QStringLiteral("OTP"), QStringLiteral("Enter OTP")))
{
    m_code->setObjectName(QStringLiteral("otp"));
    m_code->setRule(
        [](const QString& text) { return text.isEmpty() ? QStringLiteral("Please enter OTP.") : QString(); });
    // The check makes no request, so "Next" is never replaced by a spinner.
    auto* next = new BusyButton(QStringLiteral("Next"), 3);
    m_layout = RecoveryLayout::desktop(this, QStringLiteral(":/assets/images/logo2.png"),
                                       QStringLiteral("Verification"),
                                       {m_code, RecoveryLayout::resendLine(), next,
                                        RecoveryLayout::backToLogin(QStringLiteral("NewLoginScreen"))});
    connect(next, &BusyButton::tapped, this, &NewVerificationScreen::submit);
}

QPushButton* NewVerificationScreen::nextButton() const
{
    return findChild<BusyButton*>()->button();
}

void NewVerificationScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    RecoveryLayout::fitDesktopMargins(m_layout, event->size().width());
}

void NewVerificationScreen::submit()
{
    if (m_code->validate())
        varifiyOTP(m_code->text());
}

void NewVerificationScreen::varifiyOTP(const QString& code)
{
    const std::optional<bool> matches = PasswordRecovery::codeMatches(code, m_otp);
    if (!matches)
        return;
    if (*matches)
        holders().service<Navigator>()->open(
            QStringLiteral("ChangePasswordScreen"),
            {{QStringLiteral("email"), m_email}, {QStringLiteral("mode"), 1}});
    else
        Messages::post(QString::fromLatin1(PasswordRecovery::wrongCodeText));
}
