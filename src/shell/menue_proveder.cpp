/*
 * Holds the desktop pane state; every setter changes its field, logs and notifies watchers.
 * updateScreen also closes the sub-menu for any name but "Test", clears the video mode and runs
 * every timer closer in order.
 */
#include "menue_proveder.h"
#include "core/log.h"

namespace {
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

MenueProveder::MenueProveder(QObject* parent)
    : Holder(parent)
{}

void MenueProveder::updateScreen(const QString& name)
{
    // Only "Test" keeps the sub-menu state; tapTest relies on this to toggle it.
    if (name != shell::screens::Test)
        m_testMenuOpen = false;
    m_screenName = name;
    log(QStringLiteral("CatelougeBool:  ") + boolText(m_testMenuOpen));
    m_videoType.clear();
    // Runs on every switch, even to the screen already shown, in the order the closers were set.
    for (const TimerCloser& close : m_timerClosers)
        close();
    notify();
}

void MenueProveder::testTypeData(const QString& type)
{
    m_testType = type;
    log(QStringLiteral("testType: ") + m_testType);
    notify();
}

void MenueProveder::videoTypeData(const QString& mode)
{
    m_videoType = mode;
    log(QStringLiteral("testType: ") + m_testType);
    notify();
}

void MenueProveder::updateData()
{
    // A toggle: two calls restore the previous state.
    m_testMenuOpen = !m_testMenuOpen;
    log(QStringLiteral("CatelougeBool:  ") + boolText(m_testMenuOpen));
    notify();
}
