/*
 * Runs the account flows against a demo service served over local HTTP on a free port, with no
 * reply set in advance. Browser acts as the user's browser: the link opener queues a visit, which
 * reads the consent page's redirect and follows it once, so the loopback listener gets its request
 * without a real browser. DemoClient bundles the test app, the service, the browser and OAuth
 * endpoints built from the service's own origin, and points the shared session at that service.
 * Each test builds its own service, and init resets the session first. Tests either call the
 * request and sign-in functions directly, blocking on their coroutines, or click through the real
 * pages and wait for the navigator to change.
 */
#include "demo_service.h"
#include "support/log_capture.h"
#include "support/pages/demo_pages_app.h"
#include "support/pages/page_driver.h"
#include "support/pages/page_test_app.h"

#include "accounts/account_request.h"
#include "accounts/google_registration.h"
#include "accounts/google_sign_in.h"
#include "accounts/loopback_google_sign_in_client.h"
#include "accounts/mobile/googl_register_screen.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/sign_in_completion.h"
#include "app/app_pages.h"
#include "app/holder_table.h"
#include "core/session.h"
#include "courses/desktop/popular_coures_screen.h"
#include "courses/mobile/order_list.h"
#include "courses/order_list_provider.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/home_screen_provider.h"
#include "shell/mobile/home.h"
#include "shell/mobile/main_drawer.h"
#include "shell/notifications_list_provider.h"
#include "shell/pages/menue_row.h"
#include "shell/session_ender.h"
#include "widgets/busy_button.h"
#include "widgets/pane_table.h"

#include <QCoroTask>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QtTest>

namespace {
// Plays the browser on the demo service's consent page, which redirects at once to the client's
// loopback listener.
class Browser : public QObject {
public:
    Browser()
        : opener(nullptr, [this](const QUrl& url) {
            QMetaObject::invokeMethod(
                this, [this, url] { visit(url); }, Qt::QueuedConnection);
            return true;
        })
    {}
    void visit(const QUrl& url)
    {
        QNetworkRequest request(url);
        // Manual redirects stop at the consent page's own response, so its Location header can be
        // read here instead of being followed automatically.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = network.get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
            if (location.host() == QLatin1String("localhost"))
                location.setHost(QStringLiteral("127.0.0.1"));
            if (location.isValid())
                network.get(QNetworkRequest(location));
        });
    }
    LinkOpener opener;
    QNetworkAccessManager network;
};

struct DemoClient {
    DemoClient()
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        // Port 0 lets the system choose a free port, which port() reads back to form the origin
        // that every URL below is built from.
        QVERIFY(demo.listen(0));
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().deviceType = QStringLiteral("Windows");
        // The authorize, token and user-info endpoints all point at the demo service, followed by
        // the client id and secret.
        config = {origin + QStringLiteral("/oauth/authorize"), origin + QStringLiteral("/oauth/token"),
                  origin + QStringLiteral("/oauth/userinfo"), QStringLiteral("demo-client-id"),
                  QStringLiteral("demo-client-secret")};
        // The Google flows open their consent link through this opener, which Browser turns into
        // HTTP visits.
        app.registry.provide<LinkOpener>(&browser.opener);
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
    }
    WebOutcome post(const QString& endpoint, const FormFields& fields)
    {
        // waitFor runs the event loop until the request's coroutine ends, so each post returns its
        // outcome synchronously.
        return QCoro::waitFor(AccountRequest::post(endpoint, fields));
    }
    // Empty when no page has been opened yet, which the Google test uses to tell that a sign-in
    // led nowhere.
    QString lastPage() const { return app.openedPages.isEmpty() ? QString() : app.openedPages.last().page; }

    // Declared before the service and the browser, so it is built first and destroyed last.
    PageTestApp app;
    DemoService demo;
    Browser browser;
    GoogleConsentConfig config;
};
} // namespace

class TestDemoServiceAccounts : public QObject {
    Q_OBJECT
private slots:
    // The session is process-wide, so each test starts from a reset one before its client points
    // it at a new port.
    void init() { session().reset(); }

