/*
 * Runs every account page's request against each way a reply can fail and checks what the page
 * then shows. flows() lists twelve flows, each with its device type, posted path, how to open and
 * fill the page, its send button and, where it reads more than success, a wrong-types reply. The
 * data function crosses them with the eight failures. Each row scripts the fake service's reply,
 * sends the form and waits for the request and a single message. It then checks that no busy
 * button spins, the page stays on top, no token or stored login remains, unreadable replies are
 * logged and the password stays out of the log.
 */
#include "account_form_driver.h"

#include "accounts/account_request.h"
#include "accounts/desktop/change_password_screen.h"
#include "accounts/desktop/new_forget_password.h"
#include "accounts/desktop/new_google_sign_up_screen.h"
#include "accounts/desktop/new_login_screen.h"
#include "accounts/desktop/new_sign_up_screen.h"
#include "accounts/mobile/foregt_password_screen.h"
#include "accounts/mobile/googl_register_screen.h"
#include "accounts/mobile/login_screen.h"
#include "accounts/mobile/new_password_screen.h"
#include "accounts/mobile/register_screen.h"
#include "support/scripted_google_sign_in_client.h"
#include "widgets/busy_button.h"

#include <functional>

namespace {

// How a reply can fail to be one the flow reads.
enum class Failure {
    Status500Json,
    Status503Html,
    Status401Message,
    NotJson,
    JsonArray,
    WrongTypes,
    // Dropped and TimeOut give no reply: the fake service is told to drop the request or to stay
    // silent. Both must show the unreachable text.
    Dropped,
    TimeOut
};

// One account page's request: how to open the page, fill its form and send it.
struct Flow {
    QString deviceType;
    QString path;
    // Returns the opened page, which the test later expects still on top and searches for busy
    // buttons.
    std::function<Page*(AccountFormDriver&)> open;
    std::function<void(AccountFormDriver&)> fill;
    // The object name of the button that sends the form.
    QString button;
    // The reply of status 200 whose types are wrong for this flow; empty when the flow reads nothing
    // beyond "success".
    QByteArray wrongTypes;
};

// A success reply whose user id is a string; the sign-in and registration flows must treat it as
// wrong types.
const QByteArray idAsText =
    R"({"success":true,"message":"ok","api_token":"tok","user_data":[{"id":"41","email":"a@example.com",)"
    R"("first_name":"Asha","mobile":"9876543210"}]})";
// A success reply for the code requests whose otp is a string rather than a number.
const QByteArray otpNotANumber = R"({"success":true,"otp":"x42"})";

void fillLogin(AccountFormDriver& driver)
{
    driver.type(QStringLiteral("email"), QStringLiteral("asha@example.com"));
    driver.type(QStringLiteral("password"), QStringLiteral("secret-1"));
}

void fillRegistration(AccountFormDriver& driver)
{
    driver.type(QStringLiteral("firstName"), QStringLiteral("Ravi"));
    driver.type(QStringLiteral("lastName"), QStringLiteral("Kumar"));
    driver.type(QStringLiteral("email"), QStringLiteral("ravi@example.com"));
    driver.type(QStringLiteral("mobile"), QStringLiteral("9123456780"));
    driver.type(QStringLiteral("password"), QStringLiteral("secret-1"));
}

void fillAddress(AccountFormDriver& driver)
{
    driver.type(QStringLiteral("email"), QStringLiteral("ada@example.com"));
}

void fillNewPassword(AccountFormDriver& driver)
{
    driver.type(QStringLiteral("password"), QStringLiteral("Tr0ub4dor&3"));
    // Only some password pages have a confirmation field, and both fields get the same password.
    if (driver.has(QStringLiteral("confirmation")))
        driver.type(QStringLiteral("confirmation"), QStringLiteral("Tr0ub4dor&3"));
}

void fillMobile(AccountFormDriver& driver)
{
    // The completion pages name their number field either mobile or phone.
    driver.type(driver.has(QStringLiteral("mobile")) ? QStringLiteral("mobile") : QStringLiteral("phone"),
                QStringLiteral("9876543210"));
}

// The sign-in service flows type nothing: the account comes from the scripted client queued in the
// test.
void nothingToFill(AccountFormDriver&) {}

template<class P> std::function<Page*(AccountFormDriver&)> opens()
{
    return [](AccountFormDriver& driver) -> Page* { return driver.open(new P); };
}

const QList<std::pair<const char*, Flow>>& flows()
{
    static const QString desktop = QStringLiteral("Windows");
    static const QString phone = QStringLiteral("Android");
    static const QList<std::pair<const char*, Flow>> all{
        {"desktop login",
         {desktop, QStringLiteral("/api/login"), opens<NewLoginScreen>(), fillLogin,
          QStringLiteral("loginButton"), idAsText}},
        {"phone login",
         {phone, QStringLiteral("/api/login"), opens<LoginScreen>(), fillLogin, QStringLiteral("loginButton"),
          idAsText}},
        {"desktop registration",
         {desktop, QStringLiteral("/api/register"), opens<NewSignUpScreen>(), fillRegistration,
          QStringLiteral("signUpButton"), idAsText}},
        {"phone registration",
         {phone, QStringLiteral("/api/register"), opens<RegisterScreen>(), fillRegistration,
          QStringLiteral("signUpButton"), idAsText}},
        {"phone google sign-in",
         {phone, QStringLiteral("/api/google-login"), opens<LoginScreen>(), nothingToFill,
          QStringLiteral("googleButton"), idAsText}},
        {"phone google registration",
         {phone, QStringLiteral("/api/google-registration"), opens<RegisterScreen>(), nothingToFill,
          QStringLiteral("googleButton"), idAsText}},
        {"desktop profile completion",
         {desktop,
          QStringLiteral("/api/update-registration"),
          [](AccountFormDriver& d) -> Page* {
              // The completion pages start from the account's address, names and a registration
              // token passed in by their caller.
              return d.open(new NewGoogleSignUpScreen(QStringLiteral("ada@example.com"),
                                                      QStringLiteral("Ada"), QStringLiteral("Lovelace"),
                                                      QStringLiteral("reg-token")));
          },
          fillMobile,
          QStringLiteral("signUpButton"),
          {}}},
        {"phone profile completion",
         {phone,
          QStringLiteral("/api/update-registration"),
          [](AccountFormDriver& d) -> Page* {
              return d.open(new GooglRegisterScreen(QStringLiteral("ada@example.com"), QStringLiteral("Ada"),
                                                    QStringLiteral("Lovelace"), QStringLiteral("reg-token")));
          },
          fillMobile,
          QStringLiteral("signUpButton"),
          {}}},
        {"desktop code request",
         {desktop, QStringLiteral("/api/forget-password"), opens<NewForgetPassword>(), fillAddress,
          QStringLiteral("nextButton"), otpNotANumber}},
        {"phone code request",
         {phone, QStringLiteral("/api/forget-password"), opens<ForegtPasswordScreen>(), fillAddress,
          QStringLiteral("nextButton"), otpNotANumber}},
        {"phone password reset",
         {phone,
          QStringLiteral("/api/reset-password"),
          [](AccountFormDriver& d) -> Page* {
              return d.open(new NewPasswordScreen(QStringLiteral("ada@example.com")));
          },
          fillNewPassword,
          QStringLiteral("saveButton"),
          {}}},
        {"desktop password change",
         {desktop,
          QStringLiteral("/api/reset-password"),
          [](AccountFormDriver& d) -> Page* {
              return d.open(new ChangePasswordScreen(QStringLiteral("ada@example.com"), 0));
          },
          fillNewPassword,
          QStringLiteral("nextButton"),
          {}}},
    };
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

// Every account page says what went wrong when no usable reply came: another status (with the
// service's own "message" when it sent one), an answer that cannot be read (with the reason in the
// log), or no answer at all.
class TestAccountFailures : public QObject {
    Q_OBJECT

private slots:
    void eachFailureShowsItsMessage_data()
    {
        // Rows cross all flows with all failures, less the wrong-types case for the four flows
        // without such a reply. That gives 12 * 8 - 4 = 92 rows, named like "desktop login, not
        // JSON".
        QTest::addColumn<int>("flow");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("shown");
        // The expected texts are the request class's own constants, so the test follows them if
        // they change.
        const QString unavailable = QString::fromLatin1(AccountRequest::unavailableText);
        const QString unreadable = QString::fromLatin1(AccountRequest::unreadableText);
        const QString unreachable = QString::fromLatin1(AccountRequest::unreachableText);
        // Every failure except the 401 expects a fixed text; the 401 expects the message its reply
        // carries.
        const QList<std::pair<const char*, std::pair<Failure, QString>>> failures{
            {"500 with JSON", {Failure::Status500Json, unavailable}},
            {"503 with HTML", {Failure::Status503Html, unavailable}},
            {"401 with a JSON message",
             {Failure::Status401Message, QStringLiteral("Invalid email or password")}},
            {"not JSON", {Failure::NotJson, unreadable}},
            {"a JSON array", {Failure::JsonArray, unreadable}},
            {"wrong types", {Failure::WrongTypes, unreadable}},
            {"dropped", {Failure::Dropped, unreachable}},
            {"time-out", {Failure::TimeOut, unreachable}},
        };
        for (int i = 0; i < flows().size(); ++i) {
            const auto& [flowName, flow] = flows().at(i);
            for (const auto& [failureName, failure] : failures) {
                if (failure.first == Failure::WrongTypes && flow.wrongTypes.isEmpty())
                    continue;
                QTest::addRow("%s, %s", flowName, failureName) << i << failure.first << failure.second;
            }
        }
    }
    void eachFailureShowsItsMessage()
    {
        QFETCH(int, flow);
        QFETCH(Failure, failure);
        QFETCH(QString, shown);
        const Flow& f = flows().at(flow).second;
        // Made before the pages, so it outlives them.
        ScriptedGoogleSignInClient google;
        AccountFormDriver driver(f.deviceType);
        // One account is queued for whichever flow presses its sign-in button; the other flows
        // leave it unused.
        google.enqueue(GoogleSignInAccount{QStringLiteral("108234567890123456789"),
                                           QStringLiteral("ada@example.com"),
                                           QStringLiteral("Ada Lovelace")});
        driver.app.registry.provide<GoogleSignInClient>(&google);
        // Captures the log from here on, before any request is sent.
        LogCapture log;

        HttpResponse response;
        switch (failure) {
        case Failure::Status500Json:
            // A body that reads as success under status 500, so the status alone must decide the
            // outcome.
            response = HttpResponse::json(R"({"success":true,"otp":1})", 500);
            break;
        case Failure::Status401Message:
            response = HttpResponse::json(R"({"success":false,"message":"Invalid email or password"})", 401);
            break;
        case Failure::Status503Html:
            response = HttpResponse::text("<html>Service Unavailable</html>", 503);
            break;
        case Failure::NotJson:
            // An HTML body with no status given, so only the body is at fault.
            response = HttpResponse::text("<html>oops</html>");
            break;
        case Failure::JsonArray:
            // Valid JSON, but an array where the flow reads an object.
            response = HttpResponse::json("[]");
            break;
        case Failure::WrongTypes:
            response = HttpResponse::json(f.wrongTypes);
            break;
        case Failure::Dropped:
            response.drop = true;
            break;
        case Failure::TimeOut:
            // No answer at all: the request must end through the driver's 1500 ms timeout, well
            // within the 5000 ms the message check waits.
            response.silent = true;
            break;
        }
        // The reply is set for the flow's path before the page is opened and the form sent.
        driver.app.service.setResponse(f.path, response);
        Page* page = f.open(driver);
        f.fill(driver);
        driver.click(f.button);

        // Waits until the page has actually posted to the flow's path.
        QTRY_VERIFY(!driver.app.service.requestsTo(f.path).isEmpty());
        // Nothing spins once the outcome is known, and the page says what it was.
        QTRY_COMPARE_WITH_TIMEOUT(driver.messages(), QStringList{shown}, 5000);
        for (BusyButton* button : page->findChildren<BusyButton*>())
            QVERIFY(!button->isBusy());
        // The page stays on top of the navigator, no token is kept and no login is stored.
        QCOMPARE(driver.app.navigator.top(), page);
        QCOMPARE(session().apiToken, QString());
        QVERIFY(!driver.app.preferences.contains(QStringLiteral("LoginUser")));
        // An unreadable reply must leave its reason in the log after the API Error prefix; the
        // full log is printed when this check fails.
        if (shown == QLatin1String(AccountRequest::unreadableText))
            QVERIFY2(log.indexOf(QStringLiteral("API Error: ")) >= 0, qPrintable(log.joined()));
        // The password typed by the login and registration fills never reaches the log.
        QVERIFY(!log.contains(QStringLiteral("secret-1")));
    }
};

QTEST_MAIN(TestAccountFailures)
#include "tst_account_failures.moc"
