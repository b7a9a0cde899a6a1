#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/load_generation.h"
#include "core/student_data_owner.h"

#include <QCoroTask>
#include <QList>

// The course catalogue of one exam category, loaded from "/get-courses" for the catalogue and course
// details pages. Callers start a load and open their page at once; the page fills in on changed().
class CoursesDetailsProveder : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    explicit CoursesDetailsProveder(QObject* parent = nullptr);

    // The courses of the latest load that completed, in the reply's order.
    const QList<courses::CoursesListModel>& courses() const { return m_courses; }
    // Always empty: the catalogue keeps no course categories.
    const QList<courses::CoursesCategoryModel>& categories() const { return m_categories; }

    // Empties the list and sends the request before it returns; callers need not wait for it. Only the
    // latest of overlapping loads fills the list; a failed load shows the load-failed message.
    QCoro::Task<> loadCoursesDetails(int categoryId);
    void clearData();

    // Logout empties the catalogue and forgets a load in flight, so a new session starts clean.
    void dropStudentData() override;

private:
    QList<courses::CoursesListModel> m_courses;
    QList<courses::CoursesCategoryModel> m_categories;
    LoadGeneration m_loads;
};
