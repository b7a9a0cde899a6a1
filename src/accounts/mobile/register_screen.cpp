#include "register_screen.h"

#include "accounts/account_request.h"
#include "accounts/account_validators.h"
#include "accounts/email_registration.h"
#include "accounts/google_registration.h"
#include "accounts/pages/account_busy_slot.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/sign_in_completion.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"
#include "widgets/background.h"
#include "widgets/navigator.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int sideMargin = 24;

} // namespace

RegisterScreen::RegisterScreen(QWidget* parent)
    : Page(parent)
{
    Background::fill(this);
    AccountWidgets::scrollingForm(this, buildForm());
}

AccountFormField* RegisterScreen::addField(const QString& name, const QString& hint, const QString& icon,
                                           AccountFormField::Rule rule, QWidget* form)
{
    auto* field = new AccountFormField(QString(), hint, form);
    field->edit()->setObjectName(name + QStringLiteral("Field"));
    field->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    if (!icon.isEmpty())
        field->setLeadingIcon(icon);
    field->setRule(std::move(rule));
    form->layout()->addWidget(field);
    return field;
}

QWidget* RegisterScreen::buildForm()
{
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(sideMargin, 40, sideMargin, 24);
    layout->setSpacing(14);
    layout->addWidget(AccountWidgets::logo(form));
    layout->addWidget(AccountWidgets::heading(QStringLiteral("CREATE ACCOUNT"), 20, form));

    m_firstName =
        addField(QStringLiteral("firstName"), QStringLiteral("First Name"), QStringLiteral("person"),
                 AccountFormField::requiredRule(QStringLiteral("Please enter First Name")), form);
    // The last name has no rule in the form: checkValidBool asks for it once the form has passed.
    m_lastName =
        addField(QStringLiteral("lastName"), QStringLiteral("Last Name"), QStringLiteral("person"), {}, form);
    m_email = addField(QStringLiteral("email"), QStringLiteral("Email"), QStringLiteral("email"),
                       AccountFormField::emailRule(QStringLiteral("Email is Required *"),
                                                   QStringLiteral("Enter valid email id"),
                                                   AccountFormField::EmailCheck::PhonePattern),
                       form);
    m_mobile = addField(QStringLiteral("mobile"), QStringLiteral("Phone Number"), QStringLiteral("phone"),
                        AccountFormField::mobileRule(QStringLiteral("Please enter Phone Number")), form);
    m_password = addField(QStringLiteral("password"), QStringLiteral("Password"), QStringLiteral("lock"),
                          AccountFormField::passwordRule(QStringLiteral("Password is Required *")), form);
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_password->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhSensitiveData);
    m_password->addVisibilityToggle();

    QPushButton* signUp =
        AccountWidgets::formButton(QStringLiteral("SIGN UP"), QStringLiteral("signUpButton"), 3, form);
    connect(signUp, &QPushButton::clicked, this, &RegisterScreen::onSignUp);
    m_signUp = new AccountBusySlot(signUp, QStringLiteral("signUpSpinner"), form);
    layout->addWidget(m_signUp);

    QPushButton* google = AccountWidgets::googleButton(QStringLiteral("Sign up with Google"),
                                                       QStringLiteral("googleButton"), form);
    connect(google, &QPushButton::clicked, this, &RegisterScreen::onGoogle);
    m_google = new AccountBusySlot(google, QStringLiteral("googleSpinner"), form);
    layout->addWidget(m_google);

    auto* login =
        new AccountTapLine(AccountWidgets::linkText(QStringLiteral("ALL READY HAVE ACCOUNT? "),
                                                    QStringLiteral("SIGN IN"), AccountWidgets::link()),
                           form);
    login->setObjectName(QStringLiteral("loginLink"));
    login->setAlignment(Qt::AlignCenter);
    connect(login, &AccountTapLine::tapped, this, [] {
        if (Navigator* navigator = holders().service<Navigator>())
            navigator->open(QStringLiteral("LoginScreen"));
    });
    layout->addWidget(login);
    layout->addStretch(1);
    return form;
}

bool RegisterScreen::isLoading() const
{
    return m_signUp->isBusy();
}

bool RegisterScreen::isGoogleLoading() const
{
    return m_google->isBusy();
}

bool RegisterScreen::validate()
{
    // Every field runs its rule, so each failing one shows its message.
    bool passes = true;
    for (AccountFormField* field : {m_firstName, m_lastName, m_email, m_mobile, m_password})
        passes = field->validate() && passes;
    return passes;
}

QCoro::Task<bool> RegisterScreen::checkValidBool()
{
    if (m_lastName->text().isEmpty()) {
        Messages::post(QStringLiteral("Please enter your last name"));
        co_return false;
    }
    co_return true;
}

QCoro::Task<> RegisterScreen::onSignUp()
{
    if (isLoading())
        co_return;
    if (!validate()) {
        log("something went to be w");
        co_return;
    }
    QPointer<RegisterScreen> self(this);
    const bool valid = co_await checkValidBool();
    if (!self)
        co_return;
    if (valid)
        registerUser(m_email->text(), m_password->text(), m_firstName->text(), m_lastName->text(),
                     m_mobile->text());
    log("Validated");
}

QCoro::Task<> RegisterScreen::onGoogle()
{
    if (isGoogleLoading())
        co_return;
    QPointer<RegisterScreen> self(this);
    m_google->setBusy(true);
    co_await GoogleRegistration::signUp();
    if (self)
        m_google->setBusy(false);
}

QCoro::Task<> RegisterScreen::registerUser(QString email, QString password, QString firstName,
                                           QString lastName, QString mobile)
{
    QPointer<RegisterScreen> self(this);
    m_signUp->setBusy(true);
    const AccountOutcome outcome =
        co_await EmailRegistration::post(email, password, firstName, lastName, mobile);
    if (!self)
        co_return;
    m_signUp->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        SignInCompletion::complete(Completion::PhoneRegistration, reply);
    });
}
