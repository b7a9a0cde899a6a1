/*
 * Calls SignInCompletion::complete directly with built JSON replies for each Completion kind and
 * checks what it writes to the preferences, the credentials and the session, what it starts and in
 * which order, and that no secret reaches the preferences file or the log. Each Run builds a fresh
 * PageTestApp with both reload holders and recognisable old session values. It records events
 * synchronously from holder changes, messages and page openings, and records separately which
 * requests reach the fake service. Rows cover accepted completions, refusals, malformed replies, a
 * failing or slow credential store, and a logout racing a slow store write. session() outlives
 * each Run, so each test sets the device type it depends on.
 */
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "accounts/account_request.h"
#include "accounts/sign_in_completion.h"
#include "core/session_store.h"
#include "platform/keychain_credential_store.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QtTest>

// Lets Completion and Result values be used in data columns and in QCOMPARE.
Q_DECLARE_METATYPE(Completion)
Q_DECLARE_METATYPE(SignInCompletion::Result)

namespace {

// Every secret contains SECRET, and the final scans search the preferences file and the log for
// each of these exact values.
const QString token = QStringLiteral("tok-SECRET-4711");
const QString typedPassword = QStringLiteral("typed-SECRET-pw");
// The record's own api_token, distinct from the top-level token: the session must take the
// top-level one, and the saved record must hold this key blanked.
const QString recordSecret = QStringLiteral("record-SECRET-tok");
const QString typedEmail = QStringLiteral("typed@example.com");
const QString typedMobile = QStringLiteral("9000011111");

// city is an extra key that shows the whole record is saved, not just the fields the session
// reads.
QJsonObject userRecord()
{
    return QJsonObject{{QStringLiteral("id"), 77},
                       {QStringLiteral("email"), QStringLiteral("asha@example.com")},
                       {QStringLiteral("first_name"), QStringLiteral("Asha")},
                       {QStringLiteral("mobile"), QStringLiteral("9123456789")},
                       {QStringLiteral("city"), QStringLiteral("Pune")},
                       {QStringLiteral("api_token"), recordSecret}};
}

// user_data holds the record first and a second object with id 5; only the first is read, so
// customersId must be 77 and never 5.
QJsonObject acceptedReply(const QJsonObject& record = userRecord())
{
    return QJsonObject{
        {QStringLiteral("success"), true},
        {QStringLiteral("message"), QStringLiteral("Welcome back")},
        {QStringLiteral("api_token"), token},
        {QStringLiteral("user_data"), QJsonArray{record, QJsonObject{{QStringLiteral("id"), 5}}}}};
}

// An undefined value removes the key, so one helper builds both missing-key and wrong-type rows.
QJsonObject withRecordValue(const QString& key, const QJsonValue& value)
{
    QJsonObject record = userRecord();
    if (value.isUndefined())
        record.remove(key);
    else
        record.insert(key, value);
    return acceptedReply(record);
}

// A client with both reload holders, a session that a completion has visibly not written yet, and one
// event list of what a completion starts, in the order it starts it.
//
// The order is pinned synchronously: each holder notifies as it sets its loading flag, in the same call
// that sends its request, so the holder's first "loading" notification marks the moment its reload was
// started. The message and the page are recorded from Messenger::shown and Navigator::pageOpened. The
// requests reach the FakeService later over two connections whose arrival order the network layer does
// not promise, so the service is only asked which reloads arrived and with which session values.
struct Run {
    Run()
    {
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
        app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(R"({"access": 0})"));
        app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
        Session& s = session();
        // Old values a completion visibly replaces; for example examCategoryId goes from 0 to 1 on
        // every completed row.
        s.examCategoryId = 0;
        s.userMobile = QStringLiteral("old-mobile");
        s.userEmail = QStringLiteral("old@example.com");

