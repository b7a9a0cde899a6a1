#pragma once

#include "support/test_app.h"

#include "app/screen_set_routes.h"
#include "widgets/messenger.h"
#include "widgets/navigator.h"

// A fresh client around one page test: everything of TestApp, plus the navigation stack, the messenger
// that shows the snack bar and the application's own routes. The recording routes and messages still
// see every call before they hand it on.
class PageTestApp : public TestApp {
public:
    explicit PageTestApp(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout)
        : TestApp(requestTimeout)
        , messenger(&navigator)
    {
        registry.provide<Navigator>(&navigator);
        messages.forwardTo(&messenger);
        routes.forwardTo(&appRoutes);
        QObject::connect(&navigator, &Navigator::pageOpened, &navigator,
                         [this](const QString& name, const QVariantMap& args) {
                             openedPages.append({name, args});
                         });
    }

    Navigator navigator;
    // Every page the navigator was asked to open, with its arguments, in order.
    QList<Navigator::Request> openedPages;
    Messenger messenger;
    ScreenSetRoutes appRoutes;
};
