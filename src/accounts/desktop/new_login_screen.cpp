/*
 * Builds the desktop login form inside the base page's form panel and wires its ways out. The
 * LOGIN button validates both fields and hands their texts to AccountSubmit::login. The Google
 * button starts a desktop sign-in on the page's consent slot, and the two links open the sign-up
 * and recovery pages. The form's side margins follow the window width through resizeEvent, and
 * hideEvent ends any Google attempt. The login button also holds the busy state, so isLoading
 * reads it and a tap while it is busy does nothing.
 */
#include "new_login_screen.h"

#include "accounts/google_consent_slot.h"
#include "accounts/google_sign_in.h"
#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/account_navigation.h"
#include "accounts/pages/account_submit.h"
#include "accounts/pages/account_tap_line.h"
#include "accounts/pages/account_widgets.h"
#include "widgets/busy_button.h"
#include "widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

NewLoginScreen::NewLoginScreen(QWidget* parent)
    : DesktopAccountPage(parent)
    , m_google(new GoogleConsentSlot(this))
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
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme::divider().name()));
    layout->addWidget(divider);
    auto* orLine = new QLabel(QStringLiteral("OF LOGIN WITH EMAIL"), panel);
    orLine->setAlignment(Qt::AlignCenter);
    layout->addWidget(orLine);

    m_email = new AccountFormField(QStringLiteral("Email Address"), QStringLiteral("Email Address"), panel);
    m_email->setFieldName(QStringLiteral("email"));
    // Input method hints only steer an on-screen keyboard and do not limit what can be typed, so
    // the rule below is what actually checks the address.
    m_email->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_email->setRule(AccountRules::email(QStringLiteral("Email is required"),
                                         QStringLiteral("Please enter a valid email"),
                                         AccountRules::EmailCheck::DesktopSyntax));
    layout->addWidget(m_email);
    m_password = new AccountFormField(QStringLiteral("Password"), QStringLiteral("Password"), panel);
    m_password->setFieldName(QStringLiteral("password"));
    m_password->edit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhSensitiveData);
    m_password->setRule(AccountRules::password(QStringLiteral("Please enter Password")));
    m_password->addVisibilityToggle();
    layout->addWidget(m_password);
    layout->addWidget(buildOptionsRow());

    m_login =
        AccountWidgets::busyFormButton(QStringLiteral("LOGIN"), QStringLiteral("loginButton"),
                                       QStringLiteral("loginSpinner"), theme::radius::formButton, panel);
    // A tap goes to onLogin, which refuses while the button is busy.
    connect(m_login, &BusyButton::tapped, this, &NewLoginScreen::onLogin);
    layout->addWidget(m_login);

    layout->addWidget(AccountWidgets::pageLink(
        QStringLiteral("DON’T HAVE ACCOUNT ? "), QStringLiteral("SIGN UP"), theme::brand(),
        QStringLiteral("signUpLink"), accounts::pages::NewSignUpScreen, panel));
    layout->addStretch(1);
    // These margins use the width the page has while it is being constructed; resizeEvent sets
    // them again from the real width once the window is laid out.
    layout->setContentsMargins(sideMargin(), 30, sideMargin(), 30);
}

QWidget* NewLoginScreen::buildGoogleRow()
{
    QPushButton* google = AccountWidgets::googleButton(QStringLiteral("Log in with Google"),
                                                       QStringLiteral("googleButton"), formPanel());
    // The desktop row shows no spinner: the consent happens in the browser. The fields are saved as they
    // stand when the sign-in completes.
    connect(google, &QPushButton::clicked, this, [this] {
        // The getter holds only a guarded pointer: if the page is deleted before the sign-in
        // completes, it gives empty credentials instead of reading deleted fields.
        GoogleSignIn::signInOnDesktop(m_google, [page = QPointer<NewLoginScreen>(this)] {
            return page ? TypedCredentials{page->m_email->text(), page->m_password->text()}
                        : TypedCredentials{};
        });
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
        AccountWidgets::linkText({}, QStringLiteral("FORGET PASSWORD ?"), theme::brand()), row);
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    connect(forgot, &AccountTapLine::tapped, this,
            [] { AccountNavigation::open(accounts::pages::NewForgetPassword); });
    layout->addWidget(forgot);
    return row;
}

bool NewLoginScreen::isLoading() const
{
    return m_login->isBusy();
}

int NewLoginScreen::sideMargin() const
{
    // The test is strict: a width of 851 gives 30, while 850 and anything narrower give 10.
    return width() > 850 ? 30 : 10;
}

void NewLoginScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    // The layout exists once buildForm has run in the constructor; the check only skips the update
    // if the panel has no layout.
    if (QLayout* layout = formPanel()->layout())
        layout->setContentsMargins(sideMargin(), 30, sideMargin(), 30);
}

void NewLoginScreen::hideEvent(QHideEvent* event)
{
    DesktopAccountPage::hideEvent(event);
    // A page covered by another (not a minimised window) is left: its consent listener closes.
    if (!event->spontaneous())
        m_google->end();
}

void NewLoginScreen::onLogin()
{
    // Both fields run their rule, so both messages can show at once.
    if (isLoading() || !AccountFormField::validateAll({m_email, m_password}))
        return;
    // The returned task is not awaited here and the coroutine goes on by itself; m_login is passed
    // on with the texts, and isLoading reads that same button's busy state.
    loginUser(m_email->text(), m_password->text());
}

QCoro::Task<> NewLoginScreen::loginUser(QString email, QString password)
{
    // The parameters are taken by value, so the texts stay valid inside the coroutine after
    // onLogin has returned.
    co_await AccountSubmit::login(m_login, std::move(email), std::move(password),
                                  Completion::DesktopEmailLogin);
}
