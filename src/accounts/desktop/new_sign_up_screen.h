#pragma once

#include "accounts/page_names.h"
#include "desktop_account_page.h"

#include "accounts/pages/account_form_field.h"

#include <QCoroTask>

class BusyButton;
class GoogleConsentSlot;
class QBoxLayout;
class QHBoxLayout;

// The desktop registration page: five labelled fields through "/register", the Google registration row
// and the link back to the login page.
class NewSignUpScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    static constexpr int sideMargin = 50;

    explicit NewSignUpScreen(QWidget* parent = nullptr);

    QString pageName() const override { return accounts::pages::NewSignUpScreen; }
    bool isLoading() const;

    QCoro::Task<> registerUser(QString email, QString password, QString firstName, QString lastName,
                               QString mobile);

    // The page's one Google attempt: a second tap or leaving the page ends the earlier one.
    GoogleConsentSlot* googleSlot() const { return m_google; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();

    GoogleConsentSlot* m_google;
    QWidget* buildGoogleRow();
    AccountFormField* addField(const QString& name, const QString& label, const QString& hint,
                               AccountFormField::Rule rule);
    void onSignUp();

    QBoxLayout* m_layout = nullptr;
    QHBoxLayout* m_googleLayout = nullptr;
    AccountFormField* m_firstName = nullptr;
    AccountFormField* m_lastName = nullptr;
    AccountFormField* m_email = nullptr;
    AccountFormField* m_password = nullptr;
    AccountFormField* m_mobile = nullptr;
    BusyButton* m_signUp = nullptr;
};
