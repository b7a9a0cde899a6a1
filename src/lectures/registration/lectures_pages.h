#pragma once

class Navigator;
class PaneTable;

// Registers the feature's pages with the navigator and its desktop pane pages with the pane table.
class LecturesPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
};
