#pragma once

namespace exams::pages {
struct ScoreArgs;
}

// Where the exam flows go that no other feature reaches; the application's routes open the page of the
// screen set that runs. Looked up like Routes.
class ExamRoutes {
public:
    virtual ~ExamRoutes() = default;

    // The exam page of the attempt just started.
    virtual void showExam() = 0;
    // The score page of the attempt just ended: the ended exam page and its instruction page leave the
    // stack, so the score page's back control returns to the test list the test was started from, and
    // that list loads again to show the attempt's new action.
    virtual void showScore(const exams::pages::ScoreArgs& args) = 0;

    // The exam routes of the current holder registry; ones that go nowhere when none are provided.
    static ExamRoutes& current();
};
