/*
 * Drives the password-recovery flow on both the phone pages and the desktop pages through a
 * PageTestApp harness. The harness provides a fake service that returns a canned reply per path, a
 * navigator that has the real account pages registered, and a messenger whose shown signal is
 * spied. It also keeps a record of every page opened. Each test types into form fields found by
 * object name and clicks the page's form button. It then checks the requests sent, the snack-bar
 * texts and colours, the field errors, which page is on top, and that codes and passwords never
 * reach the log. A fresh harness and spy are built before each test and torn down after it.
 */
#include "accounts/account_request.h"
#include "accounts/desktop/change_password_screen.h"
#include "accounts/desktop/new_forget_password.h"
#include "accounts/desktop/new_verification_screen.h"
#include "accounts/mobile/foregt_password_screen.h"
#include "accounts/mobile/new_password_screen.h"
#include "accounts/mobile/verification_screen.h"
#include "accounts/pages/account_form_field.h"
#include "accounts/password_recovery.h"
#include "accounts/registration/accounts_pages.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"
#include "widgets/busy_button.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString forgetPath = QStringLiteral("/api/forget-password");
const QString resetPath = QStringLiteral("/api/reset-password");
// Colours are kept as HexArgb strings so they compare directly with the strings built by
// shownMessages.
const QString standardColour = Messenger::standardBackground().name(QColor::HexArgb);
const QString darkColour = Messenger::darkBackground().name(QColor::HexArgb);

// One emission of Messenger::shown, reduced to comparable strings.
struct Shown {
    QString text;
    QString colour;
};

// Turns each recorded emission into a text and colour pair: argument 0 is the text, and argument 1
// is a QColor rendered as HexArgb. Emission order is kept, so an expected list can be compared
// element by element.
QList<Shown> shownMessages(const QSignalSpy& spy)
{
    QList<Shown> shown;
    for (const QList<QVariant>& call : spy)
        shown.append({call.at(0).toString(), call.at(1).value<QColor>().name(QColor::HexArgb)});
    return shown;
}

// Finds a form field by its object name, such as "email", "otp", "password" or "confirmation".
AccountFormField* field(QWidget* page, const char* name)
{
    return page->findChild<AccountFormField*>(QString::fromLatin1(name));
}

// Writes straight into the field's line edit, so no key events are simulated.
void type(QWidget* page, const char* name, const QString& text)
{
    field(page, name)->edit()->setText(text);
}

// The page's one form button: "NEXT", or "SAVE" on the phone reset page.
void tap(QWidget* page)
{
    // The phone reset page has no "nextButton", so the lookup falls back to "saveButton"; a page
    // with neither fails the test.
    auto* button = page->findChild<QPushButton*>(QStringLiteral("nextButton"));
    if (!button)
        button = page->findChild<QPushButton*>(QStringLiteral("saveButton"));
    QVERIFY(button);
    button->click();
}

// Builds an accepted forget-password reply that carries the code as a JSON number, which is the
// shape the code pages expect.
HttpResponse otpReply(int otp)
{
    return HttpResponse::json(
        QStringLiteral(R"({"success":true,"otp":%1,"message":"sent"})").arg(otp).toUtf8());
}

} // namespace

