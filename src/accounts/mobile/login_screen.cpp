/*
 * Builds the phone login page and pre-fills it. The constructor lays out the form and starts
 * getLoginDetails, which fills empty fields from the credential store and preferences. LOGIN
 * validates both fields and passes them to AccountSubmit::login with the phone e-mail completion.
 * The Google button runs GoogleSignIn::signInOnPhone with the texts typed at the tap. Each
 * button's busy state is the guard against a second tap while its request runs. hideEvent ends a
 * pending Google pick when the page is left.
 */
#include "login_screen.h"

#include "accounts/google_account.h"

#include "accounts/google_sign_in.h"
#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_navigation.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "core/credential_store.h"
#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/session_store.h"
#include "phone_account_form.h"
#include "widgets/busy_button.h"
#include "widgets/theme.h"

#include <QHideEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

LoginScreen::LoginScreen(QWidget* parent)
    : Page(parent)
{
    PhoneAccountForm::place(this, buildForm());
    // The task is not awaited. The fields fill in once the keychain read returns, possibly after
    // the user has started typing.
    getLoginDetails();
}

QWidget* LoginScreen::buildForm()
{
    auto* form = new QWidget;
    QVBoxLayout* layout = PhoneAccountForm::column(form, QStringLiteral("LOGIN TO YOUR ACCOUNT"));

    m_email = new AccountFormField(QString(), QStringLiteral("Email Address"), form);
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->setFieldName(QStringLiteral("email"));
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_email->setRule(AccountRules::phoneEmail());
    layout->addWidget(m_email);
    m_password = new AccountFormField(QString(), QStringLiteral("Password"), form);
    m_password->setLeadingIcon(QStringLiteral("lock"));
    m_password->setFieldName(QStringLiteral("password"));
    m_password->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhSensitiveData);
    m_password->setRule(AccountRules::password(QStringLiteral("Password is Required *")));
    m_password->addVisibilityToggle();
    layout->addWidget(m_password);

    auto* forgot = new AccountTapLine(QStringLiteral("FORGOT PASSWORD ?"), form);
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    connect(forgot, &AccountTapLine::tapped, this,
            [] { AccountNavigation::open(accounts::pages::ForegtPasswordScreen); });
    layout->addWidget(forgot, 0, Qt::AlignRight);

    m_login = PhoneAccountForm::submitButton(QStringLiteral("LOGIN"), QStringLiteral("loginButton"),
                                             QStringLiteral("loginSpinner"), form);
    connect(m_login, &BusyButton::tapped, this, &LoginScreen::onLogin);
    layout->addWidget(m_login);

    // The Google button is created without a parent. The BusyButton, parented to the form, takes
    // it over along with its ring.
    m_google = new BusyButton(AccountWidgets::googleButton(QStringLiteral("Log in with Google"),
                                                           QStringLiteral("googleButton"), nullptr),
                              QStringLiteral("googleSpinner"), form);
    connect(m_google, &BusyButton::tapped, this, &LoginScreen::onGoogle);
    layout->addWidget(m_google);

    layout->addWidget(AccountWidgets::pageLink(
        QStringLiteral("New to Quorvia? "), QStringLiteral("Create Account"), theme::link(),
        QStringLiteral("signUpLink"), accounts::pages::RegisterScreen, form));
    layout->addStretch(1);
    return form;
}

bool LoginScreen::isLoading() const
{
    return m_login->isBusy();
}

bool LoginScreen::isGoogleLoading() const
{
    return m_google->isBusy();
}

QCoro::Task<> LoginScreen::getLoginDetails()
{
    QPointer<LoginScreen> self(this);
    HolderRegistry& registry = holders();
    std::optional<QString> password;
    // Without a registered CredentialStore the password stays empty and the field is left blank.
    // The e-mail is still read below.
    if (CredentialStore* credentials = registry.service<CredentialStore>())
        password = co_await credentials->read(QString::fromLatin1(SessionStore::passwordEntry));
    // The page can be deleted while the keychain read is pending. Members are touched only if it
    // still exists.
    if (!self)
        co_return;
    std::optional<QString> email;
    // Preferences are read after the await, so the address is as current as the password.
    if (Preferences* preferences = registry.service<Preferences>())
        email = preferences->textValue(QStringLiteral("email"));
    // The saved password arrives from the keychain a moment later: never overwrite what was typed meanwhile.
    if (m_email->text().isEmpty())
        m_email->setText(email.value_or(QString()));
    if (m_password->text().isEmpty())
        m_password->setText(password.value_or(QString()));
}

void LoginScreen::onLogin()
{
    // Both fields run their rule, so both messages can show at once.
    if (isLoading() || !AccountFormField::validateAll({m_email, m_password}))
        return;
    loginUser(m_email->text(), m_password->text());
}

QCoro::Task<> LoginScreen::onGoogle()
{
    // A second tap during a Google sign-in is dropped here, because the button stays busy until
    // the task below finishes.
    if (isGoogleLoading())
        co_return;
    // g++ 12 rejects a braced list inside co_await, so the typed texts are named first.
    TypedCredentials typed{m_email->text(), m_password->text()};
    // whileBusy keeps the Google button busy for the whole sign-in, which is what isGoogleLoading
    // reports.
    co_await m_google->whileBusy(GoogleSignIn::signInOnPhone(std::move(typed)));
}

QCoro::Task<> LoginScreen::loginUser(QString email, QString password)
{
    // The completion value tells the shared submit code that this login came from the phone e-mail
    // page.
    co_await AccountSubmit::login(m_login, std::move(email), std::move(password),
                                  Completion::PhoneEmailLogin);
}

void LoginScreen::hideEvent(QHideEvent* event)
{
    Page::hideEvent(event);
    // Left for another page (not a minimised or closing window): a Google pick still waiting in the
    // browser ends.
    if (!event->spontaneous() && window()->isVisible())
        GoogleAccount::endPhonePick();
}
