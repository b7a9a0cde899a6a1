#pragma once

#include "accounts/page_names.h"
#include "widgets/page.h"

class AccountFormField;
class BusyButton;

// The phone profile completion after a Google registration: the names and the address as the
// registration passed them (the address read-only) and the phone number, sent with the registration's
// token.
class GooglRegisterScreen : public Page {
    Q_OBJECT
public:
    GooglRegisterScreen(const QString& email, const QString& firstName, const QString& lastName,
                        QString apiToken, QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::GooglRegisterScreen; }

    AccountFormField* firstNameField() const { return m_firstName; }
    AccountFormField* lastNameField() const { return m_lastName; }
    AccountFormField* emailField() const { return m_email; }
    AccountFormField* phoneField() const { return m_phone; }
    BusyButton* signUpButton() const { return m_signUp; }

private:
    AccountFormField* m_firstName;
    AccountFormField* m_lastName;
    AccountFormField* m_email;
    AccountFormField* m_phone;
    BusyButton* m_signUp;
};
