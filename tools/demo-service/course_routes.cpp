#include "demo_routes.h"

#include "demo_service.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <optional>

namespace {

// Articles per page of "/blogs/": the sample posts of all categories fill three pages.
constexpr int blogPageSize = 4;

QJsonArray readArray(const QDir& dataDir, const QString& name)
{
    QFile file(dataDir.filePath(QStringLiteral("courses/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// A form field holding a whole number in decimal; anything else is no number.
std::optional<int> intField(const HttpRequest& request, const QString& name)
{
    bool ok = false;
    const int value = request.field(name).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QJsonArray filtered(const QJsonArray& records, const std::function<bool(const QJsonObject&)>& keep)
{
    QJsonArray out;
    for (const QJsonValue& record : records)
        if (keep(record.toObject()))
            out.append(record);
    return out;
}

HttpResponse reply(const QJsonArray& records)
{
    return HttpResponse::json(QJsonDocument(records).toJson(QJsonDocument::Compact));
}

// The catalogue of the exam category that "category_id" names; an unknown category has no courses.
HttpResponse coursesOf(const QJsonArray& courses, const HttpRequest& request)
{
    const std::optional<int> category = intField(request, QStringLiteral("category_id"));
    if (!category)
        return reply({});
    return reply(filtered(courses, [&](const QJsonObject& course) {
        return course.value(QLatin1String("exam_category_id")).toInt(-1) == *category;
    }));
}

// The orders of the student whose id the field "id" holds.
HttpResponse ordersOf(const QJsonArray& orders, const HttpRequest& request)
{
    const std::optional<int> student = intField(request, QStringLiteral("id"));
    if (!student)
        return reply({});
    return reply(filtered(orders, [&](const QJsonObject& order) {
        return order.value(QLatin1String("student")).toInt(-1) == *student;
    }));
}

// One page of the articles of "category_id", where 0 stands for every category; pages count from 1
// and a page past the end is empty.
HttpResponse blogPage(const QJsonArray& blogs, const HttpRequest& request)
{
    const std::optional<int> category = intField(request, QStringLiteral("category_id"));
    const std::optional<int> page = intField(request, QStringLiteral("page"));
    if (!category || !page || *page < 1)
        return reply({});
    const QJsonArray chosen = filtered(blogs, [&](const QJsonObject& blog) {
        return *category == 0 || blog.value(QLatin1String("category_id")).toInt(-1) == *category;
    });
    QJsonArray out;
    const qsizetype first = qsizetype(*page - 1) * blogPageSize;
    for (qsizetype i = first; i < chosen.size() && i < first + blogPageSize; ++i)
        out.append(chosen.at(i));
    return reply(out);
}

HttpResponse html(const QString& title, const QString& body, int status)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "text/html; charset=utf-8";
    response.body =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                       "<body>%2</body></html>\n")
            .arg(title, body)
            .toUtf8();
    return response;
}

// The web site's page of one course, where "Enroll Now" leads: the course's name, price and texts. The
// texts are the sample data's own HTML; the name and price are escaped.
HttpResponse coursePage(const QJsonArray& courses, const QString& idText)
{
    bool ok = false;
    const int id = idText.toInt(&ok);
    const QJsonArray found = filtered(courses, [&](const QJsonObject& course) {
        return ok && idText == QString::number(id) && course.value(QLatin1String("id")).toInt(-1) == id;
    });
    if (found.isEmpty())
        return html(QStringLiteral("Course not found"), QStringLiteral("<h1>Course not found</h1>"), 404);
    const QJsonObject course = found.first().toObject();
    const QString name = course.value(QLatin1String("course_name")).toString().toHtmlEscaped();
    const QString price = course.value(QLatin1String("full_price")).toString().toHtmlEscaped();
    return html(name,
                QStringLiteral("<h1>%1</h1><p><b>Rs. %2</b></p>%3%4"
                               "<p>Enrolment is open on the service's web site; this sample page "
                               "takes no payment.</p>")
                    .arg(name, price, course.value(QLatin1String("subtitle")).toString(),
                         course.value(QLatin1String("description")).toString()),
                200);
}

} // namespace

void addCourseRoutes(DemoService& service, const QDir& dataDir)
{
    const QJsonArray courses = readArray(dataDir, QStringLiteral("courses.json"));
    const QJsonArray orders = readArray(dataDir, QStringLiteral("orders.json"));
    const QJsonArray categories = readArray(dataDir, QStringLiteral("blog_categories.json"));
    const QJsonArray blogs = readArray(dataDir, QStringLiteral("blogs.json"));

    service.addRoute("POST", QStringLiteral("/api/get-courses"),
                     [courses](const HttpRequest& request) { return coursesOf(courses, request); });
    service.addRoute("POST", QStringLiteral("/api/my-orders"),
                     [orders](const HttpRequest& request) { return ordersOf(orders, request); });
    service.addRoute("POST", QStringLiteral("/api/blog_category"),
                     [categories](const HttpRequest&) { return reply(categories); });
    service.addRoute("POST", QStringLiteral("/api/blogs/"),
                     [blogs](const HttpRequest& request) { return blogPage(blogs, request); });
    const QString coursePrefix = QStringLiteral("/course-details/");
    service.addPrefixRoute("GET", coursePrefix, [courses, coursePrefix](const HttpRequest& request) {
        return coursePage(courses, request.path.mid(coursePrefix.size()));
    });
}
