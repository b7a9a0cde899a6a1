#include "sign_in_completion.h"

#include "account_request.h"
#include "account_routes.h"
#include "page_names.h"

#include "core/credential_store.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/log_redaction.h"
#include "core/messages.h"
#include "core/preferences.h"
#include "core/routes.h"
#include "core/session.h"
#include "core/session_store.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>
#include <optional>
#include <vector>

namespace {

enum class Step { Dashboard, Notifications, Message, OpenPage };

// Which values a completion writes beyond `examCategoryId`.
enum Writes : unsigned {
    UserRecord = 1, // the full set from the reply's user record
    LoginUser = 2,  // "LoginUser" (the Google registrations leave it out)
    Mobile = 4,     // the record's "mobile" (or, without a record, the typed number)
    Typed = 8,      // the "email" preference and the "pass" entry
};

// The page a completion opens last.
enum class Opens { Home, ProfileCompletion };

// What one completion writes and what it does last, in order.
struct Row {
    unsigned writes;
    std::vector<Step> lastSteps;
    Opens page;

    bool has(Writes value) const { return (writes & value) != 0; }
};

using enum Step;

const Row& rowOf(Completion completion)
{
    static const Row phoneLogin{
        UserRecord | LoginUser | Typed, {Dashboard, Notifications, Message, OpenPage}, Opens::Home};
    static const Row desktopLogin{
        UserRecord | LoginUser | Mobile | Typed, {Notifications, OpenPage, Dashboard}, Opens::Home};
    static const Row phoneGoogle{
        UserRecord | LoginUser | Mobile | Typed, {Dashboard, Notifications, Message, OpenPage}, Opens::Home};
    static const Row desktopGoogle{
        UserRecord | LoginUser | Mobile | Typed, {Dashboard, Notifications, Message, OpenPage}, Opens::Home};
    static const Row phoneRegistration{
        UserRecord | LoginUser, {Dashboard, Notifications, OpenPage}, Opens::Home};
    static const Row desktopRegistration{
        UserRecord | LoginUser, {Notifications, OpenPage, Dashboard}, Opens::Home};
    static const Row phoneGoogleRegistration{UserRecord, {OpenPage}, Opens::ProfileCompletion};
    static const Row desktopGoogleRegistration{UserRecord, {OpenPage}, Opens::ProfileCompletion};
    static const Row phoneProfile{LoginUser | Mobile, {Dashboard, Notifications, OpenPage}, Opens::Home};
    static const Row desktopProfile{LoginUser | Mobile, {Dashboard, Notifications, OpenPage}, Opens::Home};

    switch (completion) {
    case Completion::PhoneEmailLogin:
        return phoneLogin;
    case Completion::DesktopEmailLogin:
        return desktopLogin;
    case Completion::PhoneGoogleSignIn:
        return phoneGoogle;
    case Completion::DesktopGoogleSignIn:
        return desktopGoogle;
    case Completion::PhoneRegistration:
        return phoneRegistration;
    case Completion::DesktopRegistration:
        return desktopRegistration;
    case Completion::PhoneGoogleRegistration:
        return phoneGoogleRegistration;
    case Completion::DesktopGoogleRegistration:
        return desktopGoogleRegistration;
    case Completion::PhoneProfileCompletion:
        return phoneProfile;
    case Completion::DesktopProfileCompletion:
        return desktopProfile;
    }
    return phoneLogin;
}

// Every value a completion with a user record writes, read and checked before the first write.
struct UserValues {
    int id = 0;
    QString email;
    QString firstName;
    QString mobile;
    QString apiToken;
    QJsonObject record;
};

std::optional<int> integerOf(const QJsonValue& value)
{
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (!number.isInteger())
        return std::nullopt;
    const qint64 id = number.toInteger();
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(id);
}

// The values of the user record and the token, or why the reply does not carry them.
std::optional<UserValues> readUserValues(const QJsonObject& reply, bool withMobile, QString& why)
{
    const QJsonValue list = reply.value(QLatin1String("user_data"));
    if (!list.isArray() || list.toArray().isEmpty() || !list.toArray().at(0).isObject()) {
        why = QStringLiteral("the reply has no user record in \"user_data\"");
        return std::nullopt;
    }
    UserValues values;
    values.record = list.toArray().at(0).toObject();
    const QJsonValue email = values.record.value(QLatin1String("email"));
    const QJsonValue firstName = values.record.value(QLatin1String("first_name"));
    const QJsonValue mobile = values.record.value(QLatin1String("mobile"));
    const QJsonValue token = reply.value(QLatin1String("api_token"));
    const std::optional<int> id = integerOf(values.record.value(QLatin1String("id")));
    if (!id)
        why = QStringLiteral("the user record's \"id\" is not an integer");
    else if (!email.isString())
        why = QStringLiteral("the user record's \"email\" is not text");
    else if (!firstName.isString())
        why = QStringLiteral("the user record's \"first_name\" is not text");
    else if (withMobile && !mobile.isString())
        why = QStringLiteral("the user record's \"mobile\" is not text");
    else if (!token.isString())
        why = QStringLiteral("the reply's \"api_token\" is not text");
    if (!why.isEmpty())
        return std::nullopt;
    values.id = *id;
    values.email = email.toString();
    values.firstName = firstName.toString();
    values.mobile = mobile.toString();
    values.apiToken = token.toString();
    return values;
}

// The user record as JSON text with any secret value blanked: the copy goes to the preferences file
// and the log, and neither may hold a token even when the service puts one into the record.
QString redactedJson(const QJsonObject& record)
{
    return QString::fromUtf8(
        QJsonDocument(LogRedaction::json(record).toObject()).toJson(QJsonDocument::Compact));
}

// The session becomes restorable ("LoginUser") only once its token is in the credential store; until
// then, and for good when the store refuses it, the next start shows the login page rather than a
// session without a token. The sign-in itself goes on meanwhile.
QCoro::Task<> keepSignedIn(bool marksLoginUser, QString token, std::optional<QString> password)
{
    HolderRegistry& registry = holders();
    Preferences* preferences = registry.service<Preferences>();
    CredentialStore* credentials = registry.service<CredentialStore>();
    if (!preferences)
        co_return;
    bool kept = false;
    if (credentials)
        kept = co_await SessionStore(*preferences, *credentials).keepSecrets(token, std::move(password));
    // The session ended, or another began, while the store worked: this one has nothing left to mark.
    if (HolderRegistry::current() != &registry || session().apiToken != token)
        co_return;
    if (kept) {
        if (marksLoginUser) {
            preferences->setValue(QStringLiteral("LoginUser"), true);
            preferences->sync();
        }
        co_return;
    }
    log(QStringLiteral("The session token could not be stored: the next start asks for a sign-in"));
    if (marksLoginUser)
        Messages::post(QString::fromLatin1(SignInCompletion::notKeptText));
}

// A session saved before stays unrestorable until this one's token is stored.
void unmarkRestorable(Preferences* preferences)
{
    if (preferences)
        preferences->remove(QStringLiteral("LoginUser"));
}

void writeUserValues(const Row& row, const UserValues& values, const TypedCredentials& typed)
{
    Session& s = session();
    s.userEmail = values.email;
    s.userName = values.firstName;
    s.apiToken = values.apiToken;
    s.customersId = values.id;
    s.studentId = values.id;
    if (row.has(Mobile))
        s.userMobile = values.mobile;

    Preferences* preferences = holders().service<Preferences>();
    auto save = [preferences](const char* key, const QVariant& value) {
        if (preferences)
            preferences->setValue(QString::fromLatin1(key), value);
    };
    unmarkRestorable(preferences);
    save("user_email", values.email);
    save("user_name", values.firstName);
    if (row.has(Mobile))
        save("mobile", values.mobile);
    save("user_data", redactedJson(values.record));
    save("customers_id", values.id);
    if (row.has(Typed))
        save("email", typed.email);
    if (preferences)
        preferences->sync();
}

void writeProfileValues(const QString& typedMobile)
{
    if (Preferences* preferences = holders().service<Preferences>()) {
        unmarkRestorable(preferences);
        preferences->setValue(QStringLiteral("mobile"), typedMobile);
        preferences->sync();
    }
    session().userMobile = typedMobile;
}

void runLastSteps(const Row& row, const QJsonObject& reply,
                  const accounts::pages::ProfileCompletionArgs& profile)
{
    Routes& routes = Routes::current();
    for (const Step step : row.lastSteps) {
        switch (step) {
        case Dashboard:
            routes.reloadDashboard();
            break;
        case Notifications:
            routes.reloadNotifications();
            break;
        case Message:
            Messages::postFromReply(reply, QStringLiteral("message"));
            break;
        case OpenPage:
            if (row.page == Opens::Home)
                routes.showHome();
            else
                AccountRoutes::current().showProfileCompletion(profile);
            break;
        }
    }
}

} // namespace

