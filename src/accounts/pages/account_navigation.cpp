/*
 * Hands each page opening to the Navigator service in the holder registry; when no navigator is
 * registered, nothing opens.
 */
#include "account_navigation.h"

#include "core/holder_registry.h"
#include "widgets/navigator.h"

void AccountNavigation::open(const QString& name, const QVariantMap& args)
{
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(name, args);
}