// Each slot runs against the fresh PageTestApp that init creates. The spy in messages counts every
// snack bar shown during that slot.
class TestPasswordRecovery : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new harness per test keeps fake replies, recorded requests and the opened-page list
        // from leaking between rows.
        app = std::make_unique<PageTestApp>();
        // The account pages as the application registers them, so each page opens the next for real.
        app->registerPages<AccountsPages>();
        // A plain page under everything keeps the stack non-empty, and it is counted in later
        // depth checks: with it, the end-to-end flow reaches a depth of 5.
        app->navigator.push(new Page); // the splash at the bottom
        app->navigator.resize(1000, 700);
        // The spy is attached to this harness's messenger, so it must be rebuilt whenever the
        // harness is.
        messages = std::make_unique<QSignalSpy>(&app->messenger, &Messenger::shown);
    }
    void cleanup()
    {
        // The spy is reset before the harness because it was made from the harness's messenger.
        messages.reset();
        app.reset();
    }

    void requestSendsTheAddressAndOpensTheCodePage_data()
    {
        QTest::addColumn<QString>("emailPage");
        QTest::addColumn<QString>("codePage");
        QTest::newRow("phone") << "ForegtPasswordScreen"
                               << "VerificationScreen";
        QTest::newRow("desktop") << "NewForgetPassword"
                                 << "NewVerificationScreen";
    }
    // An accepted reply must send only the address as multipart form data. It must then open the
    // matching code page with the address and the numeric code, and the code must never be logged.
    void requestSendsTheAddressAndOpensTheCodePage()
    {
        QFETCH(QString, emailPage);
        QFETCH(QString, codePage);
        LogCapture log;
        HttpResponse reply = otpReply(583201);
        // The 150 ms delay keeps the reply pending long enough to see the button busy right after
        // the click.
        reply.delayMs = 150;
        app->service.setResponse(forgetPath, reply);
        Page* page = app->navigator.open(emailPage);
        type(page, "email", QStringLiteral("ada+1@example.com"));
        tap(page);
        QVERIFY(page->findChild<BusyButton*>()->isBusy());
        // QTRY waits for the delayed reply; the code page is expected on top once it arrives.
        QTRY_COMPARE(app->navigator.top()->pageName(), codePage);

        const auto requests = app->service.requestsTo(forgetPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().fieldNames(), QStringList{QStringLiteral("email")});
        QCOMPARE(requests.first().field(QStringLiteral("email")), QStringLiteral("ada+1@example.com"));
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        // Once the reply is handled, the button is idle again and the e-mail page keeps the typed
        // address.
        QVERIFY(!page->findChild<BusyButton*>()->isBusy());
        QCOMPARE(field(page, "email")->text(), QStringLiteral("ada+1@example.com"));

        const Navigator::Request opened = app->openedPages.last();
        QCOMPARE(opened.args.value(QStringLiteral("email")).toString(), QStringLiteral("ada+1@example.com"));
        // The code travels as a QJsonValue inside the QVariant, so it stays a JSON number: 583201
        // must read back as a double equal to 583201.
        const QJsonValue otp = opened.args.value(QStringLiteral("otp")).value<QJsonValue>();
        QVERIFY(otp.isDouble());
        QCOMPARE(otp.toInteger(), 583201);

        // The request body is logged under these two labels, yet the code from the reply must not
        // appear anywhere in the log.
        QVERIFY(log.indexOf(QStringLiteral("requestBody: ")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: ")) >= 0);
        QVERIFY2(!log.joined().contains(QStringLiteral("583201")), qPrintable(log.joined()));
    }

    // Every row is built for both e-mail pages. Each row pairs a reply with the single snack-bar
    // text that must follow it.
    void requestOutcomes_data()
    {
        QTest::addColumn<QString>("emailPage");
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<QStringList>("shown");
        // Expected texts come from the class constants, so a wording change there does not break
        // these rows.
        const QStringList wrong{QString::fromLatin1(PasswordRecovery::somethingWrongText)};
        const QStringList unreachable{QString::fromLatin1(AccountRequest::unreachableText)};
        const QStringList unavailable{QString::fromLatin1(AccountRequest::unavailableText)};
        const QStringList unreadable{QString::fromLatin1(AccountRequest::unreadableText)};
        for (const char* page : {"ForegtPasswordScreen", "NewForgetPassword"}) {
            const QString name = QString::fromLatin1(page);
            QTest::addRow("%s refused", page)
                << name << HttpResponse::json(R"({"success":false,"message":"No such user"})") << wrong;
            // The string "true" is not treated as success; only a JSON boolean is.
            QTest::addRow("%s success as text", page)
                << name << HttpResponse::json(R"({"success":"true","otp":1})") << wrong;
            // A 500 status wins over an accepted JSON body and yields the unavailable text.
            QTest::addRow("%s status 500 with JSON", page)
                << name << HttpResponse::json(R"({"success":true,"otp":1})", 500) << unavailable;
            QTest::addRow("%s status 500 with HTML", page)
                << name << HttpResponse::text("<html>oops</html>", 500) << unavailable;
            QTest::addRow("%s 200 not JSON", page)
                << name << HttpResponse::text("<html>oops</html>") << unreadable;
            // An accepted reply without a usable code opens no code page.
            QTest::addRow("%s success without otp", page)
                << name << HttpResponse::json(R"({"success":true})") << unreadable;
            // Empty, non-numeric, fractional and null codes are all rejected as unreadable, just
            // like a missing code.
            QTest::addRow("%s otp empty", page)
                << name << HttpResponse::json(R"({"success":true,"otp":""})") << unreadable;
            QTest::addRow("%s otp not a number", page)
                << name << HttpResponse::json(R"({"success":true,"otp":"4a2"})") << unreadable;
            QTest::addRow("%s otp a fraction", page)
                << name << HttpResponse::json(R"({"success":true,"otp":4.5})") << unreadable;
            QTest::addRow("%s otp null", page)
                << name << HttpResponse::json(R"({"success":true,"otp":null})") << unreadable;
            // A dropped reply never answers, which stands for a connection that fails and yields
            // the unreachable text.
            HttpResponse dropped;
            dropped.drop = true;
            QTest::addRow("%s dropped", page) << name << dropped << unreachable;
        }
    }
    void requestOutcomes()
    {
        QFETCH(QString, emailPage);
        QFETCH(HttpResponse, reply);
        QFETCH(QStringList, shown);
        app->service.setResponse(forgetPath, reply);
        Page* page = app->navigator.open(emailPage);
        type(page, "email", QStringLiteral("ada@example.com"));
        tap(page);
        // The first wait makes sure the request was sent; the second waits for the button to go
        // idle after the reply is handled.
        QTRY_VERIFY(!app->service.requestsTo(forgetPath).isEmpty());
        QTRY_VERIFY(!page->findChild<BusyButton*>()->isBusy());
        // One extra event-loop pass lets any message queued after the button goes idle reach the
        // spy before it is counted.
        QTest::qWait(0);
        QStringList texts;
        for (const Shown& s : shownMessages(*messages)) {
            texts << s.text;
            // Every failure text is shown in the standard colour, not the dark one.
            QCOMPARE(s.colour, standardColour);
        }
        QCOMPARE(texts, shown);
        // No row opens the code page, so the e-mail page stays on top.
        QCOMPARE(app->navigator.top(), page);
    }

    // The wording of the empty-address error differs between the phone ("Email is Required *") and
    // the desktop ("Email is required").
    void addressRules_data()
    {
        QTest::addColumn<QString>("emailPage");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("phone empty") << "ForegtPasswordScreen"
                                     << ""
                                     << "Email is Required *";
        QTest::newRow("phone no domain") << "ForegtPasswordScreen"
                                         << "ada@"
                                         << "Enter valid email id";
        QTest::newRow("desktop empty") << "NewForgetPassword"
                                       << ""
                                       << "Email is required";
        QTest::newRow("desktop no at") << "NewForgetPassword"
                                       << "ada.example.com"
                                       << "Enter valid email id";
    }
    void addressRules()
    {
        QFETCH(QString, emailPage);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Page* page = app->navigator.open(emailPage);
        type(page, "email", typed);
        tap(page);
        // The error appears synchronously on the click, before any network activity.
        QCOMPARE(field(page, "email")->error(), message);
        // The 50 ms pause gives any stray request time to arrive before asserting that none was
        // sent.
        QTest::qWait(50);
        QVERIFY(app->service.requests().isEmpty());
        QVERIFY(!page->findChild<BusyButton*>()->isBusy());
    }

    // Each row opens a code page holding a known code, types a guess, and states the page it
    // should open, the snack bar and the field error. An empty string in a column means the page
    // stays, no snack bar is shown, or no error appears.
    void codeCheck_data()
    {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QJsonValue>("otp");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opens");   // empty: stays
        QTest::addColumn<QString>("message"); // snack bar, empty: none
        QTest::addColumn<QString>("error");   // under the field
        const QString wrong = QString::fromLatin1(PasswordRecovery::wrongCodeText);
        // Each phone or desktop code page is paired with the page it opens on a match.
        const struct {
            const char* page;
            const char* next;
        } pages[] = {{"VerificationScreen", "NewPasswordScreen"},
                     {"NewVerificationScreen", "ChangePasswordScreen"}};
        for (const auto& p : pages) {
            const QString page = QString::fromLatin1(p.page);
            const QString next = QString::fromLatin1(p.next);
            QTest::addRow("%s equal", p.page) << page << QJsonValue(42) << "42" << next << ""
                                              << "";
            // A typed "0042" and "+42" both match the code 42, which implies a numeric comparison,
            // whereas "-42" shows the wrong-code text.
            QTest::addRow("%s leading zeros", p.page) << page << QJsonValue(42) << "0042" << next << ""
                                                      << "";
            QTest::addRow("%s plus sign", p.page) << page << QJsonValue(42) << "+42" << next << ""
                                                  << "";
            QTest::addRow("%s differs", p.page) << page << QJsonValue(42) << "43"
                                                << "" << wrong << "";
            QTest::addRow("%s negative", p.page) << page << QJsonValue(42) << "-42"
                                                 << "" << wrong << "";
            // A guess that is not a plain number, such as "4a2" or " 42", changes nothing: no page
            // opens, no snack bar is shown and no field error appears.
            QTest::addRow("%s not a number", p.page) << page << QJsonValue(42) << "4a2"
                                                     << ""
                                                     << ""
                                                     << "";
            QTest::addRow("%s blank inside", p.page) << page << QJsonValue(42) << " 42"
                                                     << ""
                                                     << ""
                                                     << "";
            // Only an empty guess produces a field error, and it shows no snack bar.
            QTest::addRow("%s empty", p.page) << page << QJsonValue(42) << ""
                                              << ""
                                              << ""
                                              << "Please enter OTP.";
            // A code sent as the text "042" still matches a typed "0042", so text codes are
            // compared by number too.
            QTest::addRow("%s code as text", p.page)
                << page << QJsonValue(QStringLiteral("42")) << "42" << next << ""
                << "";
            QTest::addRow("%s code as text, typed with zeros", p.page)
                << page << QJsonValue(QStringLiteral("042")) << "0042" << next << ""
                << "";
            QTest::addRow("%s code as text differs", p.page)
                << page << QJsonValue(QStringLiteral("42")) << "43"
                << "" << wrong << "";
            // With no code passed to the page, every guess is treated as wrong.
            QTest::addRow("%s no code", p.page) << page << QJsonValue(QJsonValue::Undefined) << "42"
                                                << "" << wrong << "";
            // A 30-digit guess is too big for any integer and is reported as wrong.
            QTest::addRow("%s huge typed", p.page)
                << page << QJsonValue(42) << "123456789012345678901234567890"
                << "" << wrong << "";
        }
    }
    void codeCheck()
    {
        QFETCH(QString, codePage);
        QFETCH(QJsonValue, otp);
        QFETCH(QString, typed);
        QFETCH(QString, opens);
        QFETCH(QString, message);
        QFETCH(QString, error);
        LogCapture log;
        // The code page is opened with the code wrapped the same way the e-mail page passes it,
        // together with the address.
        Page* page =
            app->navigator.open(codePage, {{QStringLiteral("otp"), QVariant::fromValue(otp)},
                                           {QStringLiteral("email"), QStringLiteral("ada@example.com")}});
        type(page, "otp", typed);
        tap(page);
        QCOMPARE(field(page, "otp")->error(), error);
        // Staying means the code page itself is still on top. Opening means the next page received
        // the address, and the desktop page also received mode 1.
        if (opens.isEmpty()) {
            QCOMPARE(app->navigator.top(), page);
        } else {
            QCOMPARE(app->navigator.top()->pageName(), opens);
            const QVariantMap args = app->openedPages.last().args;
            QCOMPARE(args.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
            if (opens == QLatin1String("ChangePasswordScreen"))
                QCOMPARE(args.value(QStringLiteral("mode")).toInt(), 1);
        }
        // At most one snack bar may follow a single click.
        QCOMPARE(messages->size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(messages->first().at(0).toString(), message);
        QVERIFY(app->service.requests().isEmpty());
        // Checking the code is local: no request is made, and the code 42 never reaches the log.
        QVERIFY(!log.contains(QStringLiteral("42")));
    }

    void resendDoesNothing()
    {
        Page* page = app->navigator.open(QStringLiteral("VerificationScreen"),
                                         {{QStringLiteral("otp"), QVariant::fromValue(QJsonValue(7))},
                                          {QStringLiteral("email"), QStringLiteral("ada@example.com")}});
        // Resend is inert: after a 20 ms pause there is still no request, no navigation and no
        // message.
        page->findChild<QPushButton*>(QStringLiteral("resend"))->click();
        QTest::qWait(20);
        QCOMPARE(app->navigator.top(), page);
        QVERIFY(app->service.requests().isEmpty());
        QVERIFY(messages->isEmpty());
    }

    // Phone pages return to "LoginScreen" and desktop pages to "NewLoginScreen".
    void backToLoginOpensTheLoginPage_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("login");
        QTest::newRow("phone e-mail") << "ForegtPasswordScreen"
                                      << "LoginScreen";
        QTest::newRow("phone code") << "VerificationScreen"
                                    << "LoginScreen";
        QTest::newRow("phone reset") << "NewPasswordScreen"
                                     << "LoginScreen";
        QTest::newRow("desktop e-mail") << "NewForgetPassword"
                                        << "NewLoginScreen";
        QTest::newRow("desktop code") << "NewVerificationScreen"
                                      << "NewLoginScreen";
    }
    void backToLoginOpensTheLoginPage()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, login);
        Page* page =
            app->navigator.open(pageName, {{QStringLiteral("email"), QStringLiteral("ada@example.com")}});
        page->findChild<QPushButton*>(QStringLiteral("backToLogin"))->click();
        // The check reads the last open request rather than the top page, so it records what was
        // asked of the navigator.
        QCOMPARE(app->openedPages.last().page, login);
    }

    // An empty field shows its own message. A password of 5 characters fails the length rule,
    // while 6 characters pass. The confirmation must match exactly, including case and trailing
    // blanks.
    void newPasswordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("confirmationError");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Please enter new password"
                                    << "Please re-enter new password";
        QTest::newRow("five characters") << "abcde"
                                         << "abcde"
                                         << "Password should be atleast 6 characters"
                                         << "";
        QTest::newRow("case differs") << "Secret1"
                                      << "secret1"
                                      << ""
                                      << "New and confirm password mismatched";
        QTest::newRow("trailing blank") << "Secret1"
                                        << "Secret1 "
                                        << ""
                                        << "New and confirm password mismatched";
        QTest::newRow("six characters") << "abcdef"
                                        << "abcdef"
                                        << ""
                                        << "";
    }
    void newPasswordRules()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, passwordError);
        QFETCH(QString, confirmationError);
        LogCapture log;
        app->service.setResponse(resetPath, HttpResponse::json(R"({"success":true,"data":"done"})"));
        // The reset page is built directly with the address and pushed, bypassing navigator.open;
        // its e-mail field is read-only and shows that address.
        auto* page = new NewPasswordScreen(QStringLiteral("ada@example.com"));
        app->navigator.push(page);
        QVERIFY(page->emailField()->edit()->isReadOnly());
        QCOMPARE(page->emailField()->text(), QStringLiteral("ada@example.com"));
        type(page, "password", password);
        type(page, "confirmation", confirmation);
        tap(page);
        QCOMPARE(page->passwordField()->error(), passwordError);
        QCOMPARE(page->confirmationField()->error(), confirmationError);
        // A request is made only when neither field has an error. For valid rows, QTRY waits for
        // the request; for invalid rows, a count of 0 is expected.
        const bool valid = passwordError.isEmpty() && confirmationError.isEmpty();
        QVERIFY(log.contains(valid ? QStringLiteral("Validated") : QStringLiteral("Not Validated")));
        QTRY_COMPARE(app->service.requestsTo(resetPath).size(), valid ? 1 : 0);
    }

    // Each row gives a reset reply, the one snack bar it must produce, that snack bar's colour,
    // and whether the login page is opened.
    void resetOutcomes_data()
    {
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<QString>("text"); // empty: nothing shown
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("opensLogin");
        // On acceptance, the reply's "data" text is shown in the standard colour and the phone
        // login page opens.
        QTest::newRow("accepted") << HttpResponse::json(R"({"success":true,"data":"Password changed"})")
                                  << "Password changed" << standardColour << true;
        // On a refusal, the "data" text is shown in the dark colour and "message" is ignored; with
        // no "data" at all, the text "null" is shown.
        QTest::newRow("refused") << HttpResponse::json(
                                        R"({"success":false,"data":"Same as before","message":"m"})")
                                 << "Same as before" << darkColour << false;
        QTest::newRow("refused without data")
            << HttpResponse::json(R"({"success":false})") << "null" << darkColour << false;
        // Responses that are malformed or failed fall back to the shared texts in the standard
        // colour and open nothing.
        QTest::newRow("success as text")
            << HttpResponse::json(R"({"success":"true","data":"x"})")
            << QString::fromLatin1(PasswordRecovery::somethingWrongText) << standardColour << false;
        QTest::newRow("status 500") << HttpResponse::json(R"({"success":true,"data":"x"})", 500)
                                    << QString::fromLatin1(AccountRequest::unavailableText) << standardColour
                                    << false;
        QTest::newRow("not JSON") << HttpResponse::text("<html></html>")
                                  << QString::fromLatin1(AccountRequest::unreadableText) << standardColour
                                  << false;
    }
    void resetOutcomes()
    {
        QFETCH(HttpResponse, reply);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(bool, opensLogin);
        LogCapture log;
        app->service.setResponse(resetPath, reply);
        auto* page = new NewPasswordScreen(QStringLiteral("ada@example.com"));
        app->navigator.push(page);
        type(page, "password", QStringLiteral("Tr0ub4dor&3"));
        type(page, "confirmation", QStringLiteral("Tr0ub4dor&3"));
        tap(page);
        // The save button turns busy on the click and goes idle only after the reply is handled.
        QVERIFY(page->saveButton()->isBusy());
        QTRY_VERIFY(!page->saveButton()->isBusy());

        const auto requests = app->service.requestsTo(resetPath);
        QCOMPARE(requests.size(), 1);
        // The reset request carries exactly the address and the new password, in that order.
        QCOMPARE(requests.first().fieldNames(),
                 (QStringList{QStringLiteral("email"), QStringLiteral("password")}));
        QCOMPARE(requests.first().field(QStringLiteral("password")), QStringLiteral("Tr0ub4dor&3"));
        const QList<Shown> shown = shownMessages(*messages);
        QCOMPARE(shown.size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty()) {
            QCOMPARE(shown.first().text, text);
            QCOMPARE(shown.first().colour, colour);
        }
        // The directly pushed reset page is not recorded in openedPages, so the only entry can be
        // the login page.
        QCOMPARE(app->openedPages.size(), opensLogin ? 1 : 0);
        if (opensLogin)
            QCOMPARE(app->openedPages.first().page, QStringLiteral("LoginScreen"));
        // When the reset fails, the typed password stays in place so the user can try again.
        if (!opensLogin)
            QCOMPARE(page->passwordField()->text(), QStringLiteral("Tr0ub4dor&3"));
        // "catch some data" is logged only when the body cannot be parsed as JSON.
        QCOMPARE(log.contains(QStringLiteral("catch some data")),
                 QTest::currentDataTag() == QByteArray("not JSON"));
        QVERIFY(!log.contains(QStringLiteral("Tr0ub4dor")));
    }

    // The whole phone recovery through the navigator: the code travels from the reply to the code page
    // without reaching the log, and the reset carries only the address and the new password.
    void phoneRecoveryEndToEnd()
    {
        // The forget reply carries 907314, and the same value is expected to be absent from the
        // log at the end.
        LogCapture log;
        app->service.setResponse(forgetPath, otpReply(907314));
        app->service.setResponse(resetPath,
                                 HttpResponse::json(R"({"success":true,"data":"Password changed"})"));
        Page* emailPage = app->navigator.open(QStringLiteral("ForegtPasswordScreen"));
        type(emailPage, "email", QStringLiteral("ada@example.com"));
        tap(emailPage);
        QTRY_COMPARE(app->navigator.top()->pageName(), QStringLiteral("VerificationScreen"));
        Page* codePage = app->navigator.top();
        // A guess that is one off shows the wrong-code snack bar and leaves the code page in
        // place; the correct code then opens the reset page synchronously.
        type(codePage, "otp", QStringLiteral("907315"));
        tap(codePage);
        QCOMPARE(messages->last().at(0).toString(), QString::fromLatin1(PasswordRecovery::wrongCodeText));
        type(codePage, "otp", QStringLiteral("907314"));
        tap(codePage);
        QCOMPARE(app->navigator.top()->pageName(), QStringLiteral("NewPasswordScreen"));
        auto* resetPage = static_cast<NewPasswordScreen*>(app->navigator.top());
        QCOMPARE(resetPage->emailField()->text(), QStringLiteral("ada@example.com"));
        type(resetPage, "password", QStringLiteral("n3wSecret"));
        type(resetPage, "confirmation", QStringLiteral("n3wSecret"));
        tap(resetPage);
        QTRY_COMPARE(app->openedPages.last().page, QStringLiteral("LoginScreen"));
        // Splash, e-mail, code and reset pages all stay under the new login page.
        QCOMPARE(app->navigator.depth(), 5);
        QCOMPARE(app->navigator.top()->pageName(), QStringLiteral("LoginScreen"));
        // The stack indexes are 0 splash, 1 e-mail, 2 code, 3 reset and 4 login.
        QCOMPARE(app->navigator.pages().at(3), resetPage);
        const auto reset = app->service.requestsTo(resetPath);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(reset.first().fieldNames(),
                 (QStringList{QStringLiteral("email"), QStringLiteral("password")}));
        QVERIFY2(!log.joined().contains(QStringLiteral("907314")), qPrintable(log.joined()));
        QVERIFY(!log.joined().contains(QStringLiteral("n3wSecret")));
        // The code must not be kept in preferences, unless those preferences have no backing file.
        QVERIFY(app->preferences.fileName().isEmpty() || !app->preferences.contains(QStringLiteral("otp")));
    }

    void eyesShowAndHideWithoutClearing()
    {
        auto* page = new NewPasswordScreen(QStringLiteral("ada@example.com"));
        app->navigator.push(page);
        // For each field, toggling the eye switches between Password and Normal echo and back, and
        // the typed text is kept throughout.
        for (AccountFormField* f : {page->passwordField(), page->confirmationField()}) {
            f->edit()->setText(QStringLiteral("abcdef"));
            QCOMPARE(f->edit()->echoMode(), QLineEdit::Password);
            f->eyeAction()->trigger();
            QCOMPARE(f->edit()->echoMode(), QLineEdit::Normal);
            f->eyeAction()->trigger();
            QCOMPARE(f->edit()->echoMode(), QLineEdit::Password);
            QCOMPARE(f->text(), QStringLiteral("abcdef"));
        }
    }

    // The desktop e-mail page's form stands on the desktop account frame's panel (whose breakpoints
    // the frame's own test covers), so it keeps to the panel beside the picture.
    void desktopFormStandsOnTheAccountPanel()
    {
        // The page is built on the stack outside the navigator. Each part must exist and sit
        // inside the form panel.
        NewForgetPassword page;
        for (QWidget* part :
             {static_cast<QWidget*>(page.emailField()), static_cast<QWidget*>(page.nextButton()),
              page.findChild<QWidget*>(QStringLiteral("backToLogin"))})
            QVERIFY(part && page.formPanel()->isAncestorOf(part));
    }

private:
    // Rebuilt in init and reset in cleanup, so each test slot and data row starts with a fresh
    // harness.
    std::unique_ptr<PageTestApp> app;
    // Records every Messenger::shown emission of the current harness, with arguments text and
    // colour.
    std::unique_ptr<QSignalSpy> messages;
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPasswordRecovery)
#include "tst_password_recovery.moc"