        HomeScreenProvider& home = app.registry.get<HomeScreenProvider>();
        NotificationsListProvider& list = app.registry.get<NotificationsListProvider>();
        // The contains check keeps one entry per holder, for its first loading notification only;
        // the holder is the context object, so the connection ends with it.
        QObject::connect(&home, &Holder::changed, &home, [this, &home] {
            if (home.isLoading() && !events.contains(QStringLiteral("dashboard")))
                events << QStringLiteral("dashboard");
        });
        QObject::connect(&list, &Holder::changed, &list, [this, &list] {
            if (list.isLoading() && !events.contains(QStringLiteral("notifications")))
                events << QStringLiteral("notifications");
        });
        QObject::connect(&app.messenger, &Messenger::shown, &app.messenger,
                         [this](const QString& text) { events << QStringLiteral("message:") + text; });
        QObject::connect(&app.navigator, &Navigator::pageOpened, &app.navigator,
                         [this](const QString& name) { events << QStringLiteral("page:") + name; });
        // Only paths are recorded, in arrival order, which the tests sort away before comparing.
        QObject::connect(&app.service, &FakeService::requestReceived, &app.service,
                         [this](const FakeService::Request& request) { arrived << request.path; });
    }

    // Every completion gets the same typed email, password and mobile; only the profile completion
    // takes its mobile from the typed one.
    SignInCompletion::Result complete(Completion completion, const QJsonObject& reply)
    {
        return SignInCompletion::complete(completion, reply, {typedEmail, typedPassword}, typedMobile);
    }

    // Keys are read back through a separate QSettings on the synced file, so only keys actually on
    // disk count; sorting makes the comparison independent of write order.
    QStringList preferenceKeys()
    {
        app.preferences.sync();
        QStringList keys = QSettings(app.preferences.fileName(), QSettings::IniFormat).allKeys();
        keys.sort();
        return keys;
    }

    QString preferencesFileText()
    {
        app.preferences.sync();
        QFile file(app.preferences.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    QString text(const char* key)
    {
        return app.preferences.textValue(QString::fromLatin1(key)).value_or(QStringLiteral("<none>"));
    }

    LogCapture log;
    PageTestApp app;
    QStringList events;
    QStringList arrived;
};

// Takes the list by value, so the caller's copy keeps its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestSignInCompletion : public QObject {
    Q_OBJECT
private slots:
    void completions_data();
    void completions();
    void refusals_data();
    void refusals();
    void malformed_data();
    void malformed();
    void laterCompletionKeepsMobile();
    void tokenNotStoredLeavesNoRestorableSession_data();
    void tokenNotStoredLeavesNoRestorableSession();
    void sessionEndedBeforeTheTokenIsStored();
    void keyringWithoutSecretService();
};

// Each row names the preference keys written, the credential entries written and the events in
// start order. For example, a phone e-mail login writes the record keys plus LoginUser and email,
// stores token and password, and starts dashboard, notifications, the welcome message and the Home
// page. The desktop e-mail login shows no message and starts the dashboard after its page.
void TestSignInCompletion::completions_data()
{
    QTest::addColumn<Completion>("completion");
    QTest::addColumn<QStringList>("keys");        // every preference key written, nothing else
    QTest::addColumn<QStringList>("credentials"); // the credential entries written
    QTest::addColumn<QStringList>("events");

    const QStringList record{QStringLiteral("customers_id"), QStringLiteral("user_data"),
                             QStringLiteral("user_email"), QStringLiteral("user_name")};
    // Logins add LoginUser and the typed email to the keys the record produces.
    const QStringList login = record + QStringList{QStringLiteral("LoginUser"), QStringLiteral("email")};
    const QStringList both{QLatin1String(SessionStore::tokenEntry),
                           QLatin1String(SessionStore::passwordEntry)};
    const QStringList tokenOnly{QLatin1String(SessionStore::tokenEntry)};
    const QStringList phoneSignIn{QStringLiteral("dashboard"), QStringLiteral("notifications"),
                                  QStringLiteral("message:Welcome back"), QStringLiteral("page:Home")};

    QTest::newRow("phone e-mail login") << Completion::PhoneEmailLogin << login << both << phoneSignIn;
    QTest::newRow("desktop e-mail login")
        << Completion::DesktopEmailLogin << login + QStringList{QStringLiteral("mobile")} << both
        << QStringList{QStringLiteral("notifications"), QStringLiteral("page:LayoutScreen"),
                       QStringLiteral("dashboard")};
    QTest::newRow("phone google sign-in")
        << Completion::PhoneGoogleSignIn << login + QStringList{QStringLiteral("mobile")} << both
        << phoneSignIn;
    QTest::newRow("desktop google sign-in")
        << Completion::DesktopGoogleSignIn << login + QStringList{QStringLiteral("mobile")} << both
        << QStringList{QStringLiteral("dashboard"), QStringLiteral("notifications"),
                       QStringLiteral("message:Welcome back"), QStringLiteral("page:LayoutScreen")};
    // Registrations store only the token, not the typed password.
    QTest::newRow("phone registration")
        << Completion::PhoneRegistration << record + QStringList{QStringLiteral("LoginUser")} << tokenOnly
        << QStringList{QStringLiteral("dashboard"), QStringLiteral("notifications"),
                       QStringLiteral("page:Home")};
    QTest::newRow("desktop registration")
        << Completion::DesktopRegistration << record + QStringList{QStringLiteral("LoginUser")} << tokenOnly
        << QStringList{QStringLiteral("notifications"), QStringLiteral("page:LayoutScreen"),
                       QStringLiteral("dashboard")};
    // Google registrations write the record but no LoginUser and start no reload; they only open
    // the follow-up sign-up page.
    QTest::newRow("phone google registration") << Completion::PhoneGoogleRegistration << record << tokenOnly
                                               << QStringList{QStringLiteral("page:GooglRegisterScreen")};
    QTest::newRow("desktop google registration")
        << Completion::DesktopGoogleRegistration << record << tokenOnly
        << QStringList{QStringLiteral("page:NewGoogleSignUpScreen")};
    // The profile completion stores the registration's token again before it marks the session.
    QTest::newRow("phone profile completion")
        << Completion::PhoneProfileCompletion
        << QStringList{QStringLiteral("LoginUser"), QStringLiteral("mobile")} << tokenOnly
        << QStringList{QStringLiteral("dashboard"), QStringLiteral("notifications"),
                       QStringLiteral("page:Home")};
    QTest::newRow("desktop profile completion")
        << Completion::DesktopProfileCompletion
        << QStringList{QStringLiteral("LoginUser"), QStringLiteral("mobile")} << tokenOnly
        << QStringList{QStringLiteral("dashboard"), QStringLiteral("notifications"),
                       QStringLiteral("page:LayoutScreen")};
}

void TestSignInCompletion::completions()
{
    QFETCH(Completion, completion);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, credentials);
    QFETCH(QStringList, events);

