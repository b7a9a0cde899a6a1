#pragma once

#include <QString>
#include <QVariantMap>

class Navigator;
class PaneTable;

// Registers every account page with the navigator under its class name (the accounts have no pane), and
// opens them by name for the account pages.
class AccountsPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
    // Opens a new page of the name (one of accounts::pages) through the navigator.
    static void open(const QString& name, const QVariantMap& args = {});
};
