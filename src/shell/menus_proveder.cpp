/*
 * Stores the phone drawer's selected entry and notifies watchers on every call, even when the
 * value is unchanged.
 */
#include "menus_proveder.h"

MenusProveder::MenusProveder(QObject* parent)
    : Holder(parent)
{}

void MenusProveder::showData(const QString& menu)
{
    m_selectedMenu = menu;
    notify();
}