    Run run;
    // A desktop completion runs on the desktop screen set, a phone one on the phone set.
    session().deviceType = QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("desktop"))
                               ? QStringLiteral("Windows")
                               : QStringLiteral("Android");
    const bool profile = completion == Completion::PhoneProfileCompletion ||
                         completion == Completion::DesktopProfileCompletion;
    // A profile reply carries neither user_data nor a token; the token must already be in the
    // session.
    const QJsonObject reply = profile ? QJsonObject{{QStringLiteral("success"), true},
                                                    {QStringLiteral("message"), QStringLiteral("Updated")}}
                                      : acceptedReply();
    // The profile completion follows a Google registration, which set the session's token.
    if (profile)
        session().apiToken = token;
    QCOMPARE(run.complete(completion, reply), SignInCompletion::Result::Completed);

    // What the completion started, in its order, before anything came back.
    QCOMPARE(run.events, events);
    QCOMPARE(run.preferenceKeys(), sorted(keys));
    QCOMPARE(sorted(run.app.credentials.entries.keys()), sorted(credentials));
    QCOMPARE(session().examCategoryId, 1);

    // Derived from the row's keys: the mobile is stored only where "mobile" is listed and the
    // record is read only where "user_data" is listed.
    const bool storesMobile = keys.contains(QLatin1String("mobile"));
    const bool readsRecord = keys.contains(QLatin1String("user_data"));
    // A profile completion stores the typed mobile; other completions store the record's.
    const QString mobile = profile ? typedMobile : QStringLiteral("9123456789");
    QCOMPARE(session().userMobile, storesMobile ? mobile : QStringLiteral("old-mobile"));
    if (storesMobile)
        QCOMPARE(run.text("mobile"), mobile);
    if (keys.contains(QLatin1String("LoginUser")))
        QCOMPARE(run.app.preferences.boolValue(QStringLiteral("LoginUser")), std::optional<bool>(true));
    if (keys.contains(QLatin1String("email")))
        QCOMPARE(run.text("email"), typedEmail);
    if (credentials.contains(QLatin1String("pass")))
        QCOMPARE(run.app.credentials.entries.value(QStringLiteral("pass")), typedPassword);

    // The record's id 77 sets both customersId and studentId.
    if (readsRecord) {
        QCOMPARE(session().userEmail, QStringLiteral("asha@example.com"));
        QCOMPARE(session().userName, QStringLiteral("Asha"));
        QCOMPARE(session().apiToken, token);
        QCOMPARE(session().customersId, 77);
        QCOMPARE(session().studentId, 77);
        QCOMPARE(run.app.credentials.entries.value(QStringLiteral("api_token")), token);
        QCOMPARE(run.app.preferences.intValue(QStringLiteral("customers_id")), std::optional<int>(77));
        QCOMPARE(run.text("user_email"), QStringLiteral("asha@example.com"));
        QCOMPARE(run.text("user_name"), QStringLiteral("Asha"));
        // The whole record (further keys included) as compact JSON, with its secret blanked.
        const QJsonObject saved = QJsonDocument::fromJson(run.text("user_data").toUtf8()).object();
        QCOMPARE(saved.value(QStringLiteral("city")).toString(), QStringLiteral("Pune"));
        QCOMPARE(saved.value(QStringLiteral("api_token")).toString(), QString());
        // A stored value with no space means the record was written as compact JSON.
        QVERIFY(!run.text("user_data").contains(QLatin1Char(' ')));

        // The record is logged on one line together with its email, while the scan below keeps its
        // blanked secret out.
        const int line = run.log.indexOf(QStringLiteral("userDataString:  {"));
        QVERIFY2(line >= 0, qPrintable(run.log.joined()));
        QVERIFY(run.log.lines().at(line).contains(QLatin1String("asha@example.com")));
    } else {
        QCOMPARE(session().userEmail, QStringLiteral("old@example.com"));
        QCOMPARE(session().apiToken, token);
        QCOMPARE(run.app.credentials.entries.value(QStringLiteral("api_token")), token);
        QCOMPARE(session().customersId, 0);
        QVERIFY(!run.log.contains(QStringLiteral("userDataString")));
    }

    // The reloads reach the service with the session just written.
    const bool reloads = events.contains(QLatin1String("dashboard"));
    if (reloads) {
        QTRY_COMPARE(sorted(run.arrived),
                     QStringList({QStringLiteral("/api/index"), QStringLiteral("/api/notifications")}));
        const FakeService::Request index = run.app.service.requestsTo(QStringLiteral("/api/index")).first();
        QCOMPARE(index.field(QStringLiteral("exam_category_id")), QStringLiteral("1"));
        // student_id is 0 on profile rows because no record was read.
        QCOMPARE(index.field(QStringLiteral("student_id")),
                 readsRecord ? QStringLiteral("77") : QStringLiteral("0"));
        QCOMPARE(index.field(QStringLiteral("api_token")), token);
        // Both holders must leave loading once their replies come back.
        QTRY_VERIFY(!run.app.registry.get<HomeScreenProvider>().isLoading());
        QTRY_VERIFY(!run.app.registry.get<NotificationsListProvider>().isLoading());
    } else {
        QVERIFY(run.app.service.requests().isEmpty());
    }

    // No secret in the preferences file or the log, whatever the completion.
    const QString file = run.preferencesFileText();
    const QString log = run.log.joined();
    for (const QString& secret : {token, typedPassword, recordSecret}) {
        QVERIFY2(!file.contains(secret), qPrintable(secret));
        QVERIFY2(!log.contains(secret), qPrintable(secret));
    }
}

