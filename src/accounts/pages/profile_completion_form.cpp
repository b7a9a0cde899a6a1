#include "profile_completion_form.h"

#include "accounts/account_request.h"
#include "accounts/google_registration.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/pages/busy_button.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/messages.h"

#include <QPointer>

ProfileCompletionForm::ProfileCompletionForm(Fields fields, BusyButton* button, QString apiToken,
                                             Completion completion, QObject* parent)
    : QObject(parent)
    , m_fields(fields)
    , m_button(button)
    , m_apiToken(std::move(apiToken))
    , m_completion(completion)
{
    connect(button, &BusyButton::tapped, this, &ProfileCompletionForm::submit);
}

void ProfileCompletionForm::submit()
{
    // Every field shows its own message, so all of them are checked.
    bool valid = true;
    for (AccountFormField* field : {m_fields.firstName, m_fields.lastName, m_fields.email, m_fields.mobile})
        valid = field->validate() && valid;
    if (!valid) {
        log("something went to be w");
        return;
    }
    if (checkValidBool())
        updateUser(m_fields.email->text(), m_fields.firstName->text(), m_fields.lastName->text(),
                   m_fields.mobile->text());
    log("Validated");
}

bool ProfileCompletionForm::checkValidBool()
{
    // Only the desktop form has a rule for the last name; the service needs one on both sets.
    if (!m_fields.lastName->text().isEmpty())
        return true;
    Messages::post(QStringLiteral("Please enter your last name"));
    return false;
}

QCoro::Task<> ProfileCompletionForm::updateUser(QString email, QString firstName, QString lastName,
                                                QString mobile)
{
    const QPointer<ProfileCompletionForm> self(this);
    m_button->setBusy(true);
    const AccountOutcome outcome =
        co_await GoogleRegistration::updateRegistration(email, firstName, lastName, mobile, m_apiToken);
    if (!self)
        co_return;
    m_button->setBusy(false);
    AccountRequest::settle(outcome, [&](const QJsonObject& reply) {
        SignInCompletion::complete(m_completion, reply, {}, mobile);
    });
}
