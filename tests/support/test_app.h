#pragma once

#include "fake_service.h"
#include "manual_tick_source.h"
#include "memory_credential_store.h"

#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/session.h"
#include "core/web_service.h"
#include "platform/link_opener.h"
#include "widgets/messenger.h"
#include "widgets/navigator.h"

#include <QTemporaryDir>

#include <memory>

// A fresh client around one test: a holder registry made current with every service a holder looks
// up, the session reset and pointed at a FakeService, preferences in a temporary file, an in-memory
// credential store, and a navigator with a recording messenger. Links are recorded, never opened, and
// holder timers tick only through ticks.fire().
class TestApp {
public:
    explicit TestApp(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout)
        : web(nullptr, requestTimeout)
        , preferences(dir.filePath(QStringLiteral("prefs.ini")))
        , links(nullptr,
                [this](const QUrl& url) {
                    openedLinks << url.toString();
                    return true;
                })
        , messenger(&navigator)
    {
        session().reset();
        session().apiBaseUrl = service.apiBaseUrl();
        session().mediaBaseUrl = service.baseUrl().toString() + QStringLiteral("/media");
        registry.provide<WebService>(&web);
        registry.provide<Preferences>(&preferences);
        registry.provide<CredentialStore>(&credentials);
        registry.provide<Navigator>(&navigator);
        registry.provide<Messenger>(&messenger);
        registry.provide<LinkOpener>(&links);
        registry.provide<TickSource>(&ticks);
        HolderRegistry::setCurrent(&registry);
    }
    ~TestApp()
    {
        if (HolderRegistry::current() == &registry)
            HolderRegistry::setCurrent(nullptr);
    }

    QTemporaryDir dir;
    FakeService service;
    WebService web;
    Preferences preferences;
    MemoryCredentialStore credentials;
    QStringList openedLinks;
    LinkOpener links;
    ManualTickSource ticks;
    Navigator navigator;
    Messenger messenger;
    HolderRegistry registry;
};
