/*
 * Drives the desktop and phone registration pages through an AccountFormDriver backed by a fake
 * service, and checks what each page sends, shows and keeps. Each test builds a driver for one
 * device type and opens the screen chosen by the session's device flag. It then types into fields
 * named by object name and clicks the sign-up button. The fake service supplies the canned reply
 * and records the requests, which the test reads back. Data-driven slots pair a _data function
 * with a body that fetches the same columns by name, so a column's name and type must match in
 * both.
 */
#include "account_form_driver.h"

#include "accounts/account_request.h"
#include "accounts/desktop/new_sign_up_screen.h"
#include "accounts/mobile/register_screen.h"
#include "core/session_store.h"

namespace {

// Device type strings handed to the driver and expected back unchanged as the device_type form
// field; desktop rows use the first, phone rows the second.
const QString desktop = QStringLiteral("Windows");
const QString phone = QStringLiteral("Android");
// Every registration request is matched against this path, both for the canned reply and when the
// sent requests are counted.
const QString registerPath = QStringLiteral("/api/register");

// A successful reply whose first user_data record has id 52; the accepted rows of
// repliesEndAsTheirOutcomeSays expect session().studentId to become 52 from it.
const QByteArray accepted = R"({"success": true, "message": "Registered",
    "user_data": [{"id": 52, "email": "ravi@example.com", "first_name": "Ravi", "mobile": "9123456780"}],
    "api_token": "tok-456"})";

// The five texts typed into the form, kept in the order typeAll types them.
struct Typed {
    QString firstName;
    QString lastName;
    QString email;
    QString mobile;
    QString password;
};

// Passes every rule checked in eachRuleShowsItsMessage (ten-digit mobile, password of at least six
// characters, well-formed email), so a row can change one field and blame any error on that field
// alone.
const Typed valid{QStringLiteral("Ravi"), QStringLiteral("Kumar"), QStringLiteral("ravi@example.com"),
                  QStringLiteral("9123456780"), QStringLiteral("secret-1")};

// The screen follows session().isDesktop(), not a parameter, so the page opened depends on the
// device type the session holds when this runs.
Page* openRegistrationPage(AccountFormDriver& driver)
{
    if (session().isDesktop())
        return driver.open(new NewSignUpScreen);
    return driver.open(new RegisterScreen);
}

// The two screen classes are cast to in turn because each has its own isLoading; any page that is
// not a NewSignUpScreen is treated as a RegisterScreen.
bool isLoading(const Page* page)
{
    if (auto* desktopPage = qobject_cast<const NewSignUpScreen*>(page))
        return desktopPage->isLoading();
    return qobject_cast<const RegisterScreen*>(page)->isLoading();
}

// Types by field object name in form order; the request test expects a different field order
// (email and password first), so typing order and sent order are independent.
void typeAll(AccountFormDriver& driver, const Typed& typed)
{
    driver.type(QStringLiteral("firstName"), typed.firstName);
    driver.type(QStringLiteral("lastName"), typed.lastName);
    driver.type(QStringLiteral("email"), typed.email);
    driver.type(QStringLiteral("mobile"), typed.mobile);
    driver.type(QStringLiteral("password"), typed.password);
}

} // namespace

