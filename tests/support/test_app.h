#pragma once

#include "fake_service.h"
#include "manual_tick_source.h"
#include "memory_credential_store.h"
#include "recording_messages.h"
#include "recording_routes.h"

#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/session.h"
#include "core/web_service.h"
#include "platform/link_opener.h"

#include <QTemporaryDir>

// A fresh client around one holder test: a holder registry made current with every service a holder
// looks up, the session reset and pointed at a FakeService, preferences in a temporary file, an
// in-memory credential store, and recording routes and messages. Links are recorded, never opened, and
// holder timers tick only through ticks.fire(). No widget is needed.
class TestApp {
public:
    explicit TestApp(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout)
        : web(nullptr, requestTimeout)
        , preferences(dir.filePath(QStringLiteral("prefs.ini")))
        , links(nullptr, [this](const QUrl& url) {
            openedLinks << url.toString();
            return true;
        })
    {
        session().reset();
        session().apiBaseUrl = service.apiBaseUrl();
        session().mediaBaseUrl = service.baseUrl().toString() + QStringLiteral("/media");
        registry.provide<WebService>(&web);
        registry.provide<Preferences>(&preferences);
        registry.provide<CredentialStore>(&credentials);
        routes.provideTo(registry);
        registry.provide<Messages>(&messages);
        registry.provide<LinkOpener>(&links);
        registry.provide<TickSource>(&ticks);
        HolderRegistry::setCurrent(&registry);
    }
    ~TestApp()
    {
        if (HolderRegistry::current() == &registry)
            HolderRegistry::setCurrent(nullptr);
    }
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    QTemporaryDir dir;
    FakeService service;
    WebService web;
    Preferences preferences;
    MemoryCredentialStore credentials;
    QStringList openedLinks;
    LinkOpener links;
    ManualTickSource ticks;
    RecordingRoutes routes;
    RecordingMessages messages;
    HolderRegistry registry;
};