    void emailLoginAndPasswordReset()
    {
        DemoClient client;
        const FormFields wrong{{QStringLiteral("email"), QStringLiteral("student@example.com")},
                               {QStringLiteral("password"), QStringLiteral("nope")}};
        // The wrong password gets success false from the demo service.
        QCOMPARE(
            client.post(QStringLiteral("/login"), wrong).object().value(QStringLiteral("success")).toBool(),
            false);

        const WebOutcome login = client.post(
            QStringLiteral("/login"), {{QStringLiteral("email"), QStringLiteral("student@example.com")},
                                       {QStringLiteral("password"), QStringLiteral("demo1234")},
                                       {QStringLiteral("device_type"), QStringLiteral("Windows")},
                                       {QStringLiteral("device_ip"), QStringLiteral("")},
                                       {QStringLiteral("device_token"), QStringLiteral("X")}});
        QCOMPARE(int(login.kind), int(WebOutcome::Kind::Reply));
        // Completing the desktop email login from the reply fills the session, including the
        // sample student's name, and opens LayoutScreen in the test app.
        QCOMPARE(
            SignInCompletion::complete(Completion::DesktopEmailLogin, login.object(),
                                       {QStringLiteral("student@example.com"), QStringLiteral("demo1234")}),
            SignInCompletion::Result::Completed);
        QCOMPARE(session().userName, QStringLiteral("Asha"));
        QCOMPARE(client.lastPage(), QStringLiteral("LayoutScreen"));

        const WebOutcome code =
            client.post(QStringLiteral("/forget-password"),
                        {{QStringLiteral("email"), QStringLiteral("student@example.com")}});
        // The forgot-password reply carries a numeric otp, and the reset that follows sends no
        // code in its fields. The final login then shows that the demo service kept the new
        // password.
        QVERIFY(code.object().value(QStringLiteral("otp")).isDouble());
        const WebOutcome reset =
            client.post(QStringLiteral("/reset-password"),
                        {{QStringLiteral("email"), QStringLiteral("student@example.com")},
                         {QStringLiteral("password"), QStringLiteral("fresh-pw")}});
        QCOMPARE(reset.object().value(QStringLiteral("success")).toBool(), true);
        const FormFields again{{QStringLiteral("email"), QStringLiteral("student@example.com")},
                               {QStringLiteral("password"), QStringLiteral("fresh-pw")}};
        QCOMPARE(
            client.post(QStringLiteral("/login"), again).object().value(QStringLiteral("success")).toBool(),
            true);
    }

    // The desktop Google flows run end to end against the demo's stand-in of Google.
    void googleRegistrationThenSignIn()
    {
        DemoClient client;
        LogCapture log;
        QCoro::waitFor(GoogleSignIn::signInOnDesktop({}, client.config));
        // QTRY waits for the API reply to appear in the log, since that line can come after
        // waitFor returns.
        QTRY_VERIFY(log.indexOf(QStringLiteral("API Response: ")) >= 0);
        QVERIFY(client.lastPage().isEmpty()); // no account yet for the Google identity

        QCoro::waitFor(GoogleRegistration::signUpOnDesktop(client.config));
        QTRY_COMPARE(client.lastPage(), QStringLiteral("NewGoogleSignUpScreen"));
        // The sign-up page's arguments carry the Google profile, including an apiToken that the
        // registration update must send back.
        const QVariantMap profile = client.app.openedPages.last().args;
        QCOMPARE(profile.value(QStringLiteral("email")).toString(),
                 QStringLiteral("google.student@example.com"));
        const WebOutcome completed = QCoro::waitFor(GoogleRegistration::updateRegistration(
            QStringLiteral("google.student@example.com"), QStringLiteral("Meera"), QStringLiteral("Iyer"),
            QStringLiteral("9123456780"), profile.value(QStringLiteral("apiToken")).toString()));
        QCOMPARE(completed.object().value(QStringLiteral("success")).toBool(), true);

        // With the registration completed, the same sign-in now reaches LayoutScreen and stores
        // the Google address and a token in the session.
        QCoro::waitFor(GoogleSignIn::signInOnDesktop({}, client.config));
        QTRY_COMPARE(client.lastPage(), QStringLiteral("LayoutScreen"));
        QCOMPARE(session().userEmail, QStringLiteral("google.student@example.com"));
        QVERIFY(!session().apiToken.isEmpty());
    }

