#pragma once

#include "accounts/page_names.h"
#include "widgets/page.h"

#include <QJsonValue>

class AccountFormField;
class QPushButton;

// The phone page that compares the typed one-time code with the code of the service's reply. The code
// stays in this page's memory: it is never logged or stored.
class VerificationScreen : public Page {
    Q_OBJECT
public:
    // otp: the reply's "otp" as decoded, held without conversion.
    VerificationScreen(QJsonValue otp, QString email, QWidget* parent = nullptr);
    QString pageName() const override { return accounts::pages::VerificationScreen; }

    AccountFormField* codeField() const { return m_code; }
    QPushButton* nextButton() const { return m_next; }

private:
    void submit();
    void varifiyOTP(const QString& code);

    const QJsonValue m_otp;
    const QString m_email;
    AccountFormField* m_code;
    QPushButton* m_next;
};
