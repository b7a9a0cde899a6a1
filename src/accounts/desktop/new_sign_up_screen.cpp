/*
 * Builds the desktop registration form: a hand-made Google button, then five labelled fields that
 * addField appends in order, a SIGN UP button and a link back to login. SIGN UP runs every field's
 * rule and, when all pass and no submission is busy, sends the five texts to
 * AccountSubmit::registration. The Google button starts a desktop registration on the page's
 * consent slot. m_layout must exist before addField is called, since each field is appended to it,
 * and the gap inside the Google button follows the window width.
 */
#include "new_sign_up_screen.h"

#include "accounts/account_validators.h"
#include "accounts/google_consent_slot.h"
#include "accounts/google_registration.h"
#include "accounts/page_names.h"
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
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Width and height in pixels of the Google picture, used both to scale the image and to size its
// label.
constexpr int googleIconSize = 24;

} // namespace

NewSignUpScreen::NewSignUpScreen(QWidget* parent)
    : DesktopAccountPage(parent)
    , m_google(new GoogleConsentSlot(this))
{
    buildForm();
}

void NewSignUpScreen::buildForm()
{
    QWidget* panel = formPanel();
    // Created before any field: addField appends to m_layout, so the fields appear on screen in
    // the order of the addField calls below.
    m_layout = new QVBoxLayout(panel);
    // Unlike the login page, these margins stay at the constant 50 on each side; resizeEvent does
    // not change them.
    m_layout->setContentsMargins(sideMargin, 30, sideMargin, 30);
    m_layout->setSpacing(14);
    m_layout->addWidget(AccountWidgets::logo(panel));
    m_layout->addWidget(AccountWidgets::heading(QStringLiteral("Welcome "), 24, panel));
    m_layout->addWidget(buildGoogleRow());
    auto* divider = new QFrame(panel);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme::divider().name()));
    m_layout->addWidget(divider);
    auto* orLine = new QLabel(QStringLiteral("OF SIGNUP WITH EMAIL"), panel);
    orLine->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(orLine);

    m_firstName =
        addField(QStringLiteral("firstName"), QStringLiteral("First Name"), QStringLiteral("First Name"),
                 AccountRules::required(QStringLiteral("Please enter First Name")));
    m_lastName =
        addField(QStringLiteral("lastName"), QStringLiteral("Last Name"), QStringLiteral("Last Name"),
                 AccountRules::required(QStringLiteral("Please enter Last Name")));
    m_email = addField(
        QStringLiteral("email"), QStringLiteral("Email Address"), QStringLiteral("Email Address"),
        AccountRules::email(QStringLiteral("Email is required"), QStringLiteral("Enter valid email id"),
                            AccountRules::EmailCheck::DesktopSyntax));
    m_password = addField(QStringLiteral("password"), QStringLiteral("Password"), QStringLiteral("Password"),
                          AccountRules::password(QStringLiteral("Please enter Password")));
    m_mobile = addField(QStringLiteral("mobile"), QStringLiteral("Mobile Number"), QStringLiteral("Number"),
                        AccountRules::mobile(QStringLiteral("Please enter Number")));
    for (AccountFormField* field : {m_lastName, m_email})
        field->edit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password->edit()->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhSensitiveData);
    m_password->addVisibilityToggle();
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // The edit accepts at most AccountValidators::mobileNumberLength characters, and longer pasted
    // text is cut to that length.
    m_mobile->edit()->setMaxLength(AccountValidators::mobileNumberLength);

    m_signUp =
        AccountWidgets::busyFormButton(QStringLiteral("SIGN UP"), QStringLiteral("signUpButton"),
                                       QStringLiteral("signUpSpinner"), theme::radius::formButton, panel);
    connect(m_signUp, &BusyButton::tapped, this, &NewSignUpScreen::onSignUp);
    m_layout->addWidget(m_signUp);

    m_layout->addWidget(AccountWidgets::pageLink(
        QStringLiteral("YOU HAVE AN ACCOUNT ? "), QStringLiteral("LOGIN"), theme::brand(),
        QStringLiteral("loginLink"), accounts::pages::NewLoginScreen, panel));
    m_layout->addStretch(1);
}

QWidget* NewSignUpScreen::buildGoogleRow()
{
    auto* row = new QPushButton(formPanel());
    row->setObjectName(QStringLiteral("googleButton"));
    row->setCursor(Qt::PointingHandCursor);
    row->setFlat(true);
    // The height is set by hand because the button's own text is empty and its content comes from
    // the child layout.
    row->setMinimumHeight(48);
    m_googleLayout = new QHBoxLayout(row);
    m_googleLayout->setContentsMargins(0, 8, 0, 8);
    auto* picture = new QLabel(row);
    const QPixmap google(QStringLiteral(":/assets/images/google.png"));
    if (!google.isNull())
        picture->setPixmap(
            google.scaled(googleIconSize, googleIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The fixed size is set even when the resource is missing, so an empty label still takes the
    // picture's place and the text does not shift.
    picture->setFixedSize(googleIconSize, googleIconSize);
    auto* label = new QLabel(QStringLiteral("Sign Up with Google"), row);
    // Without this attribute, a click on the picture or the label would stop at the label and
    // never reach the button's clicked signal.
    for (QLabel* part : {picture, label})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_googleLayout->addStretch(1);
    m_googleLayout->addWidget(picture);
    m_googleLayout->addWidget(label);
    m_googleLayout->addStretch(1);
    // The desktop row shows no spinner: the consent happens in the browser.
    connect(row, &QPushButton::clicked, this, [this] { GoogleRegistration::signUpOnDesktop(m_google); });
    return row;
}

AccountFormField* NewSignUpScreen::addField(const QString& name, const QString& label, const QString& hint,
                                            AccountFormField::Rule rule)
{
    // The field is parented to the panel at once; adding it to m_layout then places it below every
    // widget added before it.
    auto* field = new AccountFormField(label, hint, formPanel());
    field->setFieldName(name);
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

void NewSignUpScreen::hideEvent(QHideEvent* event)
{
    DesktopAccountPage::hideEvent(event);
    // A page covered by another (not a minimised window) is left: its consent listener closes.
    if (!event->spontaneous())
        m_google->end();
}

bool NewSignUpScreen::isLoading() const
{
    return m_signUp->isBusy();
}

void NewSignUpScreen::onSignUp()
{
    // Every field runs its rule, so each failing one shows its message.
    if (isLoading() ||
        !AccountFormField::validateAll({m_firstName, m_lastName, m_email, m_password, m_mobile}))
        return;
    // The texts are read only after every rule has passed; registerUser's task is not awaited, and
    // isLoading keeps reading the busy state of m_signUp, which is passed on with them.
    registerUser(m_email->text(), m_password->text(), m_firstName->text(), m_lastName->text(),
                 m_mobile->text());
}

QCoro::Task<> NewSignUpScreen::registerUser(QString email, QString password, QString firstName,
                                            QString lastName, QString mobile)
{
    // g++ 12 rejects a braced list inside co_await, so the texts are named first.
    EmailRegistration::Typed typed{email, password, firstName, lastName, mobile};
    // The parameters are taken by value, which keeps them alive inside the coroutine after
    // onSignUp has returned.
    co_await AccountSubmit::registration(m_signUp, std::move(typed), Completion::DesktopRegistration);
}
