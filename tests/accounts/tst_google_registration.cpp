/*
 * Tests Google registration on phones and desktops: how a display name is split, the registration
 * request built either from a picked account (phone) or from a consent flow (desktop), how
 * failures are reported, and the profile pages that finish the sign-up with a second request. Each
 * test builds a Fixture, which sets the session's device type, registers the scripted Google
 * client and the fake browser's link opener, and scripts replies on the test service. The test
 * then either runs signUp or builds a profile page itself. It checks the requests the service
 * recorded, the pages the navigator was asked to open, the messages shown, the session, the
 * preferences and the captured log. Replies must be set before signUp, because signUp returns only
 * when the registration task has finished.
 */
#include "accounts/account_request.h"
#include "accounts/desktop/new_google_sign_up_screen.h"
#include "accounts/google_registration.h"
#include "accounts/mobile/googl_register_screen.h"
#include "accounts/mobile/register_screen.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/registration/accounts_pages.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"
#include "support/scripted_google_sign_in_client.h"
#include "widgets/busy_button.h"

#include <QCoroTask>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

const QString registrationPath = QStringLiteral("/api/google-registration");
const QString updatePath = QStringLiteral("/api/update-registration");
// Equals the api_token in acceptedRegistration. Tests expect it in the session and in the page
// arguments, and never in the log.
const QString registrationToken = QStringLiteral("reg-token-5b1f");
// Equals the access_token in the fixture's /oauth/token reply. The desktop test expects it both as
// the posted access_token field and in the Bearer header of the userinfo request.
const QString oauthToken = QStringLiteral("ya29.registration-access-token");

QByteArray acceptedRegistration()
{
    return R"({"success":true,"message":"Registered","api_token":"reg-token-5b1f",)"
           R"("user_data":[{"id":77,"email":"svc@example.com","first_name":"Ada","mobile":null}]})";
}

// Fixed id and address with a chosen display name. The phone flow posts this id as the
// access_token field.
GoogleSignInAccount account(const QString& displayName)
{
    return {QStringLiteral("110248495921238986420"), QStringLiteral("ada.l@gmail.com"), displayName};
}

// Plays the browser of the desktop flow: takes the consent URL from the link opener and sends the
// redirect with a code and the flow's state to the flow's listener.
class FakeBrowser : public QObject {
public:
    // The callback records the URL and queues grant instead of calling it. The opener therefore
    // returns true to its caller before the redirect request starts.
    FakeBrowser()
        : opener(nullptr, [this](const QUrl& url) {
            consentUrls << url;
            QMetaObject::invokeMethod(
                this, [this, url] { grant(url); }, Qt::QueuedConnection);
            return true;
        })
    {}

