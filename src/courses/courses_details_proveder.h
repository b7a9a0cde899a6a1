#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/list_load.h"

#include <QCoroTask>
#include <QList>

// The course catalogue of one exam category, loaded from "/get-courses" for the catalogue and course
// details pages. Callers start a load and open their page at once; the page fills in on changed(). The
// catalogue is the same for every student, so it survives the end of a session.
class CoursesDetailsProveder : public Holder {
    Q_OBJECT
public:
    explicit CoursesDetailsProveder(QObject* parent = nullptr);

    // The courses of the latest load that completed, in the reply's order.
    const QList<courses::CoursesListModel>& courses() const { return m_courses; }
    // Always empty: the catalogue keeps no course categories.
    const QList<courses::CoursesCategoryModel>& categories() const { return m_categories; }

    // Empties the list and sends the request before it returns; callers need not wait for it. Only the
    // latest of overlapping loads fills the list; a failed load shows the load-failed message, keeps the
    // courses read before a bad one, and, when it read none, puts back the list it had if that was of
    // the same category.
    QCoro::Task<> loadCoursesDetails(int categoryId);
    void clearData();

private:
    QList<courses::CoursesListModel> m_courses;
    QList<courses::CoursesCategoryModel> m_categories;
    ListLoad<QList<courses::CoursesListModel>, int> m_load{m_courses}; // by category
};
