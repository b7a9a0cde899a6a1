/*
 * Drives the change password screen inside a test application whose service returns replies set
 * per path. Each test starts from init, which makes a fresh app, fills the shared session with a
 * signed-in Windows user, pushes a base page and records every message the messenger shows;
 * cleanup releases both. The tests type into the screen's fields and click its buttons. They then
 * read back the requests the service received, the messages shown and the pages the app recorded
 * as opened. The mode column is the screen's second constructor argument.
 */
#include "accounts/account_request.h"
#include "accounts/desktop/change_password_screen.h"
#include "accounts/pages/account_form_field.h"
#include "core/session.h"
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"
#include "widgets/busy_button.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
const QString resetPath = QStringLiteral("/api/reset-password");
}

class TestChangePassword : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets its own app, so requests, opened pages and the navigator's stack do not
        // carry over. The session is shared instead, and only these three fields are overwritten
        // here.
        app = std::make_unique<PageTestApp>();
        session().deviceType = QStringLiteral("Windows");
        session().apiToken = QStringLiteral("session-token");
        session().userEmail = QStringLiteral("ada@example.com");
        app->navigator.push(new Page);
        // The spy counts only messages shown from this point on.
        messages = std::make_unique<QSignalSpy>(&app->messenger, &Messenger::shown);
    }
    void cleanup()
    {
        messages.reset();
        app.reset();
    }

    void resetOutcomes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<QString>("shown"); // empty: nothing
        QTest::addColumn<QString>("opens"); // empty: the page stays
        // The rows show which field the screen displays: for accepted it shows the data text
        // rather than the message field, and for refused it shows the message text.
        const HttpResponse accepted =
            HttpResponse::json(R"({"success":true,"data":"Password changed","message":"ok"})");
        const HttpResponse refused =
            HttpResponse::json(R"({"success":false,"data":"d","message":"Too weak"})");
        // After a success, mode 1 opens NewLoginScreen, while mode 0 and any other value, such as
        // 7, open LayoutScreen. After any failure the page stays open.
        QTest::newRow("mode 1 accepted") << 1 << accepted << "Password changed"
                                         << "NewLoginScreen";
        QTest::newRow("mode 0 accepted") << 0 << accepted << "Password changed"
                                         << "LayoutScreen";
        QTest::newRow("mode 7 behaves as 0") << 7 << accepted << "Password changed"
                                             << "LayoutScreen";
        QTest::newRow("mode 1 refused") << 1 << refused << "Too weak"
                                        << "";
        QTest::newRow("mode 0 refused") << 0 << refused << "Too weak"
                                        << "";
        // success must be the JSON boolean true: the string "true" is treated as a refusal and its
        // message is shown, and with no message at all the text shown is null.
        QTest::newRow("success as text")
            << 1 << HttpResponse::json(R"({"success":"true","message":"No"})") << "No"
            << "";
        QTest::newRow("refused without message") << 0 << HttpResponse::json(R"({"success":false})") << "null"
                                                 << "";
        // An HTTP 500 is reported with the fixed unavailable text even though its body says
        // success, and a body that is not JSON gets the fixed unreadable text; neither case opens
        // a page.
        QTest::newRow("status 500") << 1 << HttpResponse::json(R"({"success":true,"data":"x"})", 500)
                                    << QString::fromLatin1(AccountRequest::unavailableText) << "";
        QTest::newRow("not JSON") << 0 << HttpResponse::text("<html></html>")
                                  << QString::fromLatin1(AccountRequest::unreadableText) << "";
    }
    void resetOutcomes()
    {
        QFETCH(int, mode);
        QFETCH(HttpResponse, reply);
        QFETCH(QString, shown);
        QFETCH(QString, opens);
        // The capture is set up before anything runs, so every log line of the request is held for
        // the checks at the end.
        LogCapture log;
        app->service.setResponse(resetPath, reply);
        auto* page = new ChangePasswordScreen(session().userEmail, mode);
        app->navigator.push(page);
        // The address comes from the constructor and cannot be edited; only the new password is
        // typed.
        QVERIFY(page->emailField()->edit()->isReadOnly());
        page->passwordField()->edit()->setText(QStringLiteral("s3cr3t-pw"));
        page->nextButton()->button()->click();
        // The button turns busy synchronously on click and the reply arrives later, so QTRY waits
        // for it to clear before any part of the outcome is read.
        QVERIFY(page->nextButton()->isBusy());
        QTRY_VERIFY(!page->nextButton()->isBusy());

        const auto requests = app->service.requestsTo(resetPath);
        QCOMPARE(requests.size(), 1);
        // Exactly one request is sent, with exactly two fields in the order email then password.
        QCOMPARE(requests.first().fieldNames(),
                 (QStringList{QStringLiteral("email"), QStringLiteral("password")}));
        QCOMPARE(requests.first().field(QStringLiteral("email")), QStringLiteral("ada@example.com"));
        QCOMPARE(requests.first().field(QStringLiteral("password")), QStringLiteral("s3cr3t-pw"));
        QCOMPARE(messages->size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty()) {
            QCOMPARE(messages->first().at(0).toString(), shown);
            // Every message here, success or failure, uses the standard background colour.
            QCOMPARE(messages->first().at(1).value<QColor>(), Messenger::standardBackground());
        }
        QCOMPARE(app->openedPages.size(), opens.isEmpty() ? 0 : 1);
        // When the page stays, the typed password is left in its field for another try.
        if (!opens.isEmpty())
            QCOMPARE(app->openedPages.first().page, opens);
        else
            QCOMPARE(page->passwordField()->text(), QStringLiteral("s3cr3t-pw"));
        // The page writes nothing of the session, in either mode.
        QCOMPARE(session().apiToken, QStringLiteral("session-token"));
        // The captured log must contain neither the typed password nor that phrase.
        QVERIFY(!log.contains(QStringLiteral("s3cr3t-pw")));
        QVERIFY(!log.contains(QStringLiteral("catch some data")));
    }

    void formRules_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("empty address") << ""
                                       << "abcdef"
                                       << "Email is required"
                                       << "";
        QTest::newRow("not an address") << "ada"
                                        << "abcdef"
                                        << "Please enter a valid email"
                                        << "";
        QTest::newRow("empty password") << "ada@example.com"
                                        << ""
                                        << ""
                                        << "Please enter new password";
        QTest::newRow("five characters") << "ada@example.com"
                                         << "abcde"
                                         << ""
                                         << "Password should be atleast 6 characters";
        QTest::newRow("six characters") << "ada@example.com"
                                        << "abcdef"
                                        << ""
                                        << "";
    }
    void formRules()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        // The service is primed with a refusal so that a valid form's request gets an answer and
        // no page opens.
        app->service.setResponse(resetPath, HttpResponse::json(R"({"success":false,"message":"m"})"));
        auto* page = new ChangePasswordScreen(email, 0);
        app->navigator.push(page);
        page->passwordField()->edit()->setText(password);
        // The errors are read right after the click with no waiting, so the field errors are set
        // synchronously. A request follows only when both error texts stay empty.
        page->nextButton()->button()->click();
        QCOMPARE(page->emailField()->error(), emailError);
        QCOMPARE(page->passwordField()->error(), passwordError);
        const bool valid = emailError.isEmpty() && passwordError.isEmpty();
        QTRY_COMPARE(app->service.requestsTo(resetPath).size(), valid ? 1 : 0);
    }

    void eyeShowsAndHidesWithoutClearing()
    {
        // Built on the stack and never pushed, since only the field's own eye action is exercised;
        // each trigger flips the echo mode, and the text survives both flips.
        ChangePasswordScreen page(QStringLiteral("ada@example.com"), 1);
        AccountFormField* password = page.passwordField();
        password->edit()->setText(QStringLiteral("abcdef"));
        QCOMPARE(password->edit()->echoMode(), QLineEdit::Password);
        password->eyeAction()->trigger();
        QCOMPARE(password->edit()->echoMode(), QLineEdit::Normal);
        password->eyeAction()->trigger();
        QCOMPARE(password->edit()->echoMode(), QLineEdit::Password);
        QCOMPARE(password->text(), QStringLiteral("abcdef"));
    }

    void backToLoginSignsNobodyOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("mode 0") << 0;
        QTest::newRow("mode 1") << 1;
    }
    void backToLoginSignsNobodyOut()
    {
        QFETCH(int, mode);
        auto* page = new ChangePasswordScreen(session().userEmail, mode);
        app->navigator.push(page);
        // In either mode, the back link opens NewLoginScreen without sending any request or
        // changing the signed-in session.
        page->findChild<QPushButton*>(QStringLiteral("backToLogin"))->click();
        QCOMPARE(app->openedPages.last().page, QStringLiteral("NewLoginScreen"));
        QCOMPARE(session().apiToken, QStringLiteral("session-token"));
        QCOMPARE(session().userEmail, QStringLiteral("ada@example.com"));
        QVERIFY(app->service.requests().isEmpty());
    }

    // The form stands on the desktop account frame's panel (whose breakpoints the frame's own test
    // covers), so it keeps to the panel beside the picture.
    void formStandsOnTheAccountPanel()
    {
        ChangePasswordScreen page(QStringLiteral("ada@example.com"), 0);
        for (QWidget* part :
             {static_cast<QWidget*>(page.emailField()), static_cast<QWidget*>(page.passwordField()),
              static_cast<QWidget*>(page.nextButton()),
              page.findChild<QWidget*>(QStringLiteral("backToLogin"))})
            QVERIFY(part && page.formPanel()->isAncestorOf(part));
    }

private:
    // Held by pointer so that init and cleanup can replace both for each test; messages records
    // each Messenger::shown call with its text and colour.
    std::unique_ptr<PageTestApp> app;
    std::unique_ptr<QSignalSpy> messages;
};

QTEST_MAIN(TestChangePassword)
#include "tst_change_password.moc"
