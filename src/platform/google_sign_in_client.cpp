/*
 * Answers every Google sign-in on a platform without accounts: it logs the lack, yields no account
 * and reports a fixed, non-empty reason.
 */
#include "google_sign_in_client.h"
#include "core/log.h"

QCoro::Task<std::optional<GoogleSignInAccount>> UnavailableGoogleSignInClient::signIn()
{
    log(QStringLiteral("Google Sign-In: this platform offers no Google account"));
    co_return std::nullopt;
}

QString UnavailableGoogleSignInClient::lastError() const
{
    return QStringLiteral("this platform offers no Google account");
}