    // Builds the redirect from the consent URL's own redirect_uri and state. It adds a fixed code
    // and sends a GET with its own network manager. The reply is deleted when it finishes and its
    // content is never read.
    void grant(const QUrl& consent)
    {
        const QUrlQuery consentQuery(consent);
        // FullyDecoded because the redirect URI sits percent-encoded inside the consent URL's
        // query.
        QUrl target(consentQuery.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        // Whatever host redirect_uri names, the request goes to the loopback address.
        target.setHost(QStringLiteral("127.0.0.1"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("code"), QStringLiteral("auth-code-1"));
        // The state is echoed unchanged, so a flow that compares it with the one it sent finds a
        // match.
        query.addQueryItem(QStringLiteral("state"), consentQuery.queryItemValue(QStringLiteral("state")));
        target.setQuery(query);
        QNetworkReply* reply = network.get(QNetworkRequest(target));
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

    // Declared before network, but its callback only queues grant. Grant therefore uses network
    // only once the whole object exists.
    LinkOpener opener;
    QNetworkAccessManager network;
    // Every URL the opener was asked to open; the desktop test expects exactly one.
    QList<QUrl> consentUrls;
};

struct Fixture {
    // session() is shared state outside the fixture, and each Fixture overwrites its device type
    // and address. isDesktop in signUp decides from the device type: the tests use Windows for
    // desktop and Android or iOS for phone.
    explicit Fixture(const QString& deviceType)
    {
        session().deviceType = deviceType;
        session().deviceIp = QStringLiteral("203.0.113.9");
        // provide registers objects the fixture owns, so the Google client and opener live exactly
        // as long as the fixture.
        app.registry.provide<GoogleSignInClient>(&google);
        app.registry.provide<LinkOpener>(&browser.opener);
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
        // Gives the navigator a page before any test pushes or opens one.
        app.navigator.push(new Page);
        const QString base = app.service.baseUrl().toString();
        // Authorize, token and userinfo all point at the test service, so the whole consent flow
        // stays inside the test. The client secret's prefix is checked to be absent from the log.
        config = {base + QStringLiteral("/oauth/authorize"), base + QStringLiteral("/oauth/token"),
                  base + QStringLiteral("/oauth/userinfo"), QStringLiteral("registration-test.apps.example"),
                  QStringLiteral("GOCSPX-registration-test-0123456")};
        // Its access_token is oauthToken, which the desktop flow must then send as the Bearer
        // header and as the access_token field.
        app.service.setResponse(
            QStringLiteral("/oauth/token"),
            HttpResponse::json(R"({"access_token":"ya29.registration-access-token",)"
                               R"("token_type":"Bearer","expires_in":3600,"scope":"email profile"})"));
        // The name "Ada Lovelace" splits into Ada and Lovelace; one test replaces it with a single
        // word.
        app.service.setResponse(QStringLiteral("/oauth/userinfo"),
                                HttpResponse::json(R"({"email":"ada.l@gmail.com","name":"Ada Lovelace"})"));
        // Default accepted reply; failure tests replace it with setResponse before signUp.
        app.service.setResponse(registrationPath, HttpResponse::json(acceptedRegistration()));
        // The dashboard reloads after a sign-in must succeed, or their failure message races the checks.
        app.service.setResponse(QStringLiteral("/api/index"), HttpResponse::json(R"({"access": 0})"));
        app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json("[]"));
    }
    // The registration of the device type's screen set, as its registration page starts it.
    void signUp()
    {
        // QCoro::waitFor runs the event loop until the task ends. The fake browser's queued
        // redirect and every service request therefore happen inside this call.
        if (session().isDesktop()) {
            auto task = GoogleRegistration::signUpOnDesktop(config);
            QCoro::waitFor(task);
        } else {
            auto task = GoogleRegistration::signUpOnPhone();
            QCoro::waitFor(task);
        }
    }

    // Made before the pages, so it outlives them.
    ScriptedGoogleSignInClient google;
    // Declared after google, so it is destroyed first, together with the pages it holds.
    PageTestApp app;
    // Its opener is registered in app's registry; being declared later, it is destroyed before
    // app.
    FakeBrowser browser;
    // Filled in the constructor body, once the service's base URL is known.
    GoogleConsentConfig config;
    // Each emission of Messenger::shown is one message shown to the user; argument 0 is its text.
    QSignalSpy messages{&app.messenger, &Messenger::shown};
};

// What a profile page test needs of either page.
struct ProfilePage {
    // Pointers into a page that is not pushed. Whoever holds page owns it, and the field pointers
    // are valid only while it lives.
    Page* page;
    AccountFormField* firstName;
    AccountFormField* lastName;
    AccountFormField* email;
    AccountFormField* mobile;
    BusyButton* signUp;
};

// Both page kinds get the same address, first name and registration token; only the last name
// varies, for the validation rows. The phone page's mobile field is its phoneField.
ProfilePage makeProfilePage(bool desktop, const QString& lastName)
{
    if (desktop) {
        auto* page = new NewGoogleSignUpScreen(QStringLiteral("svc@example.com"), QStringLiteral("Ada"),
                                               lastName, registrationToken);
        return {page,
                page->firstNameField(),
                page->lastNameField(),
                page->emailField(),
                page->mobileField(),
                page->signUpButton()};
    }
    auto* page = new GooglRegisterScreen(QStringLiteral("svc@example.com"), QStringLiteral("Ada"), lastName,
                                         registrationToken);
    return {page,
            page->firstNameField(),
            page->lastNameField(),
            page->emailField(),
            page->phoneField(),
            page->signUpButton()};
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestGoogleRegistration : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the rule: the name is cut at each space with empty pieces kept, and the first
    // two pieces are used. "Ada Byron Lovelace" gives Ada and Byron, "Ada  Lovelace" gives Ada and
    // an empty piece, and " Ada" gives an empty first name. Fewer than two pieces, as with a tab,
    // one word or an empty name, gives no result.
    void nameSplit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("splits");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("two words") << "Ada Lovelace" << true << "Ada"
                                   << "Lovelace";
        QTest::newRow("three words drop the third") << "Ada Byron Lovelace" << true << "Ada"
                                                    << "Byron";
        QTest::newRow("two blanks give an empty last name") << "Ada  Lovelace" << true << "Ada"
                                                            << "";
        QTest::newRow("leading blank") << " Ada" << true << ""
                                       << "Ada";
        QTest::newRow("trailing blank") << "Ada " << true << "Ada"
                                        << "";
        QTest::newRow("one word") << "Ada" << false << ""
                                  << "";
        QTest::newRow("empty") << "" << false << ""
                               << "";
        QTest::newRow("tab is no blank") << "Ada\tLovelace" << false << ""
                                         << "";
    }
    void nameSplit()
    {
        QFETCH(QString, name);
        QFETCH(bool, splits);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const auto names = GoogleRegistration::splitName(name);
        QCOMPARE(names.has_value(), splits);
        // Names are compared only when a result exists.
        if (names) {
            QCOMPARE(names->firstName, first);
            QCOMPARE(names->lastName, last);
        }
    }

    void phoneRegistrationSendsTheAccountAndOpensTheProfilePage()
    {
        Fixture f(QStringLiteral("Android"));
        LogCapture log;
        // One queued account, so the scripted client answers the single sign-in with it.
        f.google.enqueue(account(QStringLiteral("Ada Byron Lovelace")));
        f.signUp();

        const auto requests = f.app.service.requestsTo(registrationPath);
        QCOMPARE(requests.size(), 1);
        const FakeService::Request& sent = requests.first();
        QVERIFY(sent.contentType.startsWith(QStringLiteral("application/x-www-form-urlencoded")));
        // QCOMPARE on a list of pairs also checks the field order. access_token carries the Google
        // account id, and last_name is Byron because the third word is dropped.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("access_token"), QStringLiteral("110248495921238986420")},
            {QStringLiteral("device_type"), QStringLiteral("Android")},
            {QStringLiteral("email"), QStringLiteral("ada.l@gmail.com")},
            {QStringLiteral("first_name"), QStringLiteral("Ada")},
            {QStringLiteral("last_name"), QStringLiteral("Byron")},
            {QStringLiteral("device_ip"), QStringLiteral("203.0.113.9")},
            {QStringLiteral("device_token"), session().fcmToken}};
        QCOMPARE(sent.fields, expected);

        // Exactly one page request. The phone page receives the Google account's address, not the
        // service record's.
        QCOMPARE(f.app.openedPages.size(), 1);
        const Navigator::Request opened = f.app.openedPages.first();
        QCOMPARE(opened.page, QStringLiteral("GooglRegisterScreen"));
        QCOMPARE(opened.args.value(QStringLiteral("email")).toString(), QStringLiteral("ada.l@gmail.com"));
        QCOMPARE(opened.args.value(QStringLiteral("firstName")).toString(), QStringLiteral("Ada"));
        QCOMPARE(opened.args.value(QStringLiteral("lastName")).toString(), QStringLiteral("Byron"));
        QCOMPARE(opened.args.value(QStringLiteral("apiToken")).toString(), registrationToken);

        // The session is filled, but it is not yet a sign-in.
        QCOMPARE(session().apiToken, registrationToken);
        // userName and customersId come from the first entry of user_data in the accepted reply.
        QCOMPARE(session().userName, QStringLiteral("Ada"));
        QCOMPARE(session().customersId, 77);
        // No preference written, no dashboard load and no /api/index request: these wait for the
        // profile page's completion.
        QVERIFY(!f.app.preferences.contains(QStringLiteral("LoginUser")));
        QVERIFY(!f.app.preferences.contains(QStringLiteral("mobile")));
        QVERIFY(!f.app.registry.get<HomeScreenProvider>().isLoading());
        QVERIFY(f.app.service.requestsTo(QStringLiteral("/api/index")).isEmpty());
        QVERIFY(f.messages.isEmpty());

        // The display name and the last name are logged, but neither the registration token nor
        // the account id.
        QVERIFY(log.contains(QStringLiteral("Check:")));
        QVERIFY(log.indexOf(QStringLiteral("displayName: Ada Byron Lovelace")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("last_name: Byron")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("API Response: ")) >= 0);
        QVERIFY(!log.contains(registrationToken));
        QVERIFY(!log.contains(QStringLiteral("110248495921238986420")));
    }

