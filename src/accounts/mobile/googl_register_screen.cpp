/*
 * Builds the phone profile completion page that follows a Google registration. The four fields
 * start with the names and address it passed, and the address is read-only. The page lays the
 * fields out in the registration page's column and hands them, with the sign-up button and token,
 * to a ProfileCompletionForm that runs the submission. The page itself keeps only the widgets for
 * its accessors.
 */
#include "googl_register_screen.h"

#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/pages/profile_completion_form.h"
#include "phone_account_form.h"
#include "widgets/busy_button.h"
#include "widgets/theme.h"

#include <QLineEdit>
#include <QVBoxLayout>

GooglRegisterScreen::GooglRegisterScreen(const QString& email, const QString& firstName,
                                         const QString& lastName, QString apiToken, QWidget* parent)
    : Page(parent)
    , m_firstName(new AccountFormField({}, QStringLiteral("First Name")))
    , m_lastName(new AccountFormField({}, QStringLiteral("Last Name")))
    , m_email(new AccountFormField({}, QStringLiteral("Email")))
    , m_phone(new AccountFormField({}, QStringLiteral("Phone Number")))
    , m_signUp(PhoneAccountForm::submitButton(QStringLiteral("SIGN UP"), QStringLiteral("signUpButton"),
                                              QStringLiteral("signUpSpinner"), nullptr))
{
    m_firstName->setFieldName(QStringLiteral("firstName"));
    m_firstName->setLeadingIcon(QStringLiteral("person"));
    m_firstName->setText(firstName);
    // Only the first name gets a rule, so an empty last name passes this page's validation.
    m_firstName->setRule(AccountRules::required(QStringLiteral("Please enter First Name")));
    m_lastName->setFieldName(QStringLiteral("lastName"));
    m_lastName->setLeadingIcon(QStringLiteral("person"));
    m_lastName->setText(lastName);
    m_email->setFieldName(QStringLiteral("email"));
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->setText(email);
    m_email->setReadOnly(true);
    // The address keeps its rule even though it is read-only, so a malformed passed address still
    // fails validation.
    m_email->setRule(AccountRules::phoneEmail());
    m_phone->setFieldName(QStringLiteral("phone"));
    m_phone->setLeadingIcon(QStringLiteral("phone"));
    // Digits-only is an input-method hint for on-screen keyboards, not a filter. The mobile rule
    // does the checking.
    m_phone->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phone->setRule(AccountRules::mobile(QStringLiteral("Please enter Phone Number")));

    // The look of the registration page it follows.
    auto* form = new QWidget;
    QVBoxLayout* layout = PhoneAccountForm::column(form, QStringLiteral("CREATE ACCOUNT"));
    for (QWidget* field : {m_firstName, m_lastName, m_email, m_phone})
        layout->addWidget(field);
    layout->addWidget(m_signUp);
    layout->addWidget(AccountWidgets::pageLink(
        QStringLiteral("ALL READY HAVE ACCOUNT? "), QStringLiteral("SIGN IN"), theme::link(),
        QStringLiteral("signInLine"), accounts::pages::LoginScreen, form));
    layout->addStretch();
    PhoneAccountForm::place(this, form);
    // The same four fields, in layout order, go to the form. The page is its last argument, and no
    // pointer to it is kept here.
    new ProfileCompletionForm({m_firstName, m_lastName, m_email, m_phone}, m_signUp, std::move(apiToken),
                              Completion::PhoneProfileCompletion, this);
}
