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
enum class Failure { Status500Json, Status503Html, NotJson, JsonArray, WrongTypes, Dropped, TimeOut };

// One account page's request: how to open the page, fill its form and send it.
struct Flow {
    QString deviceType;
    QString path;
    std::function<Page*(AccountFormDriver&)> open;
    std::function<void(AccountFormDriver&)> fill;
    QString button;
    // The reply of status 200 whose types are wrong for this flow; empty when the flow reads nothing
    // beyond "success".
    QByteArray wrongTypes;
};

const QByteArray idAsText =
    R"({"success":true,"message":"ok","api_token":"tok","user_data":[{"id":"41","email":"a@example.com",)"
    R"("first_name":"Asha","mobile":"9876543210"}]})";
const QByteArray otpNotANumber = R"({"success":true,"otp":"x42"})";

void fillLogin(AccountFormDriver& driver)
{
    driver.type("email", "asha@example.com");
    driver.type("password", "secret-1");
}

void fillRegistration(AccountFormDriver& driver)
{
    driver.type("firstName", "Ravi");
    driver.type("lastName", "Kumar");
    driver.type("email", "ravi@example.com");
    driver.type("mobile", "9123456780");
    driver.type("password", "secret-1");
}

void fillAddress(AccountFormDriver& driver)
{
    driver.type("email", "ada@example.com");
}

void fillNewPassword(AccountFormDriver& driver)
{
    driver.type("password", "Tr0ub4dor&3");
    if (driver.has("confirmation"))
        driver.type("confirmation", "Tr0ub4dor&3");
}

void fillMobile(AccountFormDriver& driver)
{
    driver.type(driver.has("mobile") ? "mobile" : "phone", "9876543210");
}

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
         {desktop, "/api/login", opens<NewLoginScreen>(), fillLogin, "loginButton", idAsText}},
        {"phone login", {phone, "/api/login", opens<LoginScreen>(), fillLogin, "loginButton", idAsText}},
        {"desktop registration",
         {desktop, "/api/register", opens<NewSignUpScreen>(), fillRegistration, "signUpButton", idAsText}},
        {"phone registration",
         {phone, "/api/register", opens<RegisterScreen>(), fillRegistration, "signUpButton", idAsText}},
        {"phone google sign-in",
         {phone, "/api/google-login", opens<LoginScreen>(), nothingToFill, "googleButton", idAsText}},
        {"phone google registration",
         {phone, "/api/google-registration", opens<RegisterScreen>(), nothingToFill, "googleButton",
          idAsText}},
        {"desktop profile completion",
         {desktop,
          "/api/update-registration",
          [](AccountFormDriver& d) -> Page* {
              return d.open(new NewGoogleSignUpScreen("ada@example.com", "Ada", "Lovelace", "reg-token"));
          },
          fillMobile,
          "signUpButton",
          {}}},
        {"phone profile completion",
         {phone,
          "/api/update-registration",
          [](AccountFormDriver& d) -> Page* {
              return d.open(new GooglRegisterScreen("ada@example.com", "Ada", "Lovelace", "reg-token"));
          },
          fillMobile,
          "signUpButton",
          {}}},
        {"desktop code request",
         {desktop, "/api/forget-password", opens<NewForgetPassword>(), fillAddress, "nextButton",
          otpNotANumber}},
        {"phone code request",
         {phone, "/api/forget-password", opens<ForegtPasswordScreen>(), fillAddress, "nextButton",
          otpNotANumber}},
        {"phone password reset",
         {phone,
          "/api/reset-password",
          [](AccountFormDriver& d) -> Page* { return d.open(new NewPasswordScreen("ada@example.com")); },
          fillNewPassword,
          "saveButton",
          {}}},
        {"desktop password change",
         {desktop,
          "/api/reset-password",
          [](AccountFormDriver& d) -> Page* {
              return d.open(new ChangePasswordScreen("ada@example.com", 0));
          },
          fillNewPassword,
          "nextButton",
          {}}},
    };
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

// Every account page says what went wrong when no usable reply came: another status, an answer that
// cannot be read (with the reason in the log), or no answer at all.
class TestAccountFailures : public QObject {
    Q_OBJECT

private slots:
    void eachFailureShowsItsMessage_data()
    {
        QTest::addColumn<int>("flow");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("shown");
        const QString unavailable = QString::fromLatin1(AccountRequest::unavailableText);
        const QString unreadable = QString::fromLatin1(AccountRequest::unreadableText);
        const QString unreachable = QString::fromLatin1(AccountRequest::unreachableText);
        const QList<std::pair<const char*, std::pair<Failure, QString>>> failures{
            {"500 with JSON", {Failure::Status500Json, unavailable}},
            {"503 with HTML", {Failure::Status503Html, unavailable}},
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
        google.enqueue(GoogleSignInAccount{"108234567890123456789", "ada@example.com", "Ada Lovelace"});
        driver.app.registry.provide<GoogleSignInClient>(&google);
        LogCapture log;

        HttpResponse response;
        switch (failure) {
        case Failure::Status500Json:
            response = HttpResponse::json(R"({"success":true,"otp":1})", 500);
            break;
        case Failure::Status503Html:
            response = HttpResponse::text("<html>Service Unavailable</html>", 503);
            break;
        case Failure::NotJson:
            response = HttpResponse::text("<html>oops</html>");
            break;
        case Failure::JsonArray:
            response = HttpResponse::json("[]");
            break;
        case Failure::WrongTypes:
            response = HttpResponse::json(f.wrongTypes);
            break;
        case Failure::Dropped:
            response.drop = true;
            break;
        case Failure::TimeOut:
            response.silent = true;
            break;
        }
        driver.app.service.setResponse(f.path, response);
        Page* page = f.open(driver);
        f.fill(driver);
        driver.click(f.button);

        QTRY_VERIFY(!driver.app.service.requestsTo(f.path).isEmpty());
        // Nothing spins once the outcome is known, and the page says what it was.
        QTRY_COMPARE_WITH_TIMEOUT(driver.messages(), QStringList{shown}, 5000);
        for (BusyButton* button : page->findChildren<BusyButton*>())
            QVERIFY(!button->isBusy());
        QCOMPARE(driver.app.navigator.top(), page);
        QCOMPARE(session().apiToken, QString());
        QVERIFY(!driver.app.preferences.contains("LoginUser"));
        if (shown == QLatin1String(AccountRequest::unreadableText))
            QVERIFY2(log.indexOf(QStringLiteral("API Error: ")) >= 0, qPrintable(log.joined()));
        QVERIFY(!log.contains(QStringLiteral("secret-1")));
    }
};

QTEST_MAIN(TestAccountFailures)
#include "tst_account_failures.moc"
