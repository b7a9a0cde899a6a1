#pragma once

class Navigator;
class PaneTable;

// Registers the feature's pages with the navigator and its desktop pane pages with the pane table.
class ExamsPages {
public:
    static void registerAll(Navigator& navigator, PaneTable& panes);
    // The two exam pages (the desktop StartExamScreen, the phone QuestionsPage) alone; the exam holder
    // opens them by name once a start has succeeded.
    static void registerExamPages(Navigator& navigator);
};
