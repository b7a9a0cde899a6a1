#pragma once

#include "support/test_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "app/pane_routes.h"
#include "app/screen_set_routes.h"
#include "widgets/messenger.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"

// A fresh client around one page test: everything of TestApp, plus the navigation stack, the pane table
// of the desktop layout, the messenger that shows the snack bar and the application's own routes and panes.
// The recording routes and messages still see every call before they hand it on. Pages are registered by the
// test: one feature's, or all of them.
class PageTestApp : public TestApp {
public:
    explicit PageTestApp(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout)
        : TestApp(requestTimeout)
        , messenger(&navigator)
    {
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
    Navigator navigator;
    // Every page the navigator was asked to open, with its arguments, in order.
    QList<Navigator::Request> openedPages;
    Messenger messenger;
    ScreenSetRoutes appRoutes;
    PaneRoutes paneRoutes;
};
