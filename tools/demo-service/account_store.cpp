/*
 * Holds accounts in a map keyed by id, with session tokens and reset codes in side maps that point
 * at account ids. The constructor seeds the demo student and scans the sample JSON for the highest
 * student id, so that new ids come after it. Lookups by address are linear scans without regard to
 * case, and byToken goes from token to id to account. The pointers it returns point into a
 * std::map, whose nodes stay in place when later accounts are added.
 */
#include "account_store.h"

#include "random_text.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// The highest student id that a "student" key holds anywhere in the value; 0 for none.
int highestStudent(const QJsonValue& value)
{
    // Walks arrays and objects to any depth: for [{"student":3},{"items":[{"student":7}]}] the
    // result is 7. A "student" value that is not a number counts as 0.
    int highest = 0;
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            highest = std::max(highest, highestStudent(element));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("student"))
                highest = std::max(highest, it.value().toInt(0));
            highest = std::max(highest, highestStudent(it.value()));
        }
    }
    return highest;
}

// The highest student id that the JSON files under the folder name; 0 for none.
int highestSampleStudent(const QString& folder)
{
    int highest = 0;
    // Searches every subfolder, not only the top level.
    QDirIterator files(folder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Bad JSON gives an empty document, which adds 0.
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        const QJsonValue records = document.isArray() ? QJsonValue(document.array()) : document.object();
        highest = std::max(highest, highestStudent(records));
    }
    return highest;
}

} // namespace

AccountStore::AccountStore(const QString& sampleDataDir)
{
    // The demo student always has id 1 and is the only account at start.
    Account demo{demoStudentId,
                 QStringLiteral("student@example.com"),
                 QStringLiteral("demo1234"),
                 QStringLiteral("Asha"),
                 QStringLiteral("Rao"),
                 QStringLiteral("9876543210")};
    m_accounts.emplace(demoStudentId, std::move(demo));
    // When the highest sample student is 5, m_nextId becomes max(2, 6) = 6; a folder with no
    // student ids leaves it at 2.
    if (!sampleDataDir.isEmpty())
        m_nextId = std::max(m_nextId, highestSampleStudent(sampleDataDir) + 1);
}

AccountStore::Account* AccountStore::byEmail(const QString& email)
{
    // An empty address never matches, and add refuses empty addresses.
    if (email.isEmpty())
        return nullptr;
    // add refuses duplicates, so at most one account matches.
    for (auto& [id, account] : m_accounts)
        if (account.email.compare(email, Qt::CaseInsensitive) == 0)
            return &account;
    return nullptr;
}

AccountStore::Account* AccountStore::byToken(const QString& apiToken)
{
    const auto found = m_tokens.find(apiToken);
    // A token whose id has no account also gives null, through byId.
    return found == m_tokens.end() ? nullptr : byId(found->second);
}

AccountStore::Account* AccountStore::checkPassword(const QString& email, const QString& password)
{
    Account* account = byEmail(email);
    if (!account || account->password.isEmpty() || account->password != password)
        return nullptr;
    return account;
}

std::optional<int> AccountStore::add(Account account)
{
    // An empty address is refused as well as a taken one.
    if (account.email.isEmpty() || byEmail(account.email))
        return std::nullopt;
    // Ids only grow, so an id is never given out twice.
    account.id = m_nextId++;
    const int id = account.id;
    m_accounts.emplace(id, std::move(account));
    return id;
}

AccountStore::Account* AccountStore::byId(int id)
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

QString AccountStore::issueToken(int id)
{
    QString token = RandomText::base64Url(32);
    // byToken finds the account through this entry.
    m_tokens[token] = id;
    return token;
}

std::optional<int> AccountStore::issueResetCode(const QString& email)
{
    const Account* account = byEmail(email);
    if (!account)
        return std::nullopt;
    // bounded excludes its upper limit, so the code lies in 1000..9999 and always has four digits.
    const int code = static_cast<int>(QRandomGenerator::system()->bounded(1000, 10000));
    // A new code replaces the account's previous one.
    m_resetCodes[account->id] = code;
    return code;
}

bool AccountStore::resetPassword(const QString& email, const QString& password)
{
    Account* account = byEmail(email);
    if (!account || password.isEmpty())
        return false;
    account->password = password;
    // The account's stored code is dropped once its password changes.
    m_resetCodes.erase(account->id);
    return true;
}
