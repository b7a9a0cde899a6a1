/*
 * Supplies a do-nothing ExamRoutes, which current returns when no routes are provided.
 */
#include "exam_routes.h"

#include "core/routes.h"

namespace {

class NoExamRoutes : public ExamRoutes {
public:
    void showExam() override {}
    void showScore(const exams::pages::ScoreArgs&) override {}
};

} // namespace

ExamRoutes& ExamRoutes::current()
{
    static NoExamRoutes nowhere;
    return providedRoutes<ExamRoutes>(nowhere);
}
