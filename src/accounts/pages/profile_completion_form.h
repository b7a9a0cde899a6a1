#pragma once

#include "accounts/sign_in_completion.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

class AccountFormField;
class BusyButton;

// The submit of the profile completion after a Google registration, the same on both screen sets: all
// four fields checked, the last name required, "/update-registration" sent with the registration's
// token while the button spins, and the reply settled into the set's sign-in completion.
class ProfileCompletionForm : public QObject {
public:
    struct Fields {
        AccountFormField* firstName;
        AccountFormField* lastName;
        AccountFormField* email;
        AccountFormField* mobile;
    };

    // Submits when button is tapped.
    ProfileCompletionForm(Fields fields, BusyButton* button, QString apiToken, Completion completion,
                          QObject* parent);

private:
    void submit();
    QCoro::Task<> updateUser(QString email, QString firstName, QString lastName, QString mobile);

    const Fields m_fields;
    BusyButton* const m_button;
    const QString m_apiToken;
    const Completion m_completion;
};
