#pragma once

#include "accounts/page_names.h"
#include "accounts/pages/account_form_field.h"
#include "widgets/page.h"

#include <QCoroTask>

class BusyButton;

// The phone registration page: five fields through "/register", the Google registration button and the
// link back to the login page.
class RegisterScreen : public Page {
    Q_OBJECT
public:
    explicit RegisterScreen(QWidget* parent = nullptr);

    QString pageName() const override { return accounts::pages::RegisterScreen; }
    bool isLoading() const;
    bool isGoogleLoading() const;

    // Asks for the last name in the snack bar, which the form itself lets through empty.
    QCoro::Task<bool> checkValidBool();
    QCoro::Task<> registerUser(QString email, QString password, QString firstName, QString lastName,
                               QString mobile);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildForm();
    AccountFormField* addField(const QString& name, const QString& hint, const QString& icon,
                               AccountFormField::Rule rule, QWidget* form);
    QCoro::Task<> onSignUp();
    QCoro::Task<> onGoogle();

    AccountFormField* m_firstName = nullptr;
    AccountFormField* m_lastName = nullptr;
    AccountFormField* m_email = nullptr;
    AccountFormField* m_mobile = nullptr;
    AccountFormField* m_password = nullptr;
    BusyButton* m_signUp = nullptr;
    BusyButton* m_google = nullptr;
};
