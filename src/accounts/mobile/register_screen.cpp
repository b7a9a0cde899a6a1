/*
 * Builds the phone registration page. It has five fields, a SIGN UP button that submits through
 * AccountSubmit::registration, a Google registration button and a link to login. A sign-up runs in
 * order: if a registration is already running, the tap is dropped. Next, every field's rule runs.
 * Then checkValidBool applies the separate last-name check. Only if that passes does registerUser
 * send the texts. hideEvent ends a pending Google pick when the page is left for another page.
 */
#include "register_screen.h"

#include "accounts/google_account.h"

#include "accounts/google_registration.h"
#include "accounts/page_names.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "core/log.h"
#include "phone_account_form.h"
#include "widgets/busy_button.h"
#include "widgets/theme.h"

#include <QHideEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

RegisterScreen::RegisterScreen(QWidget* parent)
    : Page(parent)
{
    PhoneAccountForm::place(this, buildForm());
}

// The field is added to form->layout(), so PhoneAccountForm::column must already have given the
// form its layout. buildForm calls column first.
AccountFormField* RegisterScreen::addField(const QString& name, const QString& hint, const QString& icon,
                                           AccountFormField::Rule rule, QWidget* form)
{
    auto* field = new AccountFormField(QString(), hint, form);
    field->setFieldName(name);
    // Every field gets the e-mail keyboard hint here. buildForm then overrides it for the mobile
    // and password fields.
    field->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // An empty icon leaves the field without a leading icon.
    if (!icon.isEmpty())
        field->setLeadingIcon(icon);
    field->setRule(std::move(rule));
    form->layout()->addWidget(field);
    return field;
}

QWidget* RegisterScreen::buildForm()
{
    auto* form = new QWidget;
    QVBoxLayout* layout = PhoneAccountForm::column(form, QStringLiteral("CREATE ACCOUNT"));

    m_firstName =
        addField(QStringLiteral("firstName"), QStringLiteral("First Name"), QStringLiteral("person"),
                 AccountRules::required(QStringLiteral("Please enter First Name")), form);
    // The last name has no rule in the form: checkValidBool asks for it once the form has passed.
    m_lastName =
        addField(QStringLiteral("lastName"), QStringLiteral("Last Name"), QStringLiteral("person"), {}, form);
    m_email = addField(QStringLiteral("email"), QStringLiteral("Email"), QStringLiteral("email"),
                       AccountRules::phoneEmail(), form);
    m_mobile = addField(QStringLiteral("mobile"), QStringLiteral("Phone Number"), QStringLiteral("phone"),
                        AccountRules::mobile(QStringLiteral("Please enter Phone Number")), form);
    m_password = addField(QStringLiteral("password"), QStringLiteral("Password"), QStringLiteral("lock"),
                          AccountRules::password(QStringLiteral("Password is Required *")), form);
    // These hints replace the one addField set, giving digits for the phone and hiding sensitive
    // data in the password.
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_password->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhSensitiveData);
    m_password->addVisibilityToggle();

    m_signUp = PhoneAccountForm::submitButton(QStringLiteral("SIGN UP"), QStringLiteral("signUpButton"),
                                              QStringLiteral("signUpSpinner"), form);
    connect(m_signUp, &BusyButton::tapped, this, &RegisterScreen::onSignUp);
    layout->addWidget(m_signUp);

    // The Google button is created without a parent, and the BusyButton parented to the form wraps
    // it.
    m_google = new BusyButton(AccountWidgets::googleButton(QStringLiteral("Sign up with Google"),
                                                           QStringLiteral("googleButton"), nullptr),
                              QStringLiteral("googleSpinner"), form);
    connect(m_google, &BusyButton::tapped, this, &RegisterScreen::onGoogle);
    layout->addWidget(m_google);

    layout->addWidget(AccountWidgets::pageLink(
        QStringLiteral("ALL READY HAVE ACCOUNT? "), QStringLiteral("SIGN IN"), theme::link(),
        QStringLiteral("loginLink"), accounts::pages::LoginScreen, form));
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

// The check completes at once. It is a task so that onSignUp awaits it like a request.
QCoro::Task<bool> RegisterScreen::checkValidBool()
{
    co_return AccountRules::checkLastName(m_lastName->text());
}

QCoro::Task<> RegisterScreen::onSignUp()
{
    if (isLoading())
        co_return;
    // Every field runs its rule, so each failing one shows its message.
    if (!AccountFormField::validateAll({m_firstName, m_lastName, m_email, m_mobile, m_password})) {
        log(QStringLiteral("something went to be w"));
        co_return;
    }
    QPointer<RegisterScreen> self(this);
    // The page can be deleted during the await, so the guard is checked before any field is read.
    const bool valid = co_await checkValidBool();
    if (!self)
        co_return;
    // A failed last-name check sends nothing; the check itself is responsible for its message.
    if (valid)
        registerUser(m_email->text(), m_password->text(), m_firstName->text(), m_lastName->text(),
                     m_mobile->text());
    log(QStringLiteral("Validated"));
}

QCoro::Task<> RegisterScreen::onGoogle()
{
    if (isGoogleLoading())
        co_return;
    // Unlike the login page, no typed text goes with the Google registration.
    co_await m_google->whileBusy(GoogleRegistration::signUpOnPhone());
}

QCoro::Task<> RegisterScreen::registerUser(QString email, QString password, QString firstName,
                                           QString lastName, QString mobile)
{
    // g++ 12 rejects a braced list inside co_await, so the texts are named first.
    EmailRegistration::Typed typed{email, password, firstName, lastName, mobile};
    // AccountSubmit runs the request under m_signUp, which is the state isLoading reads.
    co_await AccountSubmit::registration(m_signUp, std::move(typed), Completion::PhoneRegistration);
}

void RegisterScreen::hideEvent(QHideEvent* event)
{
    Page::hideEvent(event);
    // Left for another page (not a minimised or closing window): a Google pick still waiting in the
    // browser ends.
    if (!event->spontaneous() && window()->isVisible())
        GoogleAccount::endPhonePick();
}
