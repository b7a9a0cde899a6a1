#pragma once

#include "platform/google_sign_in_client.h"

#include <QQueue>

// A phone Google Sign-In that yields the accounts a test queued, one per sign-in; an empty queue (or a
// queued nullopt) is a cancel.
class ScriptedGoogleSignInClient : public GoogleSignInClient {
public:
    using GoogleSignInClient::GoogleSignInClient;

    void enqueue(std::optional<GoogleSignInAccount> account, QString error = {})
    {
        m_script.enqueue({std::move(account), std::move(error)});
    }
    int signIns() const { return m_signIns; }

    QCoro::Task<std::optional<GoogleSignInAccount>> signIn() override
    {
        ++m_signIns;
        Step step = m_script.isEmpty() ? Step{} : m_script.dequeue();
        m_lastError = step.error;
        co_return step.account;
    }
    QString lastError() const override { return m_lastError; }

private:
    struct Step {
        std::optional<GoogleSignInAccount> account;
        QString error;
    };
    QQueue<Step> m_script;
    QString m_lastError;
    int m_signIns = 0;
};
