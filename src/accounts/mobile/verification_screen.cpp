#include "verification_screen.h"

#include "accounts/pages/account_form_field.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/recovery_layout.h"
#include "accounts/password_recovery.h"
#include "core/holder_registry.h"
#include "core/messages.h"
#include "widgets/navigator.h"

VerificationScreen::VerificationScreen(QJsonValue otp, QString email, QWidget* parent)
    : Page(parent)
    , m_otp(std::move(otp))
    , m_email(std::move(email))
    , m_code(new AccountFormField({}, QStringLiteral("Enter OTP")))
    , m_next(new BusyButton(QStringLiteral("NEXT"), 3))
{
    m_code->setObjectName(QStringLiteral("otp"));
    m_code->setLeadingIcon(QStringLiteral("lock"));
    m_code->setRule(
        [](const QString& text) { return text.isEmpty() ? QStringLiteral("Please enter OTP.") : QString(); });
    RecoveryLayout::phone(this, QStringLiteral(":/assets/images/verification1.JPG"),
                          QStringLiteral("VERIFY OTP"),
                          {m_code, RecoveryLayout::resendLine(), m_next,
                           RecoveryLayout::backToLogin(QStringLiteral("LoginScreen"))});
    connect(m_next, &BusyButton::tapped, this, &VerificationScreen::submit);
}

void VerificationScreen::submit()
{
    if (m_code->validate())
        varifiyOTP(m_code->text());
}

void VerificationScreen::varifiyOTP(const QString& code)
{
    const std::optional<bool> matches = PasswordRecovery::codeMatches(code, m_otp);
    if (!matches)
        return;
    if (*matches)
        holders().service<Navigator>()->open(QStringLiteral("NewPasswordScreen"),
                                             {{QStringLiteral("email"), m_email}});
    else
        Messages::post(QString::fromLatin1(PasswordRecovery::wrongCodeText));
}
