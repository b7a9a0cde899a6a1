#include "account_form_driver.h"

#include "accounts/account_request.h"
#include "accounts/desktop/new_sign_up_screen.h"
#include "accounts/mobile/register_screen.h"
#include "core/session_store.h"

namespace {

const QString desktop = QStringLiteral("Windows");
const QString phone = QStringLiteral("Android");
const QString registerPath = QStringLiteral("/api/register");

const QByteArray accepted = R"({"success": true, "message": "Registered",
    "user_data": [{"id": 52, "email": "ravi@example.com", "first_name": "Ravi", "mobile": "9123456780"}],
    "api_token": "tok-456"})";

struct Typed {
    QString firstName;
    QString lastName;
    QString email;
    QString mobile;
    QString password;
};

const Typed valid{"Ravi", "Kumar", "ravi@example.com", "9123456780", "secret-1"};

Page* openRegistrationPage(AccountFormDriver& driver)
{
    if (session().isDesktop())
        return driver.open(new NewSignUpScreen);
    return driver.open(new RegisterScreen);
}

bool isLoading(const Page* page)
{
    if (auto* desktopPage = qobject_cast<const NewSignUpScreen*>(page))
        return desktopPage->isLoading();
    return qobject_cast<const RegisterScreen*>(page)->isLoading();
}

void typeAll(AccountFormDriver& driver, const Typed& typed)
{
    driver.type("firstName", typed.firstName);
    driver.type("lastName", typed.lastName);
    driver.type("email", typed.email);
    driver.type("mobile", typed.mobile);
    driver.type("password", typed.password);
}

} // namespace

class TestRegistrationPages : public QObject {
    Q_OBJECT

private slots:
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
        HttpResponse slow = FakeService::jsonAfter(R"({"success": false, "message": "Taken"})", 300);
        driver.app.service.setResponse(registerPath, slow);
        Page* page = openRegistrationPage(driver);

        // Texts go out exactly as typed, blanks included.
        typeAll(driver, {" Ravi ", "Kumar Das", "ravi@example.com", "91234 5678", "pass word+"});
        driver.click("signUpButton");

        QVERIFY(isLoading(page));
        QTRY_VERIFY(driver.visible("signUpSpinner"));
        QVERIFY(!driver.visible("signUpButton"));
        QTRY_COMPARE(driver.app.service.requestsTo(registerPath).size(), 1);
        QTRY_VERIFY(!isLoading(page));
        QVERIFY(driver.visible("signUpButton"));

