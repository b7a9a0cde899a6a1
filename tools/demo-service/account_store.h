#pragma once

#include <QString>

#include <map>
#include <optional>

// The demo service's accounts, in memory only: every start begins with the one demo student, and
// whatever a run registers is gone when the service stops. E-mail addresses match without regard to
// letter case, as mail systems treat them.
class AccountStore {
public:
    struct Account {
        int id = 0;
        QString email;
        QString password; // empty for an account made from a Google identity: it cannot log in by e-mail
        QString firstName;
        QString lastName;
        QString mobile;
    };

    // The demo student's id, under which the sample data keeps the demo student's orders and results.
    static constexpr int demoStudentId = 1;

    // The demo student alone. New accounts get ids above every student id that the JSON files under
    // sampleDataDir name (the sample orders and test results), so no sample record is a new student's;
    // without sample data they follow the demo student.
    explicit AccountStore(const QString& sampleDataDir = QString());

    Account* byEmail(const QString& email);
    Account* byToken(const QString& apiToken);
    // The account whose e-mail and password both match; an empty password never matches.
    Account* checkPassword(const QString& email, const QString& password);

    // Adds the account under a new id; refuses (nullopt) when the e-mail address is taken.
    std::optional<int> add(Account account);
    Account* byId(int id);

    // A fresh session token for the account; earlier tokens stay valid, like sessions on other devices.
    QString issueToken(int id);

    // A fresh four-digit reset code for the address, kept until the password is reset.
    std::optional<int> issueResetCode(const QString& email);
    bool resetPassword(const QString& email, const QString& password);

private:
    std::map<int, Account> m_accounts;
    std::map<QString, int> m_tokens; // session token -> account id
    std::map<int, int> m_resetCodes; // account id -> the last code sent
    int m_nextId = demoStudentId + 1;
};
