#include "profile_completion_form.h"

#include "accounts/account_rules.h"
#include "accounts/google_registration.h"
#include "accounts/pages/account_form_field.h"
#include "core/log.h"
#include "widgets/busy_button.h"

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
    if (!AccountFormField::validateAll(
            {m_fields.firstName, m_fields.lastName, m_fields.email, m_fields.mobile})) {
        log(QStringLiteral("something went to be w"));
        return;
    }
    // Only the desktop form has a rule for the last name; the service needs one on both sets.
    if (AccountRules::checkLastName(m_fields.lastName->text()))
        updateUser(m_fields.email->text(), m_fields.firstName->text(), m_fields.lastName->text(),
                   m_fields.mobile->text());
    log(QStringLiteral("Validated"));
}

QCoro::Task<> ProfileCompletionForm::updateUser(QString email, QString firstName, QString lastName,
                                                QString mobile)
{
    // The form may be gone once the reply is in: nothing of it is read after the wait.
    const Completion completion = m_completion;
    const std::optional<WebOutcome> outcome = co_await m_button->whileBusy(
        GoogleRegistration::updateRegistration(email, firstName, lastName, mobile, m_apiToken));
    if (outcome)
        SignInCompletion::settle(*outcome, completion, {}, mobile);
}
