#pragma once

#include "accounts/page_names.h"
#include "desktop_account_page.h"

#include <QCoroTask>

class AccountFormField;
class BusyButton;
class GoogleConsentSlot;

// The desktop login page: e-mail and password through "/login", the Google sign-in row, and the links to
// the registration and the password recovery. Its fields start empty.
class NewLoginScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    explicit NewLoginScreen(QWidget* parent = nullptr);

    QString pageName() const override { return accounts::pages::NewLoginScreen; }
    bool isLoading() const;
    // The side margins of the form: 30 on a window wider than 850, else 10.
    int sideMargin() const;

    QCoro::Task<> loginUser(QString email, QString password);

    // The page's one Google attempt: a second tap or leaving the page ends the earlier one.
    GoogleConsentSlot* googleSlot() const { return m_google; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();

    GoogleConsentSlot* m_google;
    QWidget* buildGoogleRow();
    QWidget* buildOptionsRow();
    void onLogin();

    AccountFormField* m_email = nullptr;
    AccountFormField* m_password = nullptr;
    BusyButton* m_login = nullptr;
};
