#include "courses_details_proveder.h"

#include "core/holder_load.h"
#include "core/log.h"
#include "core/session.h"

namespace {
const QString endpoint = QStringLiteral("/get-courses");
}

CoursesDetailsProveder::CoursesDetailsProveder(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> CoursesDetailsProveder::loadCoursesDetails(int categoryId)
{
    const int generation = m_loads.next();
    m_fallback.begin(m_courses);
    clearData();
    notify();
    const QString url = session().apiBaseUrl + endpoint;
    log(url);
    log(url + QString::number(categoryId));

    FormFields fields{{QStringLiteral("category_id"), QString::number(categoryId)}};
    co_await HolderLoad::run(
        this, m_loads, generation, endpoint, std::move(fields),
        [this](const QJsonValue& reply) {
            // A bad element ends the load; the courses before it stay, as the list shows them so far.
            courses::appendEach(reply, m_courses, "courses");
            m_fallback.done();
            log(QStringLiteral("courses: %1").arg(m_courses.size()));
            notify();
        },
        [this](const QString&) {
            m_fallback.putBackIfEmpty(m_courses);
            notify();
        });
}

void CoursesDetailsProveder::clearData()
{
    m_courses.clear();
    notify();
}
