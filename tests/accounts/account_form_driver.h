#pragma once

#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "accounts/pages/account_form_field.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>

// One client with an account page on top of the navigator, driven the way a student uses it: typing into
// the fields by their object names and clicking the buttons.
class AccountFormDriver {
public:
    // Short enough that a silent service times out within a test, long enough for the slow answers.
    static constexpr std::chrono::milliseconds requestTimeout{1500};
    static constexpr const char* deviceToken = "QV7K2M9XR4T8B1Z";

    explicit AccountFormDriver(const QString& deviceType)
        : app(requestTimeout)
        , shown(&app.messenger, &Messenger::shown)
    {
        app.registry.add<HomeScreenProvider>();
        app.registry.add<NotificationsListProvider>();
        session().deviceType = deviceType;
        session().deviceIp = QStringLiteral("203.0.113.7");
        session().fcmToken = QString::fromLatin1(deviceToken);
        app.navigator.push(new Page);
        app.navigator.resize(1000, 800);
    }

    template<class P> P* open(P* page)
    {
        app.navigator.push(page);
        app.navigator.show();
        m_page = page;
        return page;
    }
    Page* page() const { return m_page; }

    QLineEdit* edit(const QString& name) const
    {
        auto* edit = m_page->findChild<QLineEdit*>(name + QStringLiteral("Field"));
        if (!edit)
            qFatal("no field %s", qPrintable(name));
        return edit;
    }
    QString error(const QString& name) const
    {
        auto* field = qobject_cast<AccountFormField*>(edit(name)->parentWidget());
        return field ? field->error() : QStringLiteral("<no form field>");
    }
    void type(const QString& name, const QString& text) { QTest::keyClicks(edit(name), text); }
    QWidget* child(const QString& name) const
    {
        auto* widget = m_page->findChild<QWidget*>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    void click(const QString& name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    bool visible(const QString& name) const { return child(name)->isVisible(); }

    QStringList messages() const
    {
        QStringList texts;
        // The dashboard reload after a sign-in reports its own failure against the fake service.
        for (const QList<QVariant>& signal : shown)
            if (signal.value(0).toString() != QLatin1String(Messages::loadFailedText))
                texts << signal.value(0).toString();
        return texts;
    }
    QStringList openedPages() const
    {
        QStringList names;
        for (const Navigator::Request& request : app.navigator.requests())
            names << request.page;
        return names;
    }

    PageTestApp app;
    QSignalSpy shown;

private:
    Page* m_page = nullptr;
};
