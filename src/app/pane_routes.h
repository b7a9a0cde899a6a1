#pragma once

#include "core/provided_interfaces.h"
#include "exams/pages/exam_panes.h"
#include "lectures/pages/lecture_panes.h"

// The desktop content pane as the feature pages see it, kept by the shell's MenueProveder of the
// current registry. It is the same on both screen sets: only desktop pages ask for it. provideTo()
// makes it the panes that the registry's pages look up.
class PaneRoutes : public ProvidedInterfaces<ExamPanes, LecturePanes> {
public:
    QString testType() const override;
    void watch(QWidget* page, std::function<void()> refresh) override;
    void showSeriesTests() override;
    void showBlog() override;
    void showPopularCourses() override;

    void showPlayer() override;
};
