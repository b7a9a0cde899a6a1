#pragma once

class Navigator;
class PaneTable;

// Registers the desktop shell's pages with the navigator and its pane pages with the pane table.
class DesktopPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
};