// Any success other than the JSON true is a refusal, including the text "true", the number 1,
// false and a missing key. The message is shown as given, or as "null" when it is missing.
void TestSignInCompletion::refusals_data()
{
    QTest::addColumn<Completion>("completion");
    QTest::addColumn<QJsonValue>("success");
    QTest::addColumn<QJsonValue>("message");
    QTest::addColumn<QString>("shown");

    const QJsonValue missing(QJsonValue::Undefined);
    QTest::newRow("text true") << Completion::DesktopEmailLogin << QJsonValue(QStringLiteral("true"))
                               << QJsonValue(QStringLiteral("Try again")) << "Try again";
    QTest::newRow("number 1") << Completion::PhoneEmailLogin << QJsonValue(1)
                              << QJsonValue(QStringLiteral("Try again")) << "Try again";
    QTest::newRow("false") << Completion::DesktopRegistration << QJsonValue(false)
                           << QJsonValue(QStringLiteral("Email already taken")) << "Email already taken";
    QTest::newRow("missing") << Completion::PhoneGoogleSignIn << missing << QJsonValue(QStringLiteral("No"))
                             << "No";
    QTest::newRow("false without message")
        << Completion::DesktopGoogleRegistration << QJsonValue(false) << missing << "null";
    QTest::newRow("profile, false") << Completion::DesktopProfileCompletion << QJsonValue(false)
                                    << QJsonValue(QStringLiteral("Not updated")) << "Not updated";
}

