#pragma once

#include "accounts/page_names.h"
#include "widgets/page.h"

#include <QCoroTask>

class AccountFormField;
class BusyButton;

// The phone login page: e-mail and password through "/login", pre-filled with what the last login
// typed, the Google button, and the links to the password recovery and the registration.
class LoginScreen : public Page {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

    QString pageName() const override { return accounts::pages::LoginScreen; }
    bool isLoading() const;
    bool isGoogleLoading() const;

    QCoro::Task<> getLoginDetails();
    QCoro::Task<> loginUser(QString email, QString password);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildForm();
    void onLogin();
    QCoro::Task<> onGoogle();

    AccountFormField* m_email = nullptr;
    AccountFormField* m_password = nullptr;
    BusyButton* m_login = nullptr;
    BusyButton* m_google = nullptr;
};
