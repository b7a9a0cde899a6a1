#pragma once

#include <QString>
#include <QVariantMap>

// How the account pages move on: each opens the next account page by its name.
class AccountNavigation {
public:
    // Opens a new page of the name (one of accounts::pages) through the navigator.
    static void open(const QString& name, const QVariantMap& args = {});
};