        const FakeService::Request request = driver.app.service.requestsTo(registerPath).first();
        QVERIFY(request.contentType.startsWith("multipart/form-data"));
        QCOMPARE(request.fields,
                 (QList<QPair<QString, QString>>{{"email", "ravi@example.com"},
                                                 {"password", "pass word+"},
                                                 {"first_name", " Ravi "},
                                                 {"last_name", "Kumar Das"},
                                                 {"mobile", "91234 5678"},
                                                 {"device_type", deviceType},
                                                 {"device_ip", "203.0.113.7"},
                                                 {"device_token", AccountFormDriver::deviceToken}}));
        QCOMPARE(driver.messages(), QStringList{"Taken"});
        QVERIFY(!log.contains("pass word+"));
    }

    void eachRuleShowsItsMessage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        const auto row = [](const char* name, const QString& device, const char* field, const QString& text,
                            const char* message) {
            QTest::newRow(name) << device << QString::fromLatin1(field) << text << QString::fromUtf8(message);
        };
        row("desktop first name empty", desktop, "firstName", "", "Please enter First Name");
        row("desktop last name empty", desktop, "lastName", "", "Please enter Last Name");
        row("desktop email empty", desktop, "email", "", "Email is required");
        row("desktop email invalid", desktop, "email", "ravi@", "Enter valid email id");
        row("desktop password empty", desktop, "password", "", "Please enter Password");
        row("desktop password 5", desktop, "password", "12345", "Password should be atleast 6 characters");
        row("desktop password 6", desktop, "password", "123456", "");
        row("desktop mobile empty", desktop, "mobile", "", "Please enter Number");
        row("desktop mobile 9", desktop, "mobile", "123456789", "Please enter your 10 digit mobile number");
        row("desktop mobile 10 of anything", desktop, "mobile", "abc de fgh", "");
        row("phone first name empty", phone, "firstName", "", "Please enter First Name");
        row("phone email empty", phone, "email", "", "Email is Required *");
        row("phone email invalid", phone, "email", "ravi@example", "Enter valid email id");
        row("phone password empty", phone, "password", "", "Password is Required *");
        row("phone password 5", phone, "password", "12345", "Password should be atleast 6 characters");
        row("phone mobile empty", phone, "mobile", "", "Please enter Phone Number");
        row("phone mobile 9", phone, "mobile", "123456789", "Please enter your 10 digit mobile number");
        row("phone mobile 11", phone, "mobile", "12345678901", "Please enter your 10 digit mobile number");
        row("phone mobile 10 blanks", phone, "mobile", "          ", "");
        row("phone first name of blanks", phone, "firstName", "  ", "");
    }
    void eachRuleShowsItsMessage()
    {
        QFETCH(QString, deviceType);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AccountFormDriver driver(deviceType);
        driver.app.service.setResponse(registerPath,
                                       HttpResponse::json(R"({"success": false, "message": "No"})"));
        openRegistrationPage(driver);

        typeAll(driver, valid);
        driver.edit(field)->clear();
        driver.type(field, text);
        driver.click("signUpButton");

        QCOMPARE(driver.error(field), message);
        for (const char* other : {"firstName", "lastName", "email", "mobile", "password"})
            if (field != QLatin1String(other))
                QCOMPARE(driver.error(other), QString());
        if (message.isEmpty())
            QTRY_COMPARE(driver.app.service.requestsTo(registerPath).size(), 1);
        else
            QCOMPARE(driver.app.service.requestsTo(registerPath).size(), 0);
    }

    void phonePageAsksForTheLastNameAfterTheForm()
    {
        AccountFormDriver driver(phone);
        LogCapture log;
        openRegistrationPage(driver);
        typeAll(driver, {"Ravi", "", "ravi@example.com", "9123456780", "secret-1"});
        driver.click("signUpButton");

        QTRY_COMPARE(driver.messages(), QStringList{"Please enter your last name"});
        for (const char* field : {"firstName", "lastName", "email", "mobile", "password"})
            QCOMPARE(driver.error(field), QString());
        QTRY_VERIFY(log.contains("Validated"));
        QVERIFY(driver.app.service.requests().isEmpty());
    }

    void desktopMobileTakesTenCharacters()
    {
        AccountFormDriver driver(desktop);
        openRegistrationPage(driver);
        driver.type("mobile", "12345678901");
        QCOMPARE(driver.edit("mobile")->text(), "1234567890");
    }

    void repliesEndAsTheirOutcomeSays_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("messages");

        HttpResponse dropped;
        dropped.drop = true;
        HttpResponse silent;
        silent.silent = true;
        const QStringList unreachable{AccountRequest::unreachableText};
        const QStringList unavailable{AccountRequest::unavailableText};
        const QStringList unreadable{AccountRequest::unreadableText};

        QTest::newRow("desktop, accepted")
            << desktop << HttpResponse::json(accepted) << "LayoutScreen" << QStringList();
        QTest::newRow("phone, accepted") << phone << HttpResponse::json(accepted) << "Home" << QStringList();
        QTest::newRow("phone, refused")
            << phone << HttpResponse::json(R"({"success": false, "message": "Taken"})") << ""
            << QStringList{"Taken"};
        QTest::newRow("desktop, refused without message")
            << desktop << HttpResponse::json(R"({"success": 1})") << "" << QStringList{"null"};
        QTest::newRow("desktop, 500 with JSON")
            << desktop << HttpResponse::json(accepted, 500) << "" << unavailable;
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
        session().userMobile = QStringLiteral("9000000001");
        driver.app.preferences.setValue("mobile", "9000000001");
        driver.app.service.setResponse(registerPath, response);
        Page* registrationPage = openRegistrationPage(driver);

        typeAll(driver, valid);
        driver.click("signUpButton");

        QTRY_VERIFY_WITH_TIMEOUT(!isLoading(registrationPage), 5000);
        QVERIFY(driver.visible("signUpButton"));
        QCOMPARE(driver.edit("email")->text(), valid.email);
        QCOMPARE(driver.edit("password")->text(), valid.password);
        QTRY_COMPARE(driver.messages(), messages);
        // A registration never stores the mobile number nor the typed credentials.
        QCOMPARE(session().userMobile, "9000000001");
        QCOMPARE(driver.app.preferences.textValue("mobile"), "9000000001");
        QVERIFY(!driver.app.preferences.contains("email"));
        QVERIFY(!driver.app.credentials.entries.contains(SessionStore::passwordEntry));
        if (page.isEmpty()) {
            QVERIFY(!driver.openedPages().contains("LayoutScreen") && !driver.openedPages().contains("Home"));
            QVERIFY(!driver.app.preferences.contains("LoginUser"));
        } else {
            QCOMPARE(driver.openedPages(), QStringList{page});
            QCOMPARE(session().studentId, 52);
            QCOMPARE(driver.app.preferences.boolValue("LoginUser"), true);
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
        driver.click("loginLink");
        QCOMPARE(driver.openedPages(), QStringList{opened});
    }

    void passwordEyeShowsAndHides()
    {
        AccountFormDriver driver(desktop);
        openRegistrationPage(driver);
        QLineEdit* password = driver.edit("password");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        auto* field = qobject_cast<AccountFormField*>(password->parentWidget());
        QVERIFY(field && field->eyeAction());
        field->eyeAction()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        field->eyeAction()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }
};

QTEST_MAIN(TestRegistrationPages)
#include "tst_registration_pages.moc"
