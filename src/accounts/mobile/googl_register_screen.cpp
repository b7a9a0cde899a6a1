#include "googl_register_screen.h"

#include "accounts/account_validators.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/pages/busy_button.h"
#include "accounts/pages/profile_completion_form.h"
#include "core/holder_registry.h"
#include "widgets/navigator.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

GooglRegisterScreen::GooglRegisterScreen(QString email, QString firstName, QString lastName, QString apiToken,
                                         QWidget* parent)
    : Page(parent)
    , m_firstName(new AccountFormField({}, QStringLiteral("First Name")))
    , m_lastName(new AccountFormField({}, QStringLiteral("Last Name")))
    , m_email(new AccountFormField({}, QStringLiteral("Email")))
    , m_phone(new AccountFormField({}, QStringLiteral("Phone Number")))
    , m_signUp(new BusyButton(QStringLiteral("SIGN UP"), 0))
{
    m_firstName->setObjectName(QStringLiteral("firstName"));
    m_firstName->setLeadingIcon(QStringLiteral("person"));
    m_firstName->setText(firstName);
    m_firstName->setRule([](const QString& text) {
        return AccountValidators::isPresent(text) ? QString() : QStringLiteral("Please enter First Name");
    });
    m_lastName->setObjectName(QStringLiteral("lastName"));
    m_lastName->setLeadingIcon(QStringLiteral("person"));
    m_lastName->setText(lastName);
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
    m_phone->setObjectName(QStringLiteral("phone"));
    m_phone->setLeadingIcon(QStringLiteral("phone"));
    m_phone->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phone->setRule([](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return QStringLiteral("Please enter Phone Number");
        if (!AccountValidators::hasMobileNumberLength(text))
            return QStringLiteral("Please enter your 10 digit mobile number");
        return QString();
    });

    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(AccountWidgets::logo(form));
    layout->addWidget(AccountWidgets::heading(QStringLiteral("CREATE ACCOUNT"), 20, form));
    for (QWidget* field : {m_firstName, m_lastName, m_email, m_phone})
        layout->addWidget(field);
    layout->addWidget(m_signUp);
    auto* signIn =
        new AccountTapLine(AccountWidgets::linkText(QStringLiteral("ALL READY HAVE ACCOUNT? "),
                                                    QStringLiteral("SIGN IN"), AccountWidgets::link()),
                           form);
    signIn->setObjectName(QStringLiteral("signInLine"));
    signIn->setAlignment(Qt::AlignCenter);
    connect(signIn, &AccountTapLine::tapped, this,
            [] { holders().service<Navigator>()->open(QStringLiteral("LoginScreen")); });
    layout->addWidget(signIn);
    layout->addStretch();
    AccountWidgets::scrollingForm(this, form);
    new ProfileCompletionForm({m_firstName, m_lastName, m_email, m_phone}, m_signUp, std::move(apiToken),
                              Completion::PhoneProfileCompletion, this);
}
