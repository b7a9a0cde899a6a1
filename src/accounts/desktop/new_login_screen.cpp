#include "new_login_screen.h"

#include "accounts/account_request.h"
#include "accounts/account_validators.h"
#include "accounts/google_sign_in.h"
#include "accounts/pages/account_busy_slot.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "accounts/sign_in_completion.h"
#include "core/holder_registry.h"
#include "core/session.h"
#include "widgets/navigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

void openPage(const QString& name)
{
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(name);
}

} // namespace

NewLoginScreen::NewLoginScreen(QWidget* parent)
    : DesktopAccountPage(parent)
{
    buildForm();
}

void NewLoginScreen::buildForm()
{
    QWidget* panel = formPanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(14);
    layout->addWidget(AccountWidgets::logo(panel));
    layout->addWidget(AccountWidgets::heading(QStringLiteral("Welcome Back"), 24, panel));
    layout->addWidget(buildGoogleRow());
    auto* divider = new QFrame(panel);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    layout->addWidget(divider);
    auto* orLine = new QLabel(QStringLiteral("OF LOGIN WITH EMAIL"), panel);
    orLine->setAlignment(Qt::AlignCenter);
    layout->addWidget(orLine);

    m_email = new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address"), panel);
    m_email->edit()->setObjectName(QStringLiteral("emailField"));
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_email->setRule(AccountFormField::emailRule(QStringLiteral("Email is required"),
                                                 QStringLiteral("Please enter a valid email"),
                                                 AccountFormField::EmailCheck::DesktopSyntax));
    layout->addWidget(m_email);
    m_password = new AccountFormField(QStringLiteral("Password"), QStringLiteral("Password"), panel);
    m_password->edit()->setObjectName(QStringLiteral("passwordField"));
    m_password->edit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhSensitiveData);
    m_password->setRule(AccountFormField::passwordRule(QStringLiteral("Please enter Password")));
    m_password->addVisibilityToggle();
    layout->addWidget(m_password);
    layout->addWidget(buildOptionsRow());

    QPushButton* button =
        AccountWidgets::formButton(QStringLiteral("LOGIN"), QStringLiteral("loginButton"), 3, panel);
    connect(button, &QPushButton::clicked, this, &NewLoginScreen::onLogin);
    m_login = new AccountBusySlot(button, QStringLiteral("loginSpinner"), panel);
    layout->addWidget(m_login);

    auto* signUp =
        new AccountTapLine(AccountWidgets::linkText(QStringLiteral("DON’T HAVE ACCOUNT ? "),
                                                    QStringLiteral("SIGN UP"), AccountWidgets::brand()),
                           panel);
    signUp->setObjectName(QStringLiteral("signUpLink"));
    signUp->setAlignment(Qt::AlignCenter);
    connect(signUp, &AccountTapLine::tapped, this, [] { openPage(QStringLiteral("NewSignUpScreen")); });
    layout->addWidget(signUp);
    layout->addStretch(1);
    layout->setContentsMargins(sideMargin(), 30, sideMargin(), 30);
}

QWidget* NewLoginScreen::buildGoogleRow()
{
    QPushButton* google = AccountWidgets::googleButton(QStringLiteral("Log in with Google"),
                                                       QStringLiteral("googleButton"), formPanel());
    // The desktop row shows no spinner: the consent happens in the browser.
    connect(google, &QPushButton::clicked, this, [this] {
        GoogleSignIn::signIn({m_email->text(), m_password->text()});
    });
    return google;
}

QWidget* NewLoginScreen::buildOptionsRow()
{
    auto* row = new QWidget(formPanel());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every accepted login is saved for the next start, so this line has nothing to do.
    auto* keep = new AccountTapLine(QStringLiteral("Keep me logged in"), row);
    keep->setObjectName(QStringLiteral("keepLoggedIn"));
    layout->addWidget(keep);
    layout->addStretch(1);
    auto* forgot = new AccountTapLine(
        AccountWidgets::linkText({}, QStringLiteral("FORGET PASSWORD ?"), AccountWidgets::brand()), row);
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    connect(forgot, &AccountTapLine::tapped, this, [] { openPage(QStringLiteral("NewForgetPassword")); });
    layout->addWidget(forgot);
    return row;
}

bool NewLoginScreen::isLoading() const
{
    return m_login->isBusy();
}

int NewLoginScreen::sideMargin() const
{
    return width() > 850 ? 30 : 10;
}

void NewLoginScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    if (QLayout* layout = formPanel()->layout())
        layout->setContentsMargins(sideMargin(), 30, sideMargin(), 30);
}

bool NewLoginScreen::validate()
{
    // Both fields run their rule, so both messages can show at once.
    const bool emailPasses = m_email->validate();
    const bool passwordPasses = m_password->validate();
    return emailPasses && passwordPasses;
}

void NewLoginScreen::onLogin()
{
    if (isLoading() || !validate())
        return;
    loginUser(m_email->text(), m_password->text());
}

void NewLoginScreen::setLoading(bool loading)
{
    m_login->setBusy(loading);
}

QCoro::Task<> NewLoginScreen::loginUser(QString email, QString password)
{
    QPointer<NewLoginScreen> self(this);
    setLoading(true);
    const Session& s = session();
    const FormFields fields{{QStringLiteral("email"), email},
                            {QStringLiteral("password"), password},
                            {QStringLiteral("device_type"), s.deviceType},
                            {QStringLiteral("device_ip"), s.deviceIp},
                            {QStringLiteral("device_token"), s.fcmToken}};
    const AccountOutcome outcome = co_await AccountRequest::post(QStringLiteral("/login"), fields);
    if (!self)
        co_return;
    setLoading(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        SignInCompletion::complete(Completion::DesktopEmailLogin, reply, {email, password});
    });
}
