#pragma once

#include "accounts/desktop/desktop_account_page.h"
#include "accounts/page_names.h"

#include <QCoroTask>
#include <QJsonObject>

class AccountFormField;
class BusyButton;
class QVBoxLayout;

// The desktop page that sets a new password for an address: the signed-in student's change (mode 0)
// and the end of the password recovery (mode 1). Only the page after a reset depends on the mode.
class ChangePasswordScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    // Every mode other than 1 behaves as 0.
    ChangePasswordScreen(const QString& email, int mode, QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::ChangePasswordScreen; }

    int mode() const { return m_mode; }
    AccountFormField* emailField() const { return m_email; }
    AccountFormField* passwordField() const { return m_password; }
    BusyButton* nextButton() const { return m_next; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void submit();
    QCoro::Task<> resetPassword(QString email, QString password);
    void showReset(const QJsonObject& reply);

    const int m_mode;
    AccountFormField* m_email;
    AccountFormField* m_password;
    BusyButton* m_next;
    QVBoxLayout* m_layout;
};
