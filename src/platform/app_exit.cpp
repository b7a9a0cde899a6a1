#include "app_exit.h"

#include "core/preferences.h"

#include <QCoreApplication>

AppExit::AppExit(Hook hook)
    : m_hook(std::move(hook))
{
    if (!m_hook)
        m_hook = [](int code) { QCoreApplication::exit(code); };
}

void AppExit::exitApp(int code, Preferences* preferences)
{
    // Nothing the student saved may be lost with the process.
    if (preferences)
        preferences->sync();
    m_hook(code);
}