    void phoneGoogleFlowsThroughThePages();

    // A student registered through the set's registration page opens "My Courses" and finds no order:
    // the sample orders all belong to students of the sample data, and a new account is none of them.
    void aNewStudentHasNoOrders_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << QStringLiteral("Windows");
        QTest::newRow("phone") << QStringLiteral("Android");
    }
    void aNewStudentHasNoOrders();
};

// The phone set on a desktop: both Google flows run through their real pages, the browser consent of
// the demo's stand-in of Google and the demo service, from "Sign up with Google" to the home page and,
// after logging out, from "Log in with Google" to the home page again.
void TestDemoServiceAccounts::phoneGoogleFlowsThroughThePages()
{
    DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
    QVERIFY(demo.listen(0));
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
    const GoogleConsentConfig config{origin + QStringLiteral("/oauth/authorize"),
                                     origin + QStringLiteral("/oauth/token"),
                                     origin + QStringLiteral("/oauth/userinfo"),
                                     QStringLiteral("demo-client-id"), QStringLiteral("demo-client-secret")};
    // Made before the pages, so it outlives them.
    LoopbackGoogleSignInClient google(nullptr, config);
    struct Client {
        PageTestApp app;
        Browser browser;
        QString lastPage() const
        {
            return app.openedPages.isEmpty() ? QString() : app.openedPages.last().page;
        }
    } client;
    // The session is set up as DemoClient does, plus a media URL, but with the Android device
    // type.
    session().apiBaseUrl = origin + QStringLiteral("/api");
    session().mediaBaseUrl = origin + QStringLiteral("/media");
    session().deviceType = QStringLiteral("Android");
    client.app.registry.provide<LinkOpener>(&client.browser.opener);
    client.app.registerAll();
    // The loopback client built above with the demo's endpoints is provided as the Google client
    // the pages use.
    client.app.registry.provide<GoogleSignInClient>(&google);
    // Records every message from here on; the end of the test expects exactly one.
    QSignalSpy shown(&client.app.messenger, &Messenger::shown);
    client.app.navigator.push(new Page);
    // A phone-sized window is shown so the pages are laid out at that size.
    client.app.navigator.resize(420, 860);
    client.app.navigator.show();

    Page* registration = client.app.navigator.open(QStringLiteral("RegisterScreen"));
    QVERIFY(registration);
    registration->findChild<QPushButton*>(QStringLiteral("googleButton"))->click();
    // Each network step gets a 10000 ms timeout, because the service, the consent redirect and the
    // loopback listener all answer through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(client.lastPage(), QStringLiteral("GooglRegisterScreen"), 10000);
    auto* profile = qobject_cast<GooglRegisterScreen*>(client.app.navigator.top());
    QVERIFY(profile);
    // The profile fields arrive already filled from the Google identity, so only the phone number
    // is typed.
    QCOMPARE(profile->emailField()->text(), QStringLiteral("google.student@example.com"));
    QCOMPARE(profile->firstNameField()->text(), QStringLiteral("Meera"));
    QCOMPARE(profile->lastNameField()->text(), QStringLiteral("Iyer"));
    profile->phoneField()->edit()->setText(QStringLiteral("9123456780"));
    profile->signUpButton()->button()->click();
    QTRY_COMPARE_WITH_TIMEOUT(client.lastPage(), QStringLiteral("Home"), 10000);
    // The LoginUser preference is expected to be true once registration signs the user in; a
    // missing value counts as false.
    QVERIFY(client.app.preferences.boolValue(QStringLiteral("LoginUser")).value_or(false));

    // Logged out, the same Google account signs in from the phone login page.
    QCoro::waitFor(SessionEnder::endSession(true));
    // After endSession(true), the page on top is expected to be the phone LoginScreen.
    Page* login = client.app.navigator.top();
    QCOMPARE(login->pageName(), QStringLiteral("LoginScreen"));
    login->findChild<QPushButton*>(QStringLiteral("googleButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(client.lastPage(), QStringLiteral("Home"), 10000);
    QCOMPARE(session().userEmail, QStringLiteral("google.student@example.com"));
    QVERIFY(!session().apiToken.isEmpty());
    // The login page's busy button must be idle again once Home is reached.
    QVERIFY(!login->findChild<BusyButton*>()->isBusy());
    QStringList texts;
    // Each recorded call holds the message text as its first argument.
    for (const QList<QVariant>& call : shown)
        texts << call.at(0).toString();
    // Only the service's own welcome, no failure of any kind.
    QVERIFY2(texts.size() == 1, qPrintable(texts.join(QStringLiteral(" | "))));
}

void TestDemoServiceAccounts::aNewStudentHasNoOrders()
{
    QFETCH(QString, deviceType);
    // Desktop runs at 1400 by 900 and the phone at 400 by 800, and each opens its own registration
    // page by name.
    const bool desktop = deviceType == QLatin1String("Windows");
    DemoPagesApp client(deviceType, desktop ? QSize(1400, 900) : QSize(400, 800));
    QVERIFY(client.listening);
    Page* form = client.app.navigator.open(desktop ? QStringLiteral("NewSignUpScreen")
                                                   : QStringLiteral("RegisterScreen"));
    QVERIFY(form);
    const std::pair<const char*, QString> typed[] = {{"firstName", QStringLiteral("Ravi")},
                                                     {"lastName", QStringLiteral("Kumar")},
                                                     {"email", QStringLiteral("ravi.new@example.com")},
                                                     {"mobile", QStringLiteral("9123456780")},
                                                     {"password", QStringLiteral("secret-1")}};
    // Each field is found by object name and filled with real key clicks; QVERIFY2 reports the
    // name of any missing field.
    for (const auto& [name, text] : typed) {
        auto* field = form->findChild<AccountFormField*>(QLatin1String(name));
        QVERIFY2(field, name);
        QTest::keyClicks(field->edit(), text);
    }
    QTest::mouseClick(form->findChild<QAbstractButton*>(QStringLiteral("signUpButton")), Qt::LeftButton);
    // Sign-up counts as done once another page replaces the form on top, waiting up to 10000 ms
    // for the service.
    QTRY_VERIFY_WITH_TIMEOUT(client.app.navigator.top() != form, 10000);
    QCOMPARE(session().userEmail, QStringLiteral("ravi.new@example.com"));

    // "My Courses" from the side menu or the drawer starts the orders' load in the tap.
    OrderListProvider& orders = client.app.registry.get<OrderListProvider>();
    if (desktop) {
        auto* layout = qobject_cast<LayoutScreen*>(client.app.navigator.top());
        QVERIFY(layout);
        QTest::mouseClick(layout->sideMenu()->row(QStringLiteral("My Courses")), Qt::LeftButton);
    } else {
        auto* home = qobject_cast<Home*>(client.app.navigator.top());
        QVERIFY(home);
        // The row is clicked only after the drawer is fully shown, 5 pixels in from the row's
        // right edge and at half its height.
        MainDrawer* drawer = home->openDrawer();
        QVERIFY(drawer);
        QTRY_VERIFY(drawer->shown() >= 1.0);
        MenueRow* row = drawer->row(QStringLiteral("My Courses"));
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
    }
    // This is checked with no wait after the click; QTRY then waits for the load to end, and the
    // load must not have failed.
    QVERIFY(orders.isLoading());
    QTRY_VERIFY(!orders.isLoading());
    QVERIFY(!orders.lastLoadFailed());
    // Called after the load has ended and before the pages are read.
    PageDriver::settle();
    if (desktop) {
        auto* layout = qobject_cast<LayoutScreen*>(client.app.navigator.top());
        auto* pane = qobject_cast<PopularCouresScreen*>(layout->paneHost()->pane());
        QVERIFY(pane);
        // On desktop the orders appear in the layout's pane, which must show its no-data state and
        // no cards.
        QVERIFY(pane->showsNoData());
        QVERIFY(pane->cards().isEmpty());
    } else {
        // On the phone the order list page itself is on top, with no cards.
        auto* list = qobject_cast<OrderList*>(client.app.navigator.top());
        QVERIFY(list);
        QVERIFY(list->cards().isEmpty());
    }
    // The provider's own list is empty too, so the empty pages match the loaded data.
    QVERIFY(orders.orders().isEmpty());
}

QTEST_MAIN(TestDemoServiceAccounts)
#include "tst_demo_service_accounts.moc"