void TestSignInCompletion::refusals()
{
    QFETCH(Completion, completion);
    QFETCH(QJsonValue, success);
    QFETCH(QJsonValue, message);
    QFETCH(QString, shown);

    Run run;
    // Starts from an accepted reply and changes only success and message, so those two alone
    // decide the outcome.
    QJsonObject reply = acceptedReply();
    reply.remove(QStringLiteral("success"));
    reply.remove(QStringLiteral("message"));
    if (!success.isUndefined())
        reply.insert(QStringLiteral("success"), success);
    if (!message.isUndefined())
        reply.insert(QStringLiteral("message"), message);

    // A refusal writes nothing: one message event, no keys or credentials, and token, mobile and
    // category as before.
    QCOMPARE(run.complete(completion, reply), SignInCompletion::Result::Refused);
    QCOMPARE(run.events, QStringList{QStringLiteral("message:") + shown});
    QCOMPARE(run.preferenceKeys(), QStringList());
    QVERIFY(run.app.credentials.entries.isEmpty());
    QCOMPARE(session().apiToken, QString());
    QCOMPARE(session().userMobile, QStringLiteral("old-mobile"));
    QCOMPARE(session().examCategoryId, 0);
}

// Each row keeps success true and breaks one thing in user_data or the token; for example an id of
// 77.5 is not an integer.
void TestSignInCompletion::malformed_data()
{
    QTest::addColumn<Completion>("completion");
    QTest::addColumn<QJsonObject>("reply");

    QJsonObject noList = acceptedReply();
    noList.remove(QStringLiteral("user_data"));
    QJsonObject emptyList = acceptedReply();
    emptyList.insert(QStringLiteral("user_data"), QJsonArray());
    QJsonObject listOfText = acceptedReply();
    listOfText.insert(QStringLiteral("user_data"), QJsonArray{QStringLiteral("Asha")});
    QJsonObject recordNotInList = acceptedReply();
    recordNotInList.insert(QStringLiteral("user_data"), userRecord());
    QJsonObject noToken = acceptedReply();
    noToken.remove(QStringLiteral("api_token"));
    QJsonObject numericToken = acceptedReply();
    numericToken.insert(QStringLiteral("api_token"), 4711);

    QTest::newRow("missing user_data") << Completion::DesktopEmailLogin << noList;
    QTest::newRow("empty user_data") << Completion::PhoneRegistration << emptyList;
    QTest::newRow("element 0 not an object") << Completion::PhoneEmailLogin << listOfText;
    QTest::newRow("user_data an object") << Completion::DesktopRegistration << recordNotInList;
    QTest::newRow("id as text") << Completion::DesktopEmailLogin
                                << withRecordValue(QStringLiteral("id"), QStringLiteral("77"));
    QTest::newRow("id a fraction") << Completion::PhoneGoogleSignIn
                                   << withRecordValue(QStringLiteral("id"), 77.5);
    QTest::newRow("id missing") << Completion::DesktopGoogleRegistration
                                << withRecordValue(QStringLiteral("id"), QJsonValue(QJsonValue::Undefined));
    QTest::newRow("email null") << Completion::PhoneGoogleRegistration
                                << withRecordValue(QStringLiteral("email"), QJsonValue());
    QTest::newRow("first_name a number")
        << Completion::DesktopGoogleSignIn << withRecordValue(QStringLiteral("first_name"), 3);
    QTest::newRow("api_token missing") << Completion::PhoneEmailLogin << noToken;
    QTest::newRow("api_token a number") << Completion::DesktopRegistration << numericToken;
    // A null mobile fails only for completions that store the mobile; these two store it in
    // completions_data.
    QTest::newRow("null mobile, desktop login")
        << Completion::DesktopEmailLogin << withRecordValue(QStringLiteral("mobile"), QJsonValue());
    QTest::newRow("null mobile, phone google")
        << Completion::PhoneGoogleSignIn << withRecordValue(QStringLiteral("mobile"), QJsonValue());
}

