/*
 * Builds the desktop sign-up page shown after a Google registration: first name, last name, the
 * read-only Google address, a mobile number and a SIGN UP button, prefilled from the arguments.
 * The constructor lays the widgets out and sets their rules. It then makes a ProfileCompletionForm
 * from the four fields, the button and the api token, with Completion::DesktopProfileCompletion.
 */
#include "new_google_sign_up_screen.h"

#include "accounts/account_validators.h"
#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/pages/profile_completion_form.h"
#include "widgets/busy_button.h"
#include "widgets/theme.h"

#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

NewGoogleSignUpScreen::NewGoogleSignUpScreen(const QString& email, const QString& firstName,
                                             const QString& lastName, QString apiToken, QWidget* parent)
    : DesktopAccountPage(parent)
    , m_firstName(new AccountFormField(QStringLiteral("First Name"), QStringLiteral("First Name")))
    , m_lastName(new AccountFormField(QStringLiteral("Last Name"), QStringLiteral("Last Name")))
    , m_email(new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address")))
    , m_mobile(new AccountFormField(QStringLiteral("Mobile Number"), QStringLiteral("Number")))
    , m_signUp(AccountWidgets::busyFormButton(QStringLiteral("SIGN UP"), QStringLiteral("signUpButton"),
                                              QStringLiteral("signUpSpinner"), 0, nullptr,
                                              AccountWidgets::largeLabelPx))
{
    m_firstName->setFieldName(QStringLiteral("firstName"));
    m_firstName->setText(firstName);
    // Names prefilled from the account can still be emptied by the user, so both keep a required
    // rule.
    m_firstName->setRule(AccountRules::required(QStringLiteral("Please enter First Name")));
    m_lastName->setFieldName(QStringLiteral("lastName"));
    m_lastName->setText(lastName);
    m_lastName->setRule(AccountRules::required(QStringLiteral("Please enter Last Name")));
    m_email->setFieldName(QStringLiteral("email"));
    m_email->setText(email);
    // The address is read-only but still carries a rule, so a passed address that fails the
    // desktop syntax gets "Enter valid email id".
    m_email->setReadOnly(true);
    m_email->setRule(AccountRules::email(QStringLiteral("Email is required"),
                                         QStringLiteral("Enter valid email id"),
                                         AccountRules::EmailCheck::DesktopSyntax));
    m_mobile->setFieldName(QStringLiteral("mobile"));
    // The length cap and the digit hint only shape typing. The mobile rule itself counts exactly
    // ten characters of any kind, so "12345abcde" passes it.
    m_mobile->edit()->setMaxLength(AccountValidators::mobileNumberLength);
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_mobile->setRule(AccountRules::mobile(QStringLiteral("Please enter Number")));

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
    // The fields are added in the same order in which they are handed to ProfileCompletionForm.
    for (QWidget* field : {m_firstName, m_lastName, m_email, m_mobile})
        layout->addWidget(field);
    layout->addWidget(m_signUp);
    layout->addWidget(AccountWidgets::pageLink(
        QStringLiteral("YOU HAVE AN ACCOUNT ? "), QStringLiteral("LOGIN"), theme::brand(),
        QStringLiteral("loginLine"), accounts::pages::NewLoginScreen, panel));
    // The stretch keeps the widgets packed at the top when the panel is taller than the form.
    layout->addStretch();
    // The form is created with the page as its parent argument and is not stored. apiToken is
    // moved in, since the constructor took it by value.
    new ProfileCompletionForm({m_firstName, m_lastName, m_email, m_mobile}, m_signUp, std::move(apiToken),
                              Completion::DesktopProfileCompletion, this);
}
