/*
 * Makes the shell's screens openable by name. Dashboard and SupportScreen are registered with the
 * pane table; LayoutScreen, NotificationScreen, HelpScreen and Home are registered with the
 * navigator.
 */
#include "shell_pages.h"

#include "shell/pages/notification_screen.h"

#include "shell/desktop/dashboard.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/support_screen.h"
#include "shell/mobile/help_screen.h"
#include "shell/mobile/home.h"
#include "shell/page_names.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"

// Each factory ignores the parameter map it is given and builds a fresh instance each time its
// name is opened.
void ShellPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    namespace pages = shell::pages;
    panes.registerPane(pages::Dashboard, [](const QVariantMap&) { return new Dashboard; });
    panes.registerPane(pages::SupportScreen, [](const QVariantMap&) { return new SupportScreen; });
    navigator.registerPage(pages::LayoutScreen, [](const QVariantMap&) -> Page* { return new LayoutScreen; });
    navigator.registerPage(pages::NotificationScreen,
                           [](const QVariantMap&) -> Page* { return new NotificationScreen; });
    navigator.registerPage(pages::HelpScreen, [](const QVariantMap&) -> Page* { return new HelpScreen; });
    navigator.registerPage(pages::Home, [](const QVariantMap&) -> Page* { return new Home; });
}
