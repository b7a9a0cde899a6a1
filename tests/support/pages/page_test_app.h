#pragma once

#include "support/test_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "app/pane_routes.h"
#include "app/screen_set_routes.h"
#include "widgets/messenger.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"

#include <QRegularExpression>
#include <QtTest>

// A fresh client around one page test: everything of TestApp, plus the navigation stack, the pane table
// of the desktop layout, the messenger that shows the snack bar and the application's own routes and panes.
// The recording routes and messages still see every call before they hand it on. Pages are registered by
// the test: one feature's, or all of them. Until then every page and pane name the application
// registers opens nothing, so a test sees the request without building the page; opening a name the
// application does not register fails the test.
class PageTestApp : public TestApp {
public:
    explicit PageTestApp(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout)
        : TestApp(requestTimeout)
        , messenger(&navigator)
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^No (page|pane) is registered as ")));
        for (const QString& name : applicationNames().pages)
            navigator.registerPage(name, [](const QVariantMap&) -> Page* { return nullptr; });
        for (const QString& name : applicationNames().panes)
            panes.registerPane(name, [](const QVariantMap&) -> QWidget* { return nullptr; });
        registry.provide<Navigator>(&navigator);
        registry.provide<PaneTable>(&panes);
        messages.forwardTo(&messenger);
        routes.forwardTo(&appRoutes);
        paneRoutes.provideTo(registry);
        QObject::connect(&navigator, &Navigator::pageOpened, &navigator,
                         [this](const QString& name, const QVariantMap& args) {
                             openedPages.append({name, args});
                         });
    }

    // Registers the pages and panes of one registration (a feature's pages, or AppPages for every one).
    template<class Registration> void registerPages() { Registration::registerAll(navigator, panes); }
    // Every holder and every page, as the application registers them.
    void registerAll()
    {
        HolderTable::registerAll(registry);
        registerPages<AppPages>();
    }

    PaneTable panes;
    // The page and pane names of the application's own registration.
    struct Names {
        QStringList pages;
        QStringList panes;
    };
    static const Names& applicationNames()
    {
        static const Names names = [] {
            Navigator registered;
            PaneTable panes;
            AppPages::registerAll(registered, panes);
            return Names{registered.pageNames(), panes.paneNames()};
        }();
        return names;
    }

    Navigator navigator;
    // Every page the navigator was asked to open, with its arguments, in order.
    QList<Navigator::Request> openedPages;
    Messenger messenger;
    ScreenSetRoutes appRoutes;
    PaneRoutes paneRoutes;
};