SignInCompletion::Result SignInCompletion::complete(Completion completion, const QJsonObject& reply,
                                                    const TypedCredentials& typed, const QString& typedMobile,
                                                    const accounts::pages::ProfileCompletionArgs& profile)
{
    if (reply.value(QLatin1String("success")) != QJsonValue(true)) {
        Messages::postFromReply(reply, QStringLiteral("message"));
        return Result::Refused;
    }
    const Row& row = rowOf(completion);
    if (row.has(UserRecord)) {
        QString why;
        const std::optional<UserValues> values = readUserValues(reply, row.has(Mobile), why);
        if (!values) {
            AccountRequest::showUnreadable(why);
            return Result::Malformed;
        }
        log(QStringLiteral("userDataString:  ") + redactedJson(values->record));
        writeUserValues(row, *values, typed);
    } else {
        writeProfileValues(typedMobile);
    }
    session().examCategoryId = 1;
    runLastSteps(row, reply, profile);
    // The profile completion stores the registration's token again: only a stored token makes the
    // session restorable.
    std::optional<QString> password;
    if (row.has(Typed))
        password = typed.password;
    keepSignedIn(row.has(LoginUser), session().apiToken, std::move(password));
    return Result::Completed;
}

void SignInCompletion::settle(const WebOutcome& outcome, Completion completion, const TypedCredentials& typed,
                              const QString& typedMobile)
{
    AccountRequest::settle(
        outcome, [&](const QJsonObject& reply) { complete(completion, reply, typed, typedMobile); });
}
