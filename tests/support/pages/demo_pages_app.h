#pragma once

#include "demo_service.h"
#include "support/pages/page_test_app.h"

#include "core/session.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The client against the demo service as the application runs it: every holder and page registered,
// the session pointed at the service, a blank page at the bottom of a shown navigator of the given size.
// Tests check `listening` first: without the service nothing they read would come from it.
struct DemoPagesApp {
    DemoPagesApp(const QString& deviceType, QSize window)
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
        , listening(demo.listen(0))
    {
        app.registerAll();
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
        session().deviceType = deviceType;
        app.navigator.push(new Page);
        app.navigator.resize(window);
        app.navigator.show();
    }

    // The widget of that name and type on the top page, or nullptr.
    template<class W = QWidget> W* onTop(const QString& name) const
    {
        Page* top = app.navigator.top();
        return top ? top->findChild<W*>(name) : nullptr;
    }
    // A left click on the widget of that name on the top page; false when there is none.
    bool tap(const QString& name) const
    {
        QWidget* widget = onTop(name);
        if (widget)
            QTest::mouseClick(widget, Qt::LeftButton);
        return widget != nullptr;
    }

    // Signs the demo's student in on the login page given, or else on the set's login page opened now,
    // by typing and tapping; true once the page that the sign-in opens has replaced it on top.
    bool signInByTyping(Page* login = nullptr)
    {
        if (!login)
            login = app.navigator.open(session().isDesktop() ? QStringLiteral("NewLoginScreen")
                                                             : QStringLiteral("LoginScreen"));
        auto* email = login ? login->findChild<QLineEdit*>(QStringLiteral("emailField")) : nullptr;
        auto* password = login ? login->findChild<QLineEdit*>(QStringLiteral("passwordField")) : nullptr;
        auto* button = login ? login->findChild<QAbstractButton*>(QStringLiteral("loginButton")) : nullptr;
        if (!listening || !email || !password || !button)
            return false;
        QTest::keyClicks(email, QStringLiteral("student@example.com"));
        QTest::keyClicks(password, QStringLiteral("demo1234"));
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([&] { return app.navigator.top() != login; });
    }

    DemoService demo;
    const bool listening;
    PageTestApp app;
    QSignalSpy shown{&app.messenger, &Messenger::shown};
};
