#pragma once

class PageAppBar;
class QString;
class QWidget;

// The white app bar of the mock-test pages: a back arrow that pops the page and the title in bold.
class ExamAppBar {
public:
    static constexpr int largeArrow = 40;

    static PageAppBar* make(const QString& title, int arrowSize, QWidget* parent);
};
