#pragma once

#include "accounts/desktop/desktop_account_page.h"
#include "accounts/page_names.h"

#include <QJsonValue>

class AccountFormField;
class QPushButton;
class QVBoxLayout;

// The desktop page that compares the typed one-time code with the code of the service's reply. The code
// stays in this page's memory: it is never logged or stored.
class NewVerificationScreen : public DesktopAccountPage {
    Q_OBJECT
public:
    // otp: the reply's "otp" as decoded, held without conversion.
    NewVerificationScreen(QJsonValue otp, QString email, QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::NewVerificationScreen; }

    AccountFormField* codeField() const { return m_code; }
    QPushButton* nextButton() const { return m_next; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void submit();
    void varifiyOTP(const QString& code);

    const QJsonValue m_otp;
    const QString m_email;
    AccountFormField* m_code;
    QPushButton* m_next;
    QVBoxLayout* m_layout;
};
