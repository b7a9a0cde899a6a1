#include "new_sign_up_screen.h"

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

constexpr int googleIconSize = 24;

} // namespace

NewSignUpScreen::NewSignUpScreen(QWidget* parent)
    : DesktopAccountPage(parent)
{
    buildForm();
}

void NewSignUpScreen::buildForm()
{
    QWidget* panel = formPanel();
    m_layout = new QVBoxLayout(panel);
    m_layout->setContentsMargins(sideMargin, 30, sideMargin, 30);
    m_layout->setSpacing(14);
    m_layout->addWidget(AccountWidgets::logo(panel));
    m_layout->addWidget(AccountWidgets::heading(QStringLiteral("Welcome "), 24, panel));
    m_layout->addWidget(buildGoogleRow());
    auto* divider = new QFrame(panel);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    m_layout->addWidget(divider);
    auto* orLine = new QLabel(QStringLiteral("OF SIGNUP WITH EMAIL"), panel);
    orLine->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(orLine);

    m_firstName =
        addField(QStringLiteral("firstName"), QStringLiteral("First Name"), QStringLiteral("First Name"),
                 AccountFormField::requiredRule(QStringLiteral("Please enter First Name")));
    m_lastName =
        addField(QStringLiteral("lastName"), QStringLiteral("Last Name"), QStringLiteral("Last Name"),
                 AccountFormField::requiredRule(QStringLiteral("Please enter Last Name")));
    m_email =
        addField(QStringLiteral("email"), QStringLiteral("Email Address"), QStringLiteral("Email Address"),
                 AccountFormField::emailRule(QStringLiteral("Email is required"),
                                             QStringLiteral("Enter valid email id"),
                                             AccountFormField::EmailCheck::DesktopSyntax));
    m_password = addField(QStringLiteral("password"), QStringLiteral("Password"), QStringLiteral("Password"),
                          AccountFormField::passwordRule(QStringLiteral("Please enter Password")));
    m_mobile = addField(QStringLiteral("mobile"), QStringLiteral("Mobile Number"), QStringLiteral("Number"),
                        AccountFormField::mobileRule(QStringLiteral("Please enter Number")));
    for (AccountFormField* field : {m_lastName, m_email})
        field->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password->edit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhSensitiveData);
    m_password->addVisibilityToggle();
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_mobile->edit()->setMaxLength(AccountValidators::mobileNumberLength);

    QPushButton* signUp =
        AccountWidgets::formButton(QStringLiteral("SIGN UP"), QStringLiteral("signUpButton"), 3, panel);
    connect(signUp, &QPushButton::clicked, this, &NewSignUpScreen::onSignUp);
    m_signUp = new AccountBusySlot(signUp, QStringLiteral("signUpSpinner"), panel);
    m_layout->addWidget(m_signUp);

    auto* login =
        new AccountTapLine(AccountWidgets::linkText(QStringLiteral("YOU HAVE AN ACCOUNT ? "),
                                                    QStringLiteral("LOGIN"), AccountWidgets::brand()),
                           panel);
    login->setObjectName(QStringLiteral("loginLink"));
    login->setAlignment(Qt::AlignCenter);
    connect(login, &AccountTapLine::tapped, this, [] {
        if (Navigator* navigator = holders().service<Navigator>())
            navigator->open(QStringLiteral("NewLoginScreen"));
    });
    m_layout->addWidget(login);
    m_layout->addStretch(1);
}

QWidget* NewSignUpScreen::buildGoogleRow()
{
    auto* row = new QPushButton(formPanel());
    row->setObjectName(QStringLiteral("googleButton"));
    row->setCursor(Qt::PointingHandCursor);
    row->setFlat(true);
    row->setMinimumHeight(48);
    m_googleLayout = new QHBoxLayout(row);
    m_googleLayout->setContentsMargins(0, 8, 0, 8);
    auto* picture = new QLabel(row);
    const QPixmap google(QStringLiteral(":/assets/images/google.png"));
    if (!google.isNull())
        picture->setPixmap(
            google.scaled(googleIconSize, googleIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(googleIconSize, googleIconSize);
    auto* label = new QLabel(QStringLiteral("Sign Up with Google"), row);
    for (QLabel* part : {picture, label})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_googleLayout->addStretch(1);
    m_googleLayout->addWidget(picture);
    m_googleLayout->addWidget(label);
    m_googleLayout->addStretch(1);
    // The desktop row shows no spinner: the consent happens in the browser.
    connect(row, &QPushButton::clicked, this, [] { GoogleRegistration::signUp(); });
    return row;
}

AccountFormField* NewSignUpScreen::addField(const QString& name, const QString& label, const QString& hint,
                                            AccountFormField::Rule rule)
{
    auto* field = new AccountFormField(label, hint, formPanel());
    field->edit()->setObjectName(name + QStringLiteral("Field"));
    field->setRule(std::move(rule));
    m_layout->addWidget(field);
    return field;
}

void NewSignUpScreen::resizeEvent(QResizeEvent* event)
{
    DesktopAccountPage::resizeEvent(event);
    // The gap between the Google picture and its label is an eighth of the window.
    if (m_googleLayout)
        m_googleLayout->setSpacing(width() / 8);
}

bool NewSignUpScreen::isLoading() const
{
    return m_signUp->isBusy();
}

bool NewSignUpScreen::validate()
{
    // Every field runs its rule, so each failing one shows its message.
    bool passes = true;
    for (AccountFormField* field : {m_firstName, m_lastName, m_email, m_password, m_mobile})
        passes = field->validate() && passes;
    return passes;
}

void NewSignUpScreen::onSignUp()
{
    if (isLoading() || !validate())
        return;
    registerUser(m_email->text(), m_password->text(), m_firstName->text(), m_lastName->text(),
                 m_mobile->text());
}

QCoro::Task<> NewSignUpScreen::registerUser(QString email, QString password, QString firstName,
                                            QString lastName, QString mobile)
{
    QPointer<NewSignUpScreen> self(this);
    m_signUp->setBusy(true);
    const AccountOutcome outcome =
        co_await EmailRegistration::post(email, password, firstName, lastName, mobile);
    if (!self)
        co_return;
    m_signUp->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        SignInCompletion::complete(Completion::DesktopRegistration, reply);
    });
}