    void phoneRegistrationFailures_data()
    {
        // An empty shown means no message is expected; logged is a piece of text the log must
        // contain.
        QTest::addColumn<QString>("displayName"); // "-": the picker was cancelled
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("logged");
        const HttpResponse accepted = HttpResponse::json(acceptedRegistration());
        // Cancelling, an empty name and a single word all stop before any request, with no message
        // and only a log entry.
        QTest::newRow("cancelled") << "-" << accepted << false << ""
                                   << "Google Sign-In error: ";
        QTest::newRow("no display name") << "" << accepted << false << ""
                                         << "Google Sign-In error: ";
        QTest::newRow("one word") << "Ada" << accepted << false << ""
                                  << "Google Sign-In error: ";
        // A 500 status with an otherwise successful JSON body shows the reply's message text, and
        // no page opens.
        QTest::newRow("status 500") << "Ada Lovelace" << HttpResponse::json(acceptedRegistration(), 500)
                                    << true << "Registered"
                                    << "API Error: 500";
        // A non-JSON error body shows the unavailable text instead.
        QTest::newRow("status 502 with HTML")
            << "Ada Lovelace" << HttpResponse::text("<html>Bad Gateway</html>", 502) << true
            << QString::fromLatin1(AccountRequest::unavailableText) << "API Error: 502";
        QTest::newRow("refused") << "Ada Lovelace"
                                 << HttpResponse::json(R"({"success":false,"message":"Already registered"})")
                                 << true << "Already registered"
                                 << "API Response: ";
        QTest::newRow("refused without message")
            << "Ada Lovelace" << HttpResponse::json(R"({"success":false})") << true << "null"
            << "API Response: ";
        // A 200 reply that is not JSON shows the unreadable text.
        QTest::newRow("not JSON") << "Ada Lovelace" << HttpResponse::text("<html></html>") << true
                                  << QString::fromLatin1(AccountRequest::unreadableText)
                                  << "Google Sign-In error: ";
        // success true without api_token counts as unreadable, and the log names the missing
        // field.
        QTest::newRow("token missing")
            << "Ada Lovelace"
            << HttpResponse::json(
                   R"({"success":true,"user_data":[{"id":1,"email":"a@b.c","first_name":"A"}]})")
            << true << QString::fromLatin1(AccountRequest::unreadableText)
            << "API Error: the reply's \"api_token\" is not text";
    }
    void phoneRegistrationFailures()
    {
        QFETCH(QString, displayName);
        QFETCH(HttpResponse, reply);
        QFETCH(bool, sends);
        QFETCH(QString, shown);
        QFETCH(QString, logged);
        Fixture f(QStringLiteral("Android"));
        LogCapture log;
        f.app.service.setResponse(registrationPath, reply);
        // "-" becomes nullopt, as if the picker returned no account.
        if (displayName == QLatin1String("-"))
            f.google.enqueue(std::nullopt);
        else
            f.google.enqueue(account(displayName));
        f.signUp();

        // Every row makes exactly one sign-in attempt, whether or not a request follows.
        QCOMPARE(f.google.signIns(), 1);
        QCOMPARE(f.app.service.requestsTo(registrationPath).size(), sends ? 1 : 0);
        QCOMPARE(f.messages.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(f.messages.first().at(0).toString(), shown);
        QVERIFY(f.app.openedPages.isEmpty());
        // The session token stays empty on every failure path.
        QVERIFY(session().apiToken.isEmpty());
        // On failure, prints the whole log so the missing entry can be seen.
        QVERIFY2(log.indexOf(logged) >= 0, qPrintable(log.joined()));
    }

    void twoBlanksPostAnEmptyLastName()
    {
        // iOS takes the phone path as well.
        Fixture f(QStringLiteral("iOS"));
        f.google.enqueue(account(QStringLiteral("Ada  Lovelace")));
        f.signUp();
        const auto requests = f.app.service.requestsTo(registrationPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().field(QStringLiteral("last_name")), QString());
        // The empty field is still sent, at index 4, the same place as in the full list:
        // access_token, device_type, email, first_name, last_name.
        QCOMPARE(requests.first().fieldNames().indexOf(QStringLiteral("last_name")), 4);
        QCOMPARE(f.app.openedPages.first().args.value(QStringLiteral("lastName")).toString(), QString());
    }

    void desktopRegistrationUsesTheConsentFlow()
    {
        Fixture f(QStringLiteral("Windows"));
        LogCapture log;
        f.signUp();

        // The opener is used once, and the consent URL asks for exactly the scope "email profile".
        QCOMPARE(f.browser.consentUrls.size(), 1);
        QCOMPARE(QUrlQuery(f.browser.consentUrls.first())
                     .queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded),
                 QStringLiteral("email profile"));
        // The userinfo request carries the token from the token reply as a Bearer header.
        QCOMPARE(f.app.service.requestsTo(QStringLiteral("/oauth/userinfo"))
                     .first()
                     .headers.value("authorization"),
                 QByteArray("Bearer ") + oauthToken.toLatin1());
        const auto requests = f.app.service.requestsTo(registrationPath);
        QCOMPARE(requests.size(), 1);
        // Here access_token is the OAuth token, not an account id, and the names come from the
        // userinfo reply.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("access_token"), oauthToken},
            {QStringLiteral("device_type"), QStringLiteral("Windows")},
            {QStringLiteral("email"), QStringLiteral("ada.l@gmail.com")},
            {QStringLiteral("first_name"), QStringLiteral("Ada")},
            {QStringLiteral("last_name"), QStringLiteral("Lovelace")},
            {QStringLiteral("device_ip"), QStringLiteral("203.0.113.9")},
            {QStringLiteral("device_token"), session().fcmToken}};
        QCOMPARE(requests.first().fields, expected);

