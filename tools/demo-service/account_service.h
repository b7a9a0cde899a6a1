#pragma once

#include "account_store.h"
#include "http_server.h"

#include <memory>

class OAuthStandIn;

// The account endpoints of the demo service: e-mail login and registration, the Google sign-in and
// registration with the profile completion, and the password recovery. Every answer has the status 200;
// a refusal says so with "success": false and a "message" for the student.
class AccountService {
public:
    // New accounts get ids that no record of the sample data in sampleDataDir names.
    AccountService(std::shared_ptr<OAuthStandIn> oauth, const QString& sampleDataDir);

    HttpResponse login(const HttpRequest& request);
    HttpResponse registerAccount(const HttpRequest& request);
    HttpResponse updateRegistration(const HttpRequest& request);
    HttpResponse forgetPassword(const HttpRequest& request);
    HttpResponse resetPassword(const HttpRequest& request);
    HttpResponse googleLogin(const HttpRequest& request);
    HttpResponse googleRegistration(const HttpRequest& request);

private:
    bool googleIdentityAccepted(const QString& accessToken, const QString& email) const;
    HttpResponse signedIn(const AccountStore::Account& account, const QString& message);

    std::shared_ptr<OAuthStandIn> m_oauth;
    AccountStore m_store;
};
