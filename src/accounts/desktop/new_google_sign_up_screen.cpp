#include "new_google_sign_up_screen.h"

#include "accounts/account_validators.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/profile_completion_form.h"
#include "core/holder_registry.h"
#include "widgets/navigator.h"

#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

NewGoogleSignUpScreen::NewGoogleSignUpScreen(QString email, QString firstName, QString lastName,
                                             QString apiToken, QWidget* parent)
    : DesktopAccountPage(parent)
    , m_firstName(new AccountFormField(QStringLiteral("First Name"), QStringLiteral("First Name")))
    , m_lastName(new AccountFormField(QStringLiteral("Last Name"), QStringLiteral("Last Name")))
    , m_email(new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address")))
    , m_mobile(new AccountFormField(QStringLiteral("Mobile Number"), QStringLiteral("Number")))
    , m_signUp(new BusyButton(QStringLiteral("SIGN UP"), 0))
{
    m_firstName->setObjectName(QStringLiteral("firstName"));
    m_firstName->setText(firstName);
    m_firstName->setRule([](const QString& text) {
        return text.isEmpty() ? QStringLiteral("Please enter First Name") : QString();
    });
    m_lastName->setObjectName(QStringLiteral("lastName"));
    m_lastName->setText(lastName);
    m_lastName->setRule([](const QString& text) {
        return text.isEmpty() ? QStringLiteral("Please enter Last Name") : QString();
    });
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setText(email);
    m_email->setReadOnly(true);
    m_email->setRule([](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Email is required");
        if (!AccountValidators::isValidDesktopEmail(text))
            return QStringLiteral("Enter valid email id");
        return QString();
    });
    m_mobile->setObjectName(QStringLiteral("mobile"));
    m_mobile->edit()->setMaxLength(AccountValidators::mobileNumberLength);
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_mobile->setRule([](const QString& text) {
        if (text.isEmpty())
            return QStringLiteral("Please enter Number");
        if (!AccountValidators::hasMobileNumberLength(text))
            return QStringLiteral("Please enter your 10 digit mobile number");
        return QString();
    });

    QWidget* panel = formPanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(sideMargin, 30, sideMargin, 30);
    layout->setSpacing(12);
    layout->addWidget(AccountWidgets::logo(panel));
    layout->addWidget(AccountWidgets::heading(QStringLiteral("Welcome "), 35, panel));
    auto* divider = new QFrame(panel);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    layout->addWidget(AccountWidgets::heading(QStringLiteral("SIGNUP WITH GOOGLE"), 20, panel));
    for (QWidget* field : {m_firstName, m_lastName, m_email, m_mobile})
        layout->addWidget(field);
    layout->addWidget(m_signUp);
    auto* login =
        new AccountTapLine(AccountWidgets::linkText(QStringLiteral("YOU HAVE AN ACCOUNT ? "),
                                                    QStringLiteral("LOGIN"), AccountWidgets::brand()),
                           panel);
    login->setObjectName(QStringLiteral("loginLine"));
    login->setAlignment(Qt::AlignCenter);
    connect(login, &AccountTapLine::tapped, this,
            [] { holders().service<Navigator>()->open(QStringLiteral("NewLoginScreen")); });
    layout->addWidget(login);
    layout->addStretch();
    new ProfileCompletionForm({m_firstName, m_lastName, m_email, m_mobile}, m_signUp, std::move(apiToken),
                              Completion::DesktopProfileCompletion, this);
}
