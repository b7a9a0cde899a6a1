#pragma once

class Navigator;
class PaneTable;

// Every feature's pages and panes, registered by the features themselves.
class AppPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
};
