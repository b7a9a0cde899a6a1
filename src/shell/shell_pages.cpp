/*
 * Picks the navigator page names for login and home by whether the session is on the desktop.
 */
#include "shell_pages.h"

#include "core/session.h"

QString ShellPages::loginPage()
{
    return session().isDesktop() ? QStringLiteral("NewLoginScreen") : QStringLiteral("LoginScreen");
}

QString ShellPages::homePage()
{
    return session().isDesktop() ? QStringLiteral("LayoutScreen") : QStringLiteral("Home");
}
