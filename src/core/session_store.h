#pragma once

#include "credential_store.h"
#include "preferences.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The saved session as the preferences store and the credential store hold it. The session token is a
// secret: it lives in the credential store (entry "api_token") beside the saved password ("pass"), never
// in the preferences file.
struct SessionRecord {
    bool loginUser = false;
    int customersId = 0;
    QString apiToken;
    QString userMobile;
    QString userEmail;
    QString userName;
};

class SessionStore {
public:
    static constexpr const char* tokenEntry = "api_token";
    static constexpr const char* passwordEntry = "pass";

    SessionStore(Preferences& preferences, CredentialStore& credentials);

    // Nothing when no session was ever saved ("LoginUser" missing). A missing or mistyped entry reads as
    // its default: false, 0 or empty text.
    QCoro::Task<std::optional<SessionRecord>> restore();
    // Stores the session token and, when given, the typed password, one after the other, and waits for
    // both; true only when the token is stored (an empty token never is).
    QCoro::Task<bool> keepSecrets(QString token, std::optional<QString> password);
    // Empties the preferences (session record and drill scores) and deletes both secrets.
    QCoro::Task<> clear();

private:
    Preferences& m_preferences;
    CredentialStore& m_credentials;
};