        const Navigator::Request opened = f.app.openedPages.first();
        QCOMPARE(opened.page, QStringLiteral("NewGoogleSignUpScreen"));
        // The desktop page shows the address of the service's user record.
        QCOMPARE(opened.args.value(QStringLiteral("email")).toString(), QStringLiteral("svc@example.com"));
        QCOMPARE(opened.args.value(QStringLiteral("apiToken")).toString(), registrationToken);
        QVERIFY(!f.app.preferences.contains(QStringLiteral("LoginUser")));
        // Neither token nor the client secret reaches the log.
        QVERIFY(!log.contains(oauthToken));
        QVERIFY(!log.contains(registrationToken));
        QVERIFY(!log.contains(QStringLiteral("GOCSPX-registration-test")));
    }

    void desktopNameWithoutBlankSendsNothing()
    {
        Fixture f(QStringLiteral("Windows"));
        f.app.service.setResponse(QStringLiteral("/oauth/userinfo"),
                                  HttpResponse::json(R"({"email":"ada.l@gmail.com","name":"Ada"})"));
        f.signUp();
        // Userinfo is still fetched once. Only the one-word name stops the flow, silently, before
        // any registration request.
        QCOMPARE(f.app.service.requestsTo(QStringLiteral("/oauth/userinfo")).size(), 1);
        QVERIFY(f.app.service.requestsTo(registrationPath).isEmpty());
        QVERIFY(f.app.openedPages.isEmpty());
        QVERIFY(f.messages.isEmpty());
    }

    void profilePageStartsWithThePassedValues_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("phone") << false;
        QTest::newRow("desktop") << true;
    }
    void profilePageStartsWithThePassedValues()
    {
        QFETCH(bool, desktop);
        // The fixture is needed only for the session's device type; signUp is not called.
        Fixture f(QString::fromLatin1(desktop ? "Windows" : "Android"));
        const ProfilePage p = makeProfilePage(desktop, QStringLiteral("Lovelace"));
        // The page is never pushed, so the unique_ptr deletes it at the end of the test.
        std::unique_ptr<Page> owner(p.page);
        QCOMPARE(p.firstName->text(), QStringLiteral("Ada"));
        QCOMPARE(p.lastName->text(), QStringLiteral("Lovelace"));
        QCOMPARE(p.email->text(), QStringLiteral("svc@example.com"));
        QVERIFY(p.email->edit()->isReadOnly());
        QVERIFY(p.mobile->text().isEmpty());
        p.mobile->edit()->setText(QStringLiteral("98765432101"));
        // Eleven typed digits: the desktop field keeps 10 and the phone field keeps all 11, so on
        // the phone the length is left to validation.
        QCOMPARE(p.mobile->text().size(), desktop ? 10 : 11);
    }

    void profileRules_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("mobile");
        // Expected field errors, then the message shown, then whether the update request goes out.
        QTest::addColumn<QString>("lastNameError");
        QTest::addColumn<QString>("mobileError");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("sends");
        const QString tenDigits = QStringLiteral("9876543210");
        const QString short10 = QStringLiteral("Please enter your 10 digit mobile number");
        QTest::newRow("phone ok") << false << "Lovelace" << tenDigits << ""
                                  << ""
                                  << "" << true;
        // On the phone, any ten characters pass, letters and punctuation included.
        QTest::newRow("phone ten of any kind") << false << "Lovelace"
                                               << "abcd efgh!"
                                               << ""
                                               << ""
                                               << "" << true;
        QTest::newRow("phone nine") << false << "Lovelace"
                                    << "987654321"
                                    << "" << short10 << "" << false;
        QTest::newRow("phone eleven") << false << "Lovelace"
                                      << "98765432101"
                                      << "" << short10 << "" << false;
        QTest::newRow("phone empty") << false << "Lovelace"
                                     << ""
                                     << ""
                                     << "Please enter Phone Number"
                                     << "" << false;
        // The phone page reports an empty last name as a message, not a field error. The desktop
        // row below shows it as a field error instead.
        QTest::newRow("phone empty last name") << false << "" << tenDigits << ""
                                               << ""
                                               << "Please enter your last name" << false;
        QTest::newRow("desktop ok") << true << "Lovelace" << tenDigits << ""
                                    << ""
                                    << "" << true;
        QTest::newRow("desktop nine") << true << "Lovelace"
                                      << "987654321"
                                      << "" << short10 << "" << false;
        // The two page kinds word the empty-number error differently.
        QTest::newRow("desktop empty") << true << "Lovelace"
                                       << ""
                                       << ""
                                       << "Please enter Number"
                                       << "" << false;
        QTest::newRow("desktop empty last name") << true << "" << tenDigits << "Please enter Last Name"
                                                 << ""
                                                 << "" << false;
    }
    void profileRules()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, lastName);
        QFETCH(QString, mobile);
        QFETCH(QString, lastNameError);
        QFETCH(QString, mobileError);
        QFETCH(QString, shown);
        QFETCH(bool, sends);
        Fixture f(QString::fromLatin1(desktop ? "Windows" : "Android"));
        LogCapture log;
        // A refused reply, so a request that does go out leads to no sign-in.
        f.app.service.setResponse(updatePath, HttpResponse::json(R"({"success":false,"message":"m"})"));
        const ProfilePage p = makeProfilePage(desktop, lastName);
        f.app.navigator.push(p.page);
        p.mobile->edit()->setText(mobile);
        // The click validates the fields before anything is sent.
        p.signUp->button()->click();
        QCOMPARE(p.lastName->error(), lastNameError);
        QCOMPARE(p.mobile->error(), mobileError);
        QCOMPARE(f.messages.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(f.messages.first().at(0).toString(), shown);
        // Only field errors decide which log marker appears. In "phone empty last name" there are
        // none, so "Validated" is logged, yet the message still stops the request.
        const bool formValid = lastNameError.isEmpty() && mobileError.isEmpty();
        QCOMPARE(log.contains(QStringLiteral("something went to be w")), !formValid);
        QCOMPARE(log.contains(QStringLiteral("Validated")), formValid);
        // QTRY because the request, when there is one, is sent after the click returns.
        QTRY_COMPARE(f.app.service.requestsTo(updatePath).size(), sends ? 1 : 0);
    }

    void profileCompletionSignsIn_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("home");
        QTest::newRow("phone") << false << "Home";
        QTest::newRow("desktop") << true << "LayoutScreen";
    }
    void profileCompletionSignsIn()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, home);
        Fixture f(QString::fromLatin1(desktop ? "Windows" : "Android"));
        LogCapture log;
        // The preset token differs from the page's token, so the request must take the page's
        // token, not the session's.
        session().userName = QStringLiteral("Ada");
        session().apiToken = QStringLiteral("some-other-token");
        f.app.service.setResponse(updatePath, HttpResponse::json(R"({"success":true,"message":"Welcome"})"));
        const ProfilePage p = makeProfilePage(desktop, QStringLiteral("Lovelace"));
        f.app.navigator.push(p.page);
        // The edited first name goes into the request, while the session's userName stays Ada.
        p.firstName->edit()->setText(QStringLiteral("Augusta"));
        p.mobile->edit()->setText(QStringLiteral("9876543210"));
        p.signUp->button()->click();
        // Busy right after the click, before the reply arrives.
        QVERIFY(p.signUp->isBusy());
        // Waits until the home page has been opened, which marks a finished completion.
        QTRY_COMPARE(f.app.openedPages.size(), 1);

        const auto requests = f.app.service.requestsTo(updatePath);
        QCOMPARE(requests.size(), 1);
        // Multipart this time, with the field order checked by the pair list.
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("email"), QStringLiteral("svc@example.com")},
            {QStringLiteral("first_name"), QStringLiteral("Augusta")},
            {QStringLiteral("last_name"), QStringLiteral("Lovelace")},
            {QStringLiteral("mobile"), QStringLiteral("9876543210")},
            {QStringLiteral("api_token"), registrationToken}};
        QCOMPARE(requests.first().fields, expected);
        QCOMPARE(f.app.openedPages.first().page, home);
        // The completion writes the sign-in flag and the number, and sets the session's mobile and
        // examCategoryId 1.
        QCOMPARE(f.app.preferences.boolValue(QStringLiteral("LoginUser")), std::optional<bool>(true));
        QCOMPARE(f.app.preferences.textValue(QStringLiteral("mobile")),
                 std::optional<QString>(QStringLiteral("9876543210")));
        QCOMPARE(session().userMobile, QStringLiteral("9876543210"));
        QCOMPARE(session().examCategoryId, 1);
        // The typed names go to the service only.
        QCOMPARE(session().userName, QStringLiteral("Ada"));
        // Both providers registered by the fixture have been created by the end of the sign-in.
        QVERIFY(f.app.registry.isCreated<HomeScreenProvider>());
        QVERIFY(f.app.registry.isCreated<NotificationsListProvider>());
        QVERIFY(f.messages.isEmpty());
        // Busy is cleared once the reply is handled.
        QVERIFY(!p.signUp->isBusy());
        QVERIFY(!log.contains(registrationToken));
    }

    void profileCompletionOutcomes_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<QString>("shown");
        // The same four replies are run for each page kind.
        for (const bool desktop : {false, true}) {
            const char* set = desktop ? "desktop" : "phone";
            QTest::addRow("%s refused", set)
                << desktop << HttpResponse::json(R"({"success":false,"message":"Number taken"})")
                << "Number taken";
            // A 403 shows the unavailable text even when its JSON body claims success.
            QTest::addRow("%s status 403 JSON", set)
                << desktop << HttpResponse::json(R"({"success":true})", 403)
                << QString::fromLatin1(AccountRequest::unavailableText);
            QTest::addRow("%s status 403 HTML", set) << desktop << HttpResponse::text("<html></html>", 403)
                                                     << QString::fromLatin1(AccountRequest::unavailableText);
            // A 200 reply that is not JSON shows the unreadable text.
            QTest::addRow("%s 200 not JSON", set) << desktop << HttpResponse::text("<html></html>")
                                                  << QString::fromLatin1(AccountRequest::unreadableText);
        }
    }
    void profileCompletionOutcomes()
    {
        QFETCH(bool, desktop);
        QFETCH(HttpResponse, reply);
        QFETCH(QString, shown);
        Fixture f(QString::fromLatin1(desktop ? "Windows" : "Android"));
        f.app.service.setResponse(updatePath, reply);
        const ProfilePage p = makeProfilePage(desktop, QStringLiteral("Lovelace"));
        f.app.navigator.push(p.page);
        p.mobile->edit()->setText(QStringLiteral("9876543210"));
        p.signUp->button()->click();
        // First waits for the request, then for busy to clear, which marks the reply as handled.
        QTRY_COMPARE(f.app.service.requestsTo(updatePath).size(), 1);
        QTRY_VERIFY(!p.signUp->isBusy());
        QCOMPARE(f.messages.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(f.messages.first().at(0).toString(), shown);
        QVERIFY(f.app.openedPages.isEmpty());
        QVERIFY(!f.app.preferences.contains(QStringLiteral("LoginUser")));
        // The typed number stays, so the user can send again without retyping.
        QCOMPARE(p.mobile->text(), QStringLiteral("9876543210"));
    }

    void loginLinksOpenTheLoginPage_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("login");
        QTest::newRow("phone") << false << "LoginScreen";
        QTest::newRow("desktop") << true << "NewLoginScreen";
    }
    void loginLinksOpenTheLoginPage()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, login);
        Fixture f(QString::fromLatin1(desktop ? "Windows" : "Android"));
        const ProfilePage p = makeProfilePage(desktop, QStringLiteral("Lovelace"));
        f.app.navigator.push(p.page);
        // The login link label has a different object name on each page kind.
        auto* line = p.page->findChild<QLabel*>(QString::fromLatin1(desktop ? "loginLine" : "signInLine"));
        QVERIFY(line);
        // The window is shown with a size so the mouse click reaches the label.
        f.app.navigator.resize(1000, 700);
        f.app.navigator.show();
        QTest::mouseClick(line, Qt::LeftButton);
        // The login page is the last page requested.
        QCOMPARE(f.app.openedPages.last().page, login);
    }

    // The phone profile page, reached from the registration page's Google button, looks like the page it
    // follows: the same background, the same margins and the same SIGN UP button.
    void phoneProfilePageLooksLikeTheRegistration_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("412 wide") << QSize(412, 860);
        QTest::newRow("360 wide") << QSize(360, 640);
    }
    void phoneProfilePageLooksLikeTheRegistration()
    {
        QFETCH(QSize, screen);
        Fixture f(QStringLiteral("Android"));
        // Registers the real page classes, so a page request can build the actual profile page.
        f.app.registerPages<AccountsPages>();
        // Queued before the click, so the Google button's sign-in gets this account.
        f.google.enqueue(account(QStringLiteral("Ada Lovelace")));
        auto* registration = new RegisterScreen;
        f.app.navigator.push(registration);
        f.app.navigator.resize(screen);
        f.app.navigator.show();
        // Waits for the window to be exposed, so the geometries compared below come from a real
        // layout.
        QVERIFY(QTest::qWaitForWindowExposed(&f.app.navigator));
        registration->findChild<QPushButton*>(QStringLiteral("googleButton"))->click();
        // QTRY because the registration runs after the click and opens the profile page later.
        QTRY_VERIFY(qobject_cast<GooglRegisterScreen*>(f.app.navigator.top()));
        auto* profile = qobject_cast<GooglRegisterScreen*>(f.app.navigator.top());
        QTRY_VERIFY(profile->isVisible());
        // The covered registration page is laid out at the same size for the comparison.
        registration->resize(profile->size());
        // Lets the resized registration page lay itself out before it is measured.
        QCoreApplication::processEvents();

        // The same column: the fields and the button keep the same margins in their form (which is
        // narrower where a scroll bar stands beside it).
        const auto margins = [](QWidget* page, const char* name) {
            auto* widget = page->findChild<QWidget*>(QLatin1String(name));
            const QRect r = widget->geometry();
            return QMargins(r.left(), r.top(), widget->parentWidget()->width() - 1 - r.right(), 0);
        };
        for (const char* name : {"firstName", "lastName", "email", "signUpButton"})
            QVERIFY2(margins(profile, name) == margins(registration, name), name);
        // The form's column is inset 24 pixels on each side.
        QCOMPARE(margins(profile, "firstName").left(), 24);
        QCOMPARE(margins(profile, "firstName").right(), 24);
        // The same button: colour, corners, label and its font; pixel for pixel where both are as wide.
        auto* profileButton = profile->findChild<QPushButton*>(QStringLiteral("signUpButton"));
        auto* registrationButton = registration->findChild<QPushButton*>(QStringLiteral("signUpButton"));
        QCOMPARE(profileButton->text(), registrationButton->text());
        QCOMPARE(profileButton->font(), registrationButton->font());
        QCOMPARE(profileButton->styleSheet(), registrationButton->styleSheet());
        QCOMPARE(profileButton->height(), registrationButton->height());
        // The images are compared only when both buttons are equally wide; otherwise only their
        // text, font, style sheet and height must match.
        if (profileButton->width() == registrationButton->width())
            QCOMPARE(profileButton->grab().toImage(), registrationButton->grab().toImage());
        // The same background, below the form.
        const QImage profileShot = profile->grab().toImage();
        const QImage registrationShot = registration->grab().toImage();
        // Two pixels in from the left and three up from the bottom, below the form, where both
        // pages must be white.
        const QPoint corner(2, profile->height() - 3);
        QCOMPARE(profileShot.pixelColor(corner), registrationShot.pixelColor(corner));
        QCOMPARE(profileShot.pixelColor(corner), QColor(Qt::white));
    }
};

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestGoogleRegistration)
#include "tst_google_registration.moc"
