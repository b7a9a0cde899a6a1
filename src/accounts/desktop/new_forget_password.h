#pragma once

#include "accounts/desktop/desktop_account_page.h"
#include "accounts/page_names.h"

#include <QCoroTask>

class AccountFormField;
class BusyButton;
class QVBoxLayout;

// The desktop page that asks the service for a one-time code for the typed address.
class NewForgetPassword : public DesktopAccountPage {
    Q_OBJECT
public:
    explicit NewForgetPassword(QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::NewForgetPassword; }

    AccountFormField* emailField() const { return m_email; }
    BusyButton* nextButton() const { return m_next; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void submit();
    QCoro::Task<> foregtPassword(QString email);

    AccountFormField* m_email;
    BusyButton* m_next;
    QVBoxLayout* m_layout;
};
