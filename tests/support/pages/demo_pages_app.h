#pragma once

#include "demo_service.h"
#include "support/pages/page_test_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "core/session.h"
#include "widgets/pane_table.h"

#include <QSignalSpy>
#include <QTest>

// The client against the demo service as the application runs it: every holder and page registered,
// the session pointed at the service, a blank page at the bottom of a shown navigator of the given size.
struct DemoPagesApp {
    DemoPagesApp(const QString& deviceType, QSize window)
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        QVERIFY(demo.listen(0));
        app.registry.provide<PaneTable>(&panes);
        HolderTable::registerAll(app.registry);
        AppPages::registerAll(app.navigator, panes);
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
        session().deviceType = deviceType;
        app.navigator.push(new Page);
        app.navigator.resize(window);
        app.navigator.show();
    }

    DemoService demo;
    PageTestApp app;
    PaneTable panes;
    QSignalSpy shown{&app.messenger, &Messenger::shown};
};
