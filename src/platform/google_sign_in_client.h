#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

// The account the phone platform's Google Sign-In yields.
struct GoogleSignInAccount {
    QString id; // the account's stable identifier, not a token
    QString email;
    QString displayName;
};

// The phone platform's Google Sign-In with its default options: one interactive sign-in that yields
// nothing when the student cancels (or the platform fails), else the chosen account.
class GoogleSignInClient : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<std::optional<GoogleSignInAccount>> signIn() = 0;
    // Why the last sign-in yielded nothing; empty when the student cancelled.
    virtual QString lastError() const { return {}; }
    // Ends a sign-in that still waits for the student (the page that started it was left); it yields
    // nothing. A modal platform picker has nothing to end.
    virtual void cancel() {}
};

// This machine has no platform Google account: every sign-in yields nothing and says so in the log.
class UnavailableGoogleSignInClient : public GoogleSignInClient {
    Q_OBJECT
public:
    using GoogleSignInClient::GoogleSignInClient;

    QCoro::Task<std::optional<GoogleSignInAccount>> signIn() override;
    QString lastError() const override;
};
