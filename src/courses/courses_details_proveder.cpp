/*
 * Loads the course list of one category from "/get-courses" through m_load, emptying the list
 * first and adding the parsed courses as the reply is applied.
 */
#include "courses_details_proveder.h"

#include "core/log.h"
#include "core/session.h"

namespace {
constexpr QLatin1String endpoint{"/get-courses"};
}

CoursesDetailsProveder::CoursesDetailsProveder(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> CoursesDetailsProveder::loadCoursesDetails(int categoryId)
{
    // The generation is taken before the list is emptied, so the run below is tied to this
    // category's load.
    const int generation = m_load.begin(categoryId);
    clearData();
    notify();
    const QString url = session().apiBaseUrl + endpoint;
    log(url);
    // Logs the address again with the category id appended directly, with no separator.
    log(url + QString::number(categoryId));

    FormFields fields{{QStringLiteral("category_id"), QString::number(categoryId)}};
    co_await m_load.run(
        this, generation, endpoint, std::move(fields),
        [this](const QJsonValue& reply) {
            // A bad element ends the load; the courses before it stay, as the list shows them so far.
            courses::appendEach(reply, m_courses, "courses");
            log(QStringLiteral("courses: %1").arg(m_courses.size()));
            notify();
        },
        [this] { notify(); });
}

void CoursesDetailsProveder::clearData()
{
    m_courses.clear();
    notify();
}
