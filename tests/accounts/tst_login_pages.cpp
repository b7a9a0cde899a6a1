/*
 * Tests the desktop and phone login pages through AccountFormDriver, which builds the app for a
 * device type, opens a page, types into fields, clicks controls and reads back errors, messages,
 * opened pages and stored settings. A FakeService answers each request to loginPath with a reply
 * set before the click, so each test can choose a delayed, failing, dropped or silent answer. Most
 * tests are data driven: each _data slot adds rows that run the test once per device type or case.
 * After every click the tests check the session, preferences and credentials to see what a login
 * attempt left behind.
 */
#include "account_form_driver.h"

#include "accounts/account_request.h"
#include "accounts/desktop/new_login_screen.h"
#include "accounts/mobile/login_screen.h"
#include "core/session_store.h"

#include <QLayout>

namespace {

// Device type strings passed to the driver; the first request test expects the same text back in
// the device_type field.
const QString desktop = QStringLiteral("Windows");
const QString phone = QStringLiteral("Android");
const QString loginPath = QStringLiteral("/api/login");

// Successful reply shared by several tests; its id 41 is checked as the session's customersId and
// its "Welcome back" text is checked in the shown messages and in the log.
const QByteArray accepted = R"({"success": true, "message": "Welcome back",
    "user_data": [{"id": 41, "email": "asha@example.com", "first_name": "Asha", "mobile": "9876543210"}],
    "api_token": "tok-123"})";

// Opens the desktop page when session().isDesktop() holds and the phone page otherwise, and
// returns it as a Page so that one test body serves both.
Page* openLoginPage(AccountFormDriver& driver)
{
    if (session().isDesktop())
        return driver.open(new NewLoginScreen);
    return driver.open(new LoginScreen);
}

