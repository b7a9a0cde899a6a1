#pragma once

#include "accounts/desktop/desktop_account_page.h"
#include "accounts/page_names.h"

class AccountFormField;
class BusyButton;

// The desktop profile completion after a Google registration: the names and the address as the
// registration passed them (the address read-only) and the mobile number, sent with the registration's
// token.
class NewGoogleSignUpScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    static constexpr int sideMargin = 50;

    NewGoogleSignUpScreen(const QString& email, const QString& firstName, const QString& lastName,
                          QString apiToken, QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::NewGoogleSignUpScreen; }

    AccountFormField* firstNameField() const { return m_firstName; }
    AccountFormField* lastNameField() const { return m_lastName; }
    AccountFormField* emailField() const { return m_email; }
    AccountFormField* mobileField() const { return m_mobile; }
    BusyButton* signUpButton() const { return m_signUp; }

private:
    AccountFormField* m_firstName;
    AccountFormField* m_lastName;
    AccountFormField* m_email;
    AccountFormField* m_mobile;
    BusyButton* m_signUp;
};
