#include "login_screen.h"

#include "accounts/account_request.h"
#include "accounts/account_validators.h"
#include "accounts/google_sign_in.h"
#include "accounts/pages/account_busy_slot.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/sign_in_completion.h"
#include "core/credential_store.h"
#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/session.h"
#include "core/session_store.h"
#include "widgets/background.h"
#include "widgets/navigator.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int sideMargin = 24;

void openPage(const QString& name)
{
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(name);
}

} // namespace

LoginScreen::LoginScreen(QWidget* parent)
    : Page(parent)
{
    Background::fill(this);
    AccountWidgets::scrollingForm(this, buildForm());
    getLoginDetails();
}

QWidget* LoginScreen::buildForm()
{
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(sideMargin, 40, sideMargin, 24);
    layout->setSpacing(14);
    layout->addWidget(AccountWidgets::logo(form));
    layout->addWidget(AccountWidgets::heading(QStringLiteral("LOGIN TO YOUR ACCOUNT"), 20, form));

    m_email = new AccountFormField(QString(), QStringLiteral("Email Address"), form);
    m_email->setLeadingIcon(QStringLiteral("email"));
    m_email->edit()->setObjectName(QStringLiteral("emailField"));
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_email->setRule(AccountFormField::emailRule(QStringLiteral("Email is Required *"),
                                                 QStringLiteral("Enter valid email id"),
                                                 AccountFormField::EmailCheck::PhonePattern));
    layout->addWidget(m_email);
    m_password = new AccountFormField(QString(), QStringLiteral("Password"), form);
    m_password->setLeadingIcon(QStringLiteral("lock"));
    m_password->edit()->setObjectName(QStringLiteral("passwordField"));
    m_password->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhSensitiveData);
    m_password->setRule(AccountFormField::passwordRule(QStringLiteral("Password is Required *")));
    m_password->addVisibilityToggle();
    layout->addWidget(m_password);

    auto* forgot = new AccountTapLine(QStringLiteral("FORGOT PASSWORD ?"), form);
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    connect(forgot, &AccountTapLine::tapped, this, [] { openPage(QStringLiteral("ForegtPasswordScreen")); });
    layout->addWidget(forgot, 0, Qt::AlignRight);

    QPushButton* login =
        AccountWidgets::formButton(QStringLiteral("LOGIN"), QStringLiteral("loginButton"), 3, form);
    connect(login, &QPushButton::clicked, this, &LoginScreen::onLogin);
    m_login = new AccountBusySlot(login, QStringLiteral("loginSpinner"), form);
    layout->addWidget(m_login);

    QPushButton* google = AccountWidgets::googleButton(QStringLiteral("Log in with Google"),
                                                       QStringLiteral("googleButton"), form);
    connect(google, &QPushButton::clicked, this, &LoginScreen::onGoogle);
    m_google = new AccountBusySlot(google, QStringLiteral("googleSpinner"), form);
    layout->addWidget(m_google);

    layout->addWidget(buildLinks(form));
    layout->addStretch(1);
    return form;
}

QWidget* LoginScreen::buildLinks(QWidget* parent)
{
    auto* create =
        new AccountTapLine(AccountWidgets::linkText(QStringLiteral("New to Quorvia? "),
                                                    QStringLiteral("Create Account"), AccountWidgets::link()),
                           parent);
    create->setObjectName(QStringLiteral("signUpLink"));
    create->setAlignment(Qt::AlignCenter);
    connect(create, &AccountTapLine::tapped, this, [] { openPage(QStringLiteral("RegisterScreen")); });
    return create;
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
    if (CredentialStore* credentials = registry.service<CredentialStore>())
        password = co_await credentials->read(QString::fromLatin1(SessionStore::passwordEntry));
    if (!self)
        co_return;
    std::optional<QString> email;
    if (Preferences* preferences = registry.service<Preferences>())
        email = preferences->textValue(QStringLiteral("email"));
    // The saved password arrives from the keychain a moment later: never overwrite what was typed meanwhile.
    if (m_email->text().isEmpty())
        m_email->setText(email.value_or(QString()));
    if (m_password->text().isEmpty())
        m_password->setText(password.value_or(QString()));
}

bool LoginScreen::validate()
{
    // Both fields run their rule, so both messages can show at once.
    const bool emailPasses = m_email->validate();
    const bool passwordPasses = m_password->validate();
    return emailPasses && passwordPasses;
}

void LoginScreen::onLogin()
{
    if (isLoading() || !validate())
        return;
    loginUser(m_email->text(), m_password->text());
}

QCoro::Task<> LoginScreen::onGoogle()
{
    if (isGoogleLoading())
        co_return;
    QPointer<LoginScreen> self(this);
    m_google->setBusy(true);
    co_await GoogleSignIn::signIn({m_email->text(), m_password->text()});
    if (self)
        m_google->setBusy(false);
}

QCoro::Task<> LoginScreen::loginUser(QString email, QString password)
{
    QPointer<LoginScreen> self(this);
    m_login->setBusy(true);
    const Session& s = session();
    const FormFields fields{{QStringLiteral("email"), email},
                            {QStringLiteral("password"), password},
                            {QStringLiteral("device_type"), s.deviceType},
                            {QStringLiteral("device_ip"), s.deviceIp},
                            {QStringLiteral("device_token"), s.fcmToken}};
    const AccountOutcome outcome = co_await AccountRequest::post(QStringLiteral("/login"), fields);
    if (!self)
        co_return;
    m_login->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        SignInCompletion::complete(Completion::PhoneEmailLogin, reply, {email, password});
    });
}
