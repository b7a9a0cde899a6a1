#pragma once

#include <QString>

#include <functional>

class QWidget;

// The desktop layout's content pane as the exam pages see it: the "Test" pane's test type and its turn
// to one series' tests, and the panes that the analysis pane's "View More" opens. The application holds
// the pane state; looked up like Routes, with a pane that never changes when none is provided.
class ExamPanes {
public:
    virtual ~ExamPanes() = default;

    // The test type the side menu chose ("Area Test", "Sectional", ...): the series list's heading.
    virtual QString testType() const = 0;
    // Calls refresh once per burst of changes of the pane state, on the next event-loop turn, for as
    // long as page lives.
    virtual void watch(QWidget* page, std::function<void()> refresh) = 0;
    // The "Test" pane turns to the tests of the series just chosen.
    virtual void showSeriesTests() = 0;
    // The blog pane and the popular courses pane.
    virtual void showBlog() = 0;
    virtual void showPopularCourses() = 0;

    // The exam panes of the current holder registry.
    static ExamPanes& current();
};