class TestRegistrationPages : public QObject {
    Q_OBJECT

private slots:
    // One row per device type, so the spinner and request checks run on both screens.
    void sendsTheFieldsInOrderWhileTheSpinnerShows_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << desktop;
        QTest::newRow("phone") << phone;
    }
    void sendsTheFieldsInOrderWhileTheSpinnerShows()
    {
        QFETCH(QString, deviceType);
        AccountFormDriver driver(deviceType);
        LogCapture log;
        // The refusal arrives after 300 ms, long enough to observe the spinner and the hidden
        // button first; its message "Taken" is the one message expected at the end.
        HttpResponse slow = FakeService::jsonAfter(R"({"success": false, "message": "Taken"})", 300);
        driver.app.service.setResponse(registerPath, slow);
        Page* page = openRegistrationPage(driver);

        // Texts go out exactly as typed, blanks included.
        typeAll(driver,
                {QStringLiteral(" Ravi "), QStringLiteral("Kumar Das"), QStringLiteral("ravi@example.com"),
                 QStringLiteral("91234 5678"), QStringLiteral("pass word+")});
        driver.click(QStringLiteral("signUpButton"));

        // Loading must already be set when click returns, before any reply or event processing.
        QVERIFY(isLoading(page));
        QTRY_VERIFY(driver.visible(QStringLiteral("signUpSpinner")));
        QVERIFY(!driver.visible(QStringLiteral("signUpButton")));
        // Exactly one request is expected; a repeated send would make the count 2.
        QTRY_COMPARE(driver.app.service.requestsTo(registerPath).size(), 1);
        // Waits out the 300 ms delay until loading ends, after which the button must be visible
        // again.
        QTRY_VERIFY(!isLoading(page));
        QVERIFY(driver.visible(QStringLiteral("signUpButton")));

        const FakeService::Request request = driver.app.service.requestsTo(registerPath).first();
        QVERIFY(request.contentType.startsWith(QStringLiteral("multipart/form-data")));
        // The fields are compared as an ordered list of pairs, so both their order and their
        // untrimmed values must match; the inner blanks and the plus sign survive the multipart
        // encoding.
        QCOMPARE(request.fields,
                 (QList<QPair<QString, QString>>{
                     {QStringLiteral("email"), QStringLiteral("ravi@example.com")},
                     {QStringLiteral("password"), QStringLiteral("pass word+")},
                     {QStringLiteral("first_name"), QStringLiteral(" Ravi ")},
                     {QStringLiteral("last_name"), QStringLiteral("Kumar Das")},
                     {QStringLiteral("mobile"), QStringLiteral("91234 5678")},
                     {QStringLiteral("device_type"), deviceType},
                     {QStringLiteral("device_ip"), QStringLiteral("203.0.113.7")},
                     {QStringLiteral("device_token"), QLatin1String(AccountFormDriver::deviceToken)}}));
        QCOMPARE(driver.messages(), QStringList{QStringLiteral("Taken")});
        // The typed password must appear in no captured log line.
        QVERIFY(!log.contains(QStringLiteral("pass word+")));
    }

    // Each row edits one field and names the error that must appear under it; an empty message
    // means the text passes and the request goes out. The desktop and phone screens word the
    // empty-email and empty-password errors differently.
    void eachRuleShowsItsMessage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // Keeps each row to a single call; newRow takes the row name as a C string.
        const auto row = [](const char* name, const QString& device, const QString& field,
                            const QString& text, const QString& message) {
            QTest::newRow(name) << device << field << text << message;
        };
        row("desktop first name empty", desktop, QStringLiteral("firstName"), QStringLiteral(""),
            QStringLiteral("Please enter First Name"));
        row("desktop last name empty", desktop, QStringLiteral("lastName"), QStringLiteral(""),
            QStringLiteral("Please enter Last Name"));
        row("desktop email empty", desktop, QStringLiteral("email"), QStringLiteral(""),
            QStringLiteral("Email is required"));
        row("desktop email invalid", desktop, QStringLiteral("email"), QStringLiteral("ravi@"),
            QStringLiteral("Enter valid email id"));
        row("desktop password empty", desktop, QStringLiteral("password"), QStringLiteral(""),
            QStringLiteral("Please enter Password"));
        row("desktop password 5", desktop, QStringLiteral("password"), QStringLiteral("12345"),
            QStringLiteral("Password should be atleast 6 characters"));
        row("desktop password 6", desktop, QStringLiteral("password"), QStringLiteral("123456"),
            QStringLiteral(""));
        row("desktop mobile empty", desktop, QStringLiteral("mobile"), QStringLiteral(""),
            QStringLiteral("Please enter Number"));
        row("desktop mobile 9", desktop, QStringLiteral("mobile"), QStringLiteral("123456789"),
            QStringLiteral("Please enter your 10 digit mobile number"));
        // Ten characters with no digit passes here, so the desktop mobile rule checks length only.
        row("desktop mobile 10 of anything", desktop, QStringLiteral("mobile"), QStringLiteral("abc de fgh"),
            QStringLiteral(""));
        row("phone first name empty", phone, QStringLiteral("firstName"), QStringLiteral(""),
            QStringLiteral("Please enter First Name"));
        row("phone email empty", phone, QStringLiteral("email"), QStringLiteral(""),
            QStringLiteral("Email is Required *"));
        row("phone email invalid", phone, QStringLiteral("email"), QStringLiteral("ravi@example"),
            QStringLiteral("Enter valid email id"));
        row("phone password empty", phone, QStringLiteral("password"), QStringLiteral(""),
            QStringLiteral("Password is Required *"));
        row("phone password 5", phone, QStringLiteral("password"), QStringLiteral("12345"),
            QStringLiteral("Password should be atleast 6 characters"));
        row("phone mobile empty", phone, QStringLiteral("mobile"), QStringLiteral(""),
            QStringLiteral("Please enter Phone Number"));
        // Nine and eleven digits both fail on the phone screen, and ten blanks pass below, so only
        // a length of exactly ten is checked.
        row("phone mobile 9", phone, QStringLiteral("mobile"), QStringLiteral("123456789"),
            QStringLiteral("Please enter your 10 digit mobile number"));
        row("phone mobile 11", phone, QStringLiteral("mobile"), QStringLiteral("12345678901"),
            QStringLiteral("Please enter your 10 digit mobile number"));
        row("phone mobile 10 blanks", phone, QStringLiteral("mobile"), QStringLiteral("          "),
            QStringLiteral(""));
        // A first name made only of blanks passes on the phone screen.
        row("phone first name of blanks", phone, QStringLiteral("firstName"), QStringLiteral("  "),
            QStringLiteral(""));
    }
    void eachRuleShowsItsMessage()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AccountFormDriver driver(deviceType);
        // A refusal, so a row that passes validation still signs nobody in; only whether the
        // request was sent matters.
        driver.app.service.setResponse(registerPath,
                                       HttpResponse::json(R"({"success": false, "message": "No"})"));
        openRegistrationPage(driver);

        typeAll(driver, valid);
        // Cleared so that the field holds only the row's text after it is typed.
        driver.edit(field)->clear();
        driver.type(field, text);
        driver.click(QStringLiteral("signUpButton"));

        // error returns an empty string when a field shows no message, which is what the passing
        // rows expect.
        QCOMPARE(driver.error(field), message);
        // Only the edited field may show an error; all four others must stay empty.
        for (const char* other : {"firstName", "lastName", "email", "mobile", "password"})
            if (field != QLatin1String(other))
                QCOMPARE(driver.error(QLatin1String(other)), QString());
        // A failing rule must stop the request at once, so zero is checked immediately; a passing
        // row waits for its one request.
        if (message.isEmpty())
            QTRY_COMPARE(driver.app.service.requestsTo(registerPath).size(), 1);
        else
            QCOMPARE(driver.app.service.requestsTo(registerPath).size(), 0);
    }

    // On the phone screen an empty last name raises no field error: after a successful validation
    // it becomes a general message, and nothing is sent.
    void phonePageAsksForTheLastNameAfterTheForm()
    {
        AccountFormDriver driver(phone);
        LogCapture log;
        openRegistrationPage(driver);
        typeAll(driver, {QStringLiteral("Ravi"), QStringLiteral(""), QStringLiteral("ravi@example.com"),
                         QStringLiteral("9123456780"), QStringLiteral("secret-1")});
        driver.click(QStringLiteral("signUpButton"));

        QTRY_COMPARE(driver.messages(), QStringList{QStringLiteral("Please enter your last name")});
        for (const QString& field :
             {QStringLiteral("firstName"), QStringLiteral("lastName"), QStringLiteral("email"),
              QStringLiteral("mobile"), QStringLiteral("password")})
            QCOMPARE(driver.error(field), QString());
        QTRY_VERIFY(log.contains(QStringLiteral("Validated")));
        // requests() covers every path, so an empty list means no request of any kind was made.
        QVERIFY(driver.app.service.requests().isEmpty());
    }

    // Eleven digits are typed and only the first ten are kept by the desktop mobile field.
    void desktopMobileTakesTenCharacters()
    {
        AccountFormDriver driver(desktop);
        openRegistrationPage(driver);
        driver.type(QStringLiteral("mobile"), QStringLiteral("12345678901"));
        QCOMPARE(driver.edit(QStringLiteral("mobile"))->text(), QStringLiteral("1234567890"));
    }

    // Each row pairs a reply with the page expected to open (empty for none) and the messages
    // expected. For example, a 500 status carrying the accepted body opens nothing and shows that
    // body's message.
    void repliesEndAsTheirOutcomeSays_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("messages");

        // The row names call these a dropped connection and a time-out; both end with the
        // unreachable text.
        HttpResponse dropped;
        dropped.drop = true;
        HttpResponse silent;
        silent.silent = true;
        const QStringList unreachable{QLatin1String(AccountRequest::unreachableText)};
        const QStringList unavailable{QLatin1String(AccountRequest::unavailableText)};
        const QStringList unreadable{QLatin1String(AccountRequest::unreadableText)};

        QTest::newRow("desktop, accepted")
            << desktop << HttpResponse::json(accepted) << "LayoutScreen" << QStringList();
        QTest::newRow("phone, accepted") << phone << HttpResponse::json(accepted) << "Home" << QStringList();
        QTest::newRow("phone, refused")
            << phone << HttpResponse::json(R"({"success": false, "message": "Taken"})") << ""
            << QStringList{QStringLiteral("Taken")};
        // success given as the number 1 is not the JSON true, so the reply is a refusal, and with
        // no message the text "null" is shown.
        QTest::newRow("desktop, refused without message")
            << desktop << HttpResponse::json(R"({"success": 1})") << ""
            << QStringList{QStringLiteral("null")};
        // Another status signs nobody in, whatever its body; a JSON "message" in it is shown.
        QTest::newRow("desktop, 500 with JSON") << desktop << HttpResponse::json(accepted, 500) << ""
                                                << QStringList{QStringLiteral("Registered")};
        QTest::newRow("phone, 500 with JSON without a message")
            << phone << HttpResponse::json(R"({"success": true})", 500) << "" << unavailable;
        // A body that is not JSON ends with the unreadable text.
        QTest::newRow("phone, not JSON") << phone << HttpResponse::text("Service down") << "" << unreadable;
        QTest::newRow("desktop, dropped") << desktop << dropped << "" << unreachable;
        QTest::newRow("phone, time-out") << phone << silent << "" << unreachable;
    }
    void repliesEndAsTheirOutcomeSays()
    {
        QFETCH(QString, deviceType);
        QFETCH(HttpResponse, response);
        QFETCH(QString, page);
        QFETCH(QStringList, messages);
        AccountFormDriver driver(deviceType);
        // Seeds the session and the preferences with a mobile number so the test can show that
        // registration leaves both untouched.
        session().userMobile = QStringLiteral("9000000001");
        driver.app.preferences.setValue(QStringLiteral("mobile"), QStringLiteral("9000000001"));
        driver.app.service.setResponse(registerPath, response);
        Page* registrationPage = openRegistrationPage(driver);

        typeAll(driver, valid);
        driver.click(QStringLiteral("signUpButton"));

        // Five seconds leaves room for the time-out row to give up.
        QTRY_VERIFY_WITH_TIMEOUT(!isLoading(registrationPage), 5000);
        QVERIFY(driver.visible(QStringLiteral("signUpButton")));
        // The typed email and password stay in their fields whatever the outcome.
        QCOMPARE(driver.edit(QStringLiteral("email"))->text(), valid.email);
        QCOMPARE(driver.edit(QStringLiteral("password"))->text(), valid.password);
        QTRY_COMPARE(driver.messages(), messages);
        // A registration never stores the mobile number nor the typed credentials.
        QCOMPARE(session().userMobile, QStringLiteral("9000000001"));
        QCOMPARE(driver.app.preferences.textValue(QStringLiteral("mobile")), QStringLiteral("9000000001"));
        QVERIFY(!driver.app.preferences.contains(QStringLiteral("email")));
        QVERIFY(!driver.app.credentials.entries.contains(QLatin1String(SessionStore::passwordEntry)));
        // No page expected means no sign-in: neither home page opens and no LoginUser flag is
        // written.
        if (page.isEmpty()) {
            QVERIFY(!driver.openedPages().contains(QStringLiteral("LayoutScreen")) &&
                    !driver.openedPages().contains(QStringLiteral("Home")));
            QVERIFY(!driver.app.preferences.contains(QStringLiteral("LoginUser")));
        } else {
            // On acceptance exactly one page opens, the student id comes from the first record
            // (52) and LoginUser is stored as true.
            QCOMPARE(driver.openedPages(), QStringList{page});
            QCOMPARE(session().studentId, 52);
            QCOMPARE(driver.app.preferences.boolValue(QStringLiteral("LoginUser")), true);
        }
    }

    void linksOpenTheirLoginPage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("opened");
        QTest::newRow("desktop") << desktop << "NewLoginScreen";
        QTest::newRow("phone") << phone << "LoginScreen";
    }
    void linksOpenTheirLoginPage()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, opened);
        AccountFormDriver driver(deviceType);
        openRegistrationPage(driver);
        driver.click(QStringLiteral("loginLink"));
        QCOMPARE(driver.openedPages(), QStringList{opened});
    }

    // Only the desktop screen is checked: each trigger of the eye action flips the password
    // between hidden and plain.
    void passwordEyeShowsAndHides()
    {
        AccountFormDriver driver(desktop);
        openRegistrationPage(driver);
        QLineEdit* password = driver.edit(QStringLiteral("password"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The eye action belongs to the AccountFormField that contains the line edit, not to the
        // edit itself.
        auto* field = qobject_cast<AccountFormField*>(password->parentWidget());
        QVERIFY(field && field->eyeAction());
        field->eyeAction()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        field->eyeAction()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }
};

// Builds the application object and runs each private slot; the moc include is needed because this
// file defines a Q_OBJECT class.
QTEST_MAIN(TestRegistrationPages)
#include "tst_registration_pages.moc"
