#pragma once

class Navigator;
class PaneTable;

// Registers the shell's pages (the layout, the notification list, the phone help page) with the
// navigator and its pane pages (the dashboard, the support page) with the pane table.
class ShellPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
};
