/*
 * Registers factories by name: two pane pages with the pane table and the layout page with the
 * navigator. Each factory ignores its argument map and builds a new widget each time it is called.
 */
#include "desktop_pages.h"

#include "dashboard.h"
#include "layout_screen.h"
#include "pane_table.h"
#include "support_screen.h"

#include "widgets/navigator.h"

void DesktopPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    panes.registerPane(QStringLiteral("Dashboard"), [](const QVariantMap&) { return new Dashboard; });
    panes.registerPane(QStringLiteral("SupportScreen"), [](const QVariantMap&) { return new SupportScreen; });
    navigator.registerPage(QStringLiteral("LayoutScreen"),
                           [](const QVariantMap&) -> Page* { return new LayoutScreen; });
}