// Tries the desktop page type first and otherwise reads the flag from the phone page type, since
// the two pages share no loading accessor.
bool isLoading(const Page* page)
{
    if (auto* desktopPage = qobject_cast<const NewLoginScreen*>(page))
        return desktopPage->isLoading();
    return qobject_cast<const LoginScreen*>(page)->isLoading();
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name.
class TestLoginPages : public QObject {
    Q_OBJECT

private slots:
    void sendsTheFieldsInOrderWhileTheSpinnerShows_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << desktop;
        QTest::newRow("phone") << phone;
    }
    // The reply is held back 300 ms so the loading state can be seen between the click and the
    // answer.
    void sendsTheFieldsInOrderWhileTheSpinnerShows()
    {
        QFETCH(QString, deviceType);
        AccountFormDriver driver(deviceType);
        LogCapture log;
        HttpResponse slow = FakeService::jsonAfter(R"({"success": false, "message": "No"})", 300);
        driver.app.service.setResponse(loginPath, slow);
        Page* page = openLoginPage(driver);

        driver.type(QStringLiteral("email"), QStringLiteral("asha@example.com"));
        // The leading blank, inner blank and plus sign check that the password is sent exactly as
        // typed.
        driver.type(QStringLiteral("password"), QStringLiteral(" pa ss+1"));
        driver.click(QStringLiteral("loginButton"));

        // Loading must already be set when click returns; the spinner may show a little later,
        // which is why it is polled.
        QVERIFY(isLoading(page));
        QTRY_VERIFY(driver.visible(QStringLiteral("loginSpinner")));
        QVERIFY(!driver.visible(QStringLiteral("loginButton")));
        QTRY_COMPARE(driver.app.service.requestsTo(loginPath).size(), 1);
        // Once the delayed reply is handled, loading ends and the login button comes back.
        QTRY_VERIFY(!isLoading(page));
        QVERIFY(driver.visible(QStringLiteral("loginButton")));

        const FakeService::Request request = driver.app.service.requestsTo(loginPath).first();
        QVERIFY(request.contentType.startsWith(QStringLiteral("multipart/form-data")));
        // The form fields must arrive in exactly this order, and no other fields may be sent.
        QCOMPARE(
            request.fieldNames(),
            QStringList({QStringLiteral("email"), QStringLiteral("password"), QStringLiteral("device_type"),
                         QStringLiteral("device_ip"), QStringLiteral("device_token")}));
        QCOMPARE(request.field(QStringLiteral("email")), QStringLiteral("asha@example.com"));
        QCOMPARE(request.field(QStringLiteral("password")), QStringLiteral(" pa ss+1"));
        QCOMPARE(request.field(QStringLiteral("device_type")), deviceType);
        QCOMPARE(request.field(QStringLiteral("device_ip")), QStringLiteral("203.0.113.7"));
        QCOMPARE(request.field(QStringLiteral("device_token")),
                 QLatin1String(AccountFormDriver::deviceToken));
        QCOMPARE(driver.messages(), QStringList{QStringLiteral("No")});
        // The password text must not appear anywhere in the captured log.
        QVERIFY(!log.contains(QStringLiteral(" pa ss+1")));
    }

    void eachRuleShowsItsMessage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");

        // The two pages word their errors differently, so each rule has one row per device type.
        QTest::newRow("desktop, both empty") << desktop << ""
                                             << ""
                                             << "Email is required"
                                             << "Please enter Password";
        QTest::newRow("desktop, no address, 5 characters") << desktop << "asha"
                                                           << "12345"
                                                           << "Please enter a valid email"
                                                           << "Password should be atleast 6 characters";
        // A leading blank makes the email invalid, so the address is not trimmed before it is
        // checked.
        QTest::newRow("desktop, blank before the address") << desktop << " asha@example.com"
                                                           << "123456"
                                                           << "Please enter a valid email"
                                                           << "";
        // Six blanks count as six characters, so the password is neither trimmed nor checked for
        // content.
        QTest::newRow("desktop, 6 blanks pass") << desktop << "asha@example.com"
                                                << "      "
                                                << ""
                                                << "";
        QTest::newRow("phone, both empty") << phone << ""
                                           << ""
                                           << "Email is Required *"
                                           << "Password is Required *";
        QTest::newRow("phone, no address, 5 characters") << phone << "asha"
                                                         << "12345"
                                                         << "Enter valid email id"
                                                         << "Password should be atleast 6 characters";
        QTest::newRow("phone, blank after the address") << phone << "asha@example.com "
                                                        << "123456"
                                                        << "Enter valid email id"
                                                        << "";
        // Exactly six characters pass, so six is the inclusive lower bound that the "12345" rows
        // miss by one.
        QTest::newRow("phone, exactly 6 pass") << phone << "asha@example.com"
                                               << "123456"
                                               << ""
                                               << "";
    }
    void eachRuleShowsItsMessage()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        AccountFormDriver driver(deviceType);
        driver.app.service.setResponse(loginPath,
                                       HttpResponse::json(R"({"success": false, "message": "No"})"));
        openLoginPage(driver);

        driver.type(QStringLiteral("email"), email);
        driver.type(QStringLiteral("password"), password);
        driver.click(QStringLiteral("loginButton"));

        QCOMPARE(driver.error(QStringLiteral("email")), emailError);
        QCOMPARE(driver.error(QStringLiteral("password")), passwordError);
        // A request is sent only when both fields pass. It is polled because sending happens
        // later, while the failing case expects no request at the moment the click returns.
        const bool passes = emailError.isEmpty() && passwordError.isEmpty();
        if (passes)
            QTRY_COMPARE(driver.app.service.requestsTo(loginPath).size(), 1);
        else
            QCOMPARE(driver.app.service.requestsTo(loginPath).size(), 0);
    }

    void repliesEndAsTheirOutcomeSays_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("messages");

        // dropped and silent replies carry no body; the test expects both to end with the
        // unreachable text.
        HttpResponse dropped;
        dropped.drop = true;
        HttpResponse silent;
        silent.silent = true;
        const QStringList unreachable{QLatin1String(AccountRequest::unreachableText)};
        const QStringList unavailable{QLatin1String(AccountRequest::unavailableText)};
        const QStringList unreadable{QLatin1String(AccountRequest::unreadableText)};
        const QByteArray refused = R"({"success": false, "message": "Wrong password"})";

        QTest::newRow("desktop, accepted")
            << desktop << HttpResponse::json(accepted) << "LayoutScreen" << QStringList();
        // Only the phone page shows the service's welcome message on success; the desktop row
        // expects no message.
        QTest::newRow("phone, accepted")
            << phone << HttpResponse::json(accepted) << "Home" << QStringList{QStringLiteral("Welcome back")};
        QTest::newRow("desktop, refused")
            << desktop << HttpResponse::json(refused) << "" << QStringList{QStringLiteral("Wrong password")};
        // The string "true" is not taken as success, and a reply with no message shows the text
        // "null".
        QTest::newRow("phone, refused without message")
            << phone << HttpResponse::json(R"({"success": "true"})") << ""
            << QStringList{QStringLiteral("null")};
        // Another status shows what the service said with it, when it said it as a JSON "message".
        const QByteArray invalid = R"({"success": false, "message": "Invalid email or password"})";
        const QStringList invalidShown{QStringLiteral("Invalid email or password")};
        // With an error status, the page shows a JSON text message from the service as it is.
        QTest::newRow("desktop, 401 with a JSON message")
            << desktop << HttpResponse::json(invalid, 401) << "" << invalidShown;
        QTest::newRow("phone, 401 with a JSON message")
            << phone << HttpResponse::json(invalid, 401) << "" << invalidShown;
        // A 500 status counts as unavailable even though its body says success and carries a
        // token, so the status is judged before the body.
        QTest::newRow("phone, 500 with JSON")
            << phone << HttpResponse::json(R"({"success": true, "api_token": "tok-123"})", 500) << ""
            << unavailable;
        // A message that is a number or a blank string is not shown; the generic unavailable text
        // is shown instead.
        QTest::newRow("desktop, 500 with a message that is no text")
            << desktop << HttpResponse::json(R"({"success": false, "message": 7})", 500) << "" << unavailable;
        QTest::newRow("phone, 429 with a blank message")
            << phone << HttpResponse::json(R"({"message": " "})", 429) << "" << unavailable;
        QTest::newRow("desktop, 502 with HTML")
            << desktop << HttpResponse::text("<html>Bad Gateway</html>", 502) << "" << unavailable;
        QTest::newRow("phone, 502 with HTML")
            << phone << HttpResponse::text("<html>Bad Gateway</html>", 502) << "" << unavailable;
        // A body that is not JSON, sent without an error status, gives the unreadable text
        // instead.
        QTest::newRow("desktop, not JSON")
            << desktop << HttpResponse::text("<html>oops</html>") << "" << unreadable;
        QTest::newRow("phone, dropped") << phone << dropped << "" << unreachable;
        QTest::newRow("desktop, time-out") << desktop << silent << "" << unreachable;
    }
    void repliesEndAsTheirOutcomeSays()
    {
        QFETCH(QString, deviceType);
        QFETCH(HttpResponse, response);
        QFETCH(QString, page);
        QFETCH(QStringList, messages);
        AccountFormDriver driver(deviceType);
        driver.app.service.setResponse(loginPath, response);
        Page* loginPage = openLoginPage(driver);

        driver.type(QStringLiteral("email"), QStringLiteral("asha@example.com"));
        driver.type(QStringLiteral("password"), QStringLiteral("secret-1"));
        driver.click(QStringLiteral("loginButton"));

        // Waits up to 5 seconds for loading to end, which also covers the silent reply that never
        // answers.
        QTRY_VERIFY_WITH_TIMEOUT(!isLoading(loginPage), 5000);
        QVERIFY(driver.visible(QStringLiteral("loginButton")));
        // Whatever the outcome, both fields keep what the user typed.
        QCOMPARE(driver.edit(QStringLiteral("email"))->text(), QStringLiteral("asha@example.com"));
        QCOMPARE(driver.edit(QStringLiteral("password"))->text(), QStringLiteral("secret-1"));
        QTRY_COMPARE(driver.messages(), messages);
        // An empty page column marks a failed login: no next page, no token and no LoginUser
        // preference may remain.
        if (page.isEmpty()) {
            QVERIFY(!driver.openedPages().contains(QStringLiteral("LayoutScreen")) &&
                    !driver.openedPages().contains(QStringLiteral("Home")));
            QCOMPARE(session().apiToken, QString());
            QVERIFY(!driver.app.preferences.contains(QStringLiteral("LoginUser")));
        } else {
            // On success exactly one page opens, the session takes the user id from user_data, and
            // the email and password are stored; the password is polled because it may be stored
            // after the page opens.
            QCOMPARE(driver.openedPages(), QStringList{page});
            QCOMPARE(session().customersId, 41);
            QCOMPARE(driver.app.preferences.textValue(QStringLiteral("email")),
                     QStringLiteral("asha@example.com"));
            QTRY_COMPARE(driver.app.credentials.entries.value(QLatin1String(SessionStore::passwordEntry)),
                         QStringLiteral("secret-1"));
        }
    }

    // A reply that arrives after its page was closed completes nothing: no session, no page, no message.
    void replyAfterThePageIsGoneIsIgnored_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << desktop;
        QTest::newRow("phone") << phone;
    }
    void replyAfterThePageIsGoneIsIgnored()
    {
        QFETCH(QString, deviceType);
        AccountFormDriver driver(deviceType);
        LogCapture log;
        // The accepted reply arrives 200 ms after sending, which leaves time to close the page
        // first.
        HttpResponse slow = FakeService::jsonAfter(accepted, 200);
        driver.app.service.setResponse(loginPath, slow);
        openLoginPage(driver);
        driver.type(QStringLiteral("email"), QStringLiteral("asha@example.com"));
        driver.type(QStringLiteral("password"), QStringLiteral("secret-1"));
        driver.click(QStringLiteral("loginButton"));
        QTRY_COMPARE(driver.app.service.requestsTo(loginPath).size(), 1);
        // Closes the login page while its request is still waiting for the reply.
        QVERIFY(driver.app.navigator.pop());

        // The reply is logged as it arrives; whatever it would start runs in that same turn.
        QTRY_VERIFY(log.contains(QStringLiteral("Welcome back")));
        // Runs any work the logged reply queued, so the checks below see its full effect.
        QCoreApplication::processEvents();
        QVERIFY(driver.openedPages().isEmpty());
        QVERIFY(driver.messages().isEmpty());
        QCOMPARE(session().apiToken, QString());
        QVERIFY(!driver.app.preferences.contains(QStringLiteral("LoginUser")));
        QVERIFY(!driver.app.credentials.entries.contains(QLatin1String(SessionStore::passwordEntry)));
    }

    void phonePageFillsInTheSavedLogin_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("nothing saved") << false;
    }
    // The phone page refills the email from preferences and the password from credentials; the
    // password is polled because it may be filled in later.
    void phonePageFillsInTheSavedLogin()
    {
        QFETCH(bool, saved);
        AccountFormDriver driver(phone);
        if (saved) {
            driver.app.preferences.setValue(QStringLiteral("email"), QStringLiteral("saved@example.com"));
            driver.app.credentials.entries.insert(QLatin1String(SessionStore::passwordEntry),
                                                  QStringLiteral("kept-pass"));
        }
        driver.open(new LoginScreen);
        QTRY_COMPARE(driver.edit(QStringLiteral("password"))->text(),
                     saved ? QStringLiteral("kept-pass") : QStringLiteral(""));
        QCOMPARE(driver.edit(QStringLiteral("email"))->text(),
                 saved ? QStringLiteral("saved@example.com") : QString());
        // The password field hides its text in both rows.
        QCOMPARE(driver.edit(QStringLiteral("password"))->echoMode(), QLineEdit::Password);
    }

    void desktopPageStartsEmpty()
    {
        AccountFormDriver driver(desktop);
        driver.app.preferences.setValue(QStringLiteral("email"), QStringLiteral("saved@example.com"));
        driver.app.credentials.entries.insert(QLatin1String(SessionStore::passwordEntry),
                                              QStringLiteral("kept-pass"));
        driver.open(new NewLoginScreen);
        // Gives any queued fill-in a chance to run, so the empty fields show that the desktop page
        // does not restore a saved login.
        QCoreApplication::processEvents();
        QCOMPARE(driver.edit(QStringLiteral("email"))->text(), QString());
        QCOMPARE(driver.edit(QStringLiteral("password"))->text(), QString());
    }

    void linksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("desktop sign-up")
            << desktop << "signUpLink" << QStringList{QStringLiteral("NewSignUpScreen")};
        QTest::newRow("desktop forgot password")
            << desktop << "forgotPassword" << QStringList{QStringLiteral("NewForgetPassword")};
        // The keep-me-logged-in control opens no page.
        QTest::newRow("desktop keep me logged in") << desktop << "keepLoggedIn" << QStringList();
        QTest::newRow("phone create account")
            << phone << "signUpLink" << QStringList{QStringLiteral("RegisterScreen")};
        QTest::newRow("phone forgot password")
            << phone << "forgotPassword" << QStringList{QStringLiteral("ForegtPasswordScreen")};
    }
    void linksOpenTheirPages()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        AccountFormDriver driver(deviceType);
        openLoginPage(driver);
        driver.click(link);
        // Each link opens only its own page, and none of them shows a message or sends a request.
        QCOMPARE(driver.openedPages(), opened);
        QVERIFY(driver.messages().isEmpty());
        QVERIFY(driver.app.service.requests().isEmpty());
    }

    void desktopMarginsFollowTheWidth()
    {
        AccountFormDriver driver(desktop);
        auto* page = driver.open(new NewLoginScreen);
        driver.app.navigator.resize(851, 700);
        // A width of 851 gives 30-pixel side margins and 850 gives 10, so the wider margin starts
        // just above 850; the page layout's left and right margins follow the same value.
        QTRY_COMPARE(page->sideMargin(), 30);
        QCOMPARE(page->formPanel()->layout()->contentsMargins().left(), 30);
        driver.app.navigator.resize(850, 700);
        QTRY_COMPARE(page->sideMargin(), 10);
        QCOMPARE(page->formPanel()->layout()->contentsMargins().right(), 10);
    }
};

// Creates the application object and runs every private slot of TestLoginPages; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLoginPages)
#include "tst_login_pages.moc"
