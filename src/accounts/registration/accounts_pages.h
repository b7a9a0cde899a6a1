#pragma once

class Navigator;
class PaneTable;

// Registers every account page with the navigator under its class name (the accounts have no pane).
class AccountsPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
};
