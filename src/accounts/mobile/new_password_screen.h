/*
 * Declares the phone page that ends password recovery. The constructor takes the address, and the
 * accessors return the widgets the constructor creates.
 */
#pragma once

#include "accounts/page_names.h"
#include "widgets/page.h"

#include <QCoroTask>
#include <QJsonObject>

class AccountFormField;
class BusyButton;

// The last phone page of the password recovery: the new password twice, sent with the address.
class NewPasswordScreen : public Page {
    Q_OBJECT
public:
    explicit NewPasswordScreen(const QString& email, QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::NewPasswordScreen; }

    AccountFormField* emailField() const { return m_email; }
    AccountFormField* passwordField() const { return m_password; }
    AccountFormField* confirmationField() const { return m_confirmation; }
    BusyButton* saveButton() const { return m_save; }

private:
    void submit();
    QCoro::Task<> resetPassword(QString email, QString password);
    // showReset receives only replies; resetPassword handles every other outcome before calling
    // it.
    void showReset(const QJsonObject& reply);

    AccountFormField* m_email;
    AccountFormField* m_password;
    AccountFormField* m_confirmation;
    BusyButton* m_save;
};
