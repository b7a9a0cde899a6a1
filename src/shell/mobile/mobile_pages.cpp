/*
 * Registers the HelpScreen page with a factory that ignores its arguments and builds a new screen
 * each time.
 */
#include "mobile_pages.h"

#include "help_screen.h"

#include "widgets/navigator.h"

void MobilePages::registerAll(Navigator& navigator)
{
    navigator.registerPage(QStringLiteral("HelpScreen"),
                           [](const QVariantMap&) -> Page* { return new HelpScreen; });
}
