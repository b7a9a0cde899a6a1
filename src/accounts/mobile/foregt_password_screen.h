#pragma once

#include "accounts/page_names.h"
#include "widgets/page.h"

#include <QCoroTask>

class AccountFormField;
class BusyButton;

// The phone page that asks the service for a one-time code for the typed address.
class ForegtPasswordScreen : public Page {
    Q_OBJECT
public:
    explicit ForegtPasswordScreen(QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::ForegtPasswordScreen; }

    AccountFormField* emailField() const { return m_email; }
    BusyButton* nextButton() const { return m_next; }

private:
    void submit();
    QCoro::Task<> foregtPassword2(QString email);

    AccountFormField* m_email;
    BusyButton* m_next;
};