void TestSignInCompletion::malformed()
{
    QFETCH(Completion, completion);
    QFETCH(QJsonObject, reply);

    Run run;
    // A malformed reply writes nothing and opens no page; it shows the unreadable text and logs a
    // line naming the value at fault.
    QCOMPARE(run.complete(completion, reply), SignInCompletion::Result::Malformed);
    // The answer arrived but cannot be used: said so, and logged with the value at fault.
    QCOMPARE(run.events,
             QStringList{QStringLiteral("message:") + QLatin1String(AccountRequest::unreadableText)});
    QVERIFY2(run.log.indexOf(QStringLiteral("API Error: the ")) >= 0, qPrintable(run.log.joined()));
    QCOMPARE(run.preferenceKeys(), QStringList());
    QVERIFY(run.app.credentials.entries.isEmpty());
    QCOMPARE(session().apiToken, QString());
    QCOMPARE(session().userEmail, QStringLiteral("old@example.com"));
    QCOMPARE(session().customersId, 0);
    QCOMPARE(session().examCategoryId, 0);
    QVERIFY(run.app.openedPages.isEmpty());
}

// A completion that does not store the number leaves the one saved by an earlier completion, and a
// null "mobile" does not stop it, since it never reads that key.
void TestSignInCompletion::laterCompletionKeepsMobile()
{
    // The desktop login stores the record's mobile; the phone login that follows does not read it,
    // so its null mobile is accepted, the stored number stays and id 78 replaces 77.
    Run run;
    QCOMPARE(run.complete(Completion::DesktopEmailLogin, acceptedReply()),
             SignInCompletion::Result::Completed);
    QCOMPARE(run.text("mobile"), QStringLiteral("9123456789"));

    QJsonObject second = userRecord();
    second.insert(QStringLiteral("id"), 78);
    second.insert(QStringLiteral("mobile"), QJsonValue());
    QCOMPARE(run.complete(Completion::PhoneEmailLogin, acceptedReply(second)),
             SignInCompletion::Result::Completed);
    QCOMPARE(run.text("mobile"), QStringLiteral("9123456789"));
    QCOMPARE(session().userMobile, QStringLiteral("9123456789"));
    QCOMPARE(session().customersId, 78);
    QCOMPARE(run.app.preferences.intValue(QStringLiteral("customers_id")), std::optional<int>(78));
}

// A credential store that refuses the token (no Secret Service, a locked keyring): the sign-in goes on,
// the student is told, and nothing saved claims a restorable session, not even an earlier one.
void TestSignInCompletion::tokenNotStoredLeavesNoRestorableSession_data()
{
    QTest::addColumn<Completion>("completion");
    QTest::addColumn<QString>("page");
    // slowStore adds a 50 ms write delay, so the store's failure arrives after complete has
    // returned.
    QTest::addColumn<bool>("slowStore");
    QTest::newRow("desktop e-mail login") << Completion::DesktopEmailLogin << "page:LayoutScreen" << false;
    QTest::newRow("phone e-mail login, slow store") << Completion::PhoneEmailLogin << "page:Home" << true;
    QTest::newRow("phone google sign-in") << Completion::PhoneGoogleSignIn << "page:Home" << false;
    QTest::newRow("desktop registration, slow store")
        << Completion::DesktopRegistration << "page:LayoutScreen" << true;
    QTest::newRow("desktop profile completion")
        << Completion::DesktopProfileCompletion << "page:LayoutScreen" << false;
}

