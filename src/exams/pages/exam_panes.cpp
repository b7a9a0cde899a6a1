/*
 * Gives the exam pages their pane interface: the provided one, or a static one that has no test
 * type and ignores every call.
 */
#include "exam_panes.h"

#include "core/routes.h"

namespace {

class NoExamPanes : public ExamPanes {
public:
    QString testType() const override { return {}; }
    void watch(QWidget*, std::function<void()>) override {}
    void showSeriesTests() override {}
    void showBlog() override {}
    void showPopularCourses() override {}
};

} // namespace

ExamPanes& ExamPanes::current()
{
    static NoExamPanes nowhere;
    return providedRoutes<ExamPanes>(nowhere);
}