void TestSignInCompletion::tokenNotStoredLeavesNoRestorableSession()
{
    QFETCH(Completion, completion);
    QFETCH(QString, page);
    QFETCH(bool, slowStore);
    Run run;
    session().deviceType =
        page == QLatin1String("page:Home") ? QStringLiteral("Android") : QStringLiteral("Windows");
    // An earlier session was saved as restorable.
    run.app.preferences.setValue(QStringLiteral("LoginUser"), true);
    // Every credential write is made to fail.
    run.app.credentials.failing = true;
    if (slowStore)
        run.app.credentials.writeDelay = std::chrono::milliseconds(50);
    const bool profile = completion == Completion::DesktopProfileCompletion;
    if (profile)
        session().apiToken = token;
    const QJsonObject reply = profile ? QJsonObject{{QStringLiteral("success"), true}} : acceptedReply();

    QCOMPARE(run.complete(completion, reply), SignInCompletion::Result::Completed);
    // Not restorable from the moment the completion writes, whatever the store answers later.
    QVERIFY(!run.preferenceKeys().contains(QStringLiteral("LoginUser")));
    const QString notKept = QStringLiteral("message:") + QLatin1String(SignInCompletion::notKeptText);
    // The warning comes after the store answers, so it is waited for.
    QTRY_VERIFY(run.events.contains(notKept));
    // The sign-in went on: its page opened first, the warning came last.
    QVERIFY(run.events.contains(page));
    QCOMPARE(run.events.last(), notKept);
    // The running sign-in keeps its token in memory even though the store refused it.
    QCOMPARE(session().apiToken, token);
    QVERIFY(!run.preferenceKeys().contains(QStringLiteral("LoginUser")));
    QVERIFY(run.app.credentials.entries.isEmpty());
    QVERIFY(!run.log.joined().contains(token));
}

// The student logs out while the keyring still works on the token: the late answer marks nothing.
void TestSignInCompletion::sessionEndedBeforeTheTokenIsStored()
{
    // Here the logout happens before the delayed write lands; the write then succeeds (pass
    // appears), yet LoginUser stays unset and no warning is shown.
    Run run;
    session().deviceType = QStringLiteral("Windows");
    run.app.credentials.writeDelay = std::chrono::milliseconds(50);
    QCOMPARE(run.complete(Completion::DesktopEmailLogin, acceptedReply()),
             SignInCompletion::Result::Completed);
    QVERIFY(!run.preferenceKeys().contains(QStringLiteral("LoginUser")));
    session().forgetStudent();
    run.app.preferences.clear();
    QTRY_VERIFY(run.app.credentials.entries.contains(QStringLiteral("pass")));
    // One more event pass, so any handler queued behind the store's answer has run before the
    // checks.
    QCoreApplication::processEvents();
    QVERIFY(!run.app.preferences.contains(QStringLiteral("LoginUser")));
    QVERIFY(!run.events.contains(QStringLiteral("message:") + QLatin1String(SignInCompletion::notKeptText)));

    // Without the logout the same late answer marks the session restorable.
    Run second;
    session().deviceType = QStringLiteral("Windows");
    second.app.credentials.writeDelay = std::chrono::milliseconds(50);
    QCOMPARE(second.complete(Completion::DesktopEmailLogin, acceptedReply()),
             SignInCompletion::Result::Completed);
    QTRY_COMPARE(second.app.preferences.boolValue(QStringLiteral("LoginUser")), std::optional<bool>(true));
}

// The application's own credential store on a machine whose session bus is gone: every keyring job
// fails, and the sign-in says so instead of saving a session that would come back without its token.
void TestSignInCompletion::keyringWithoutSecretService()
{
    // Set before the keychain store is built, so its jobs have no session bus to reach.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvia-test-bus");
    Run run;
    KeychainCredentialStore keychain(QStringLiteral("Quorvia Student Tests"));
    // Replaces the fake credential store with the application's keychain store for this run only.
    run.app.registry.provide<CredentialStore>(&keychain);
    session().deviceType = QStringLiteral("Windows");
    QCOMPARE(run.complete(Completion::DesktopEmailLogin, acceptedReply()),
             SignInCompletion::Result::Completed);
    // A desktop e-mail login starts notifications and then its page, so the page is the second
    // event.
    QCOMPARE(run.events.at(1), QStringLiteral("page:LayoutScreen"));
    // A long wait leaves room for the keyring jobs to fail on their own.
    QTRY_VERIFY_WITH_TIMEOUT(
        run.events.contains(QStringLiteral("message:") + QLatin1String(SignInCompletion::notKeptText)),
        30000);
    QVERIFY(!run.preferenceKeys().contains(QStringLiteral("LoginUser")));
    const QString log = run.log.joined();
    QVERIFY(!log.contains(token));
    QVERIFY(!log.contains(typedPassword));
    QVERIFY(!run.preferencesFileText().contains(token));
}

// Builds the application object and runs each private slot; the moc include is needed because this
// file defines a Q_OBJECT class.
QTEST_MAIN(TestSignInCompletion)
#include "tst_sign_in_completion.moc"
