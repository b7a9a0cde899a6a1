#include "demo_routes.h"

#include "demo_service.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The series of the asked type; an unknown or missing type gets an empty list, as the service does.
HttpResponse testSeries(const QDir& dataDir, const HttpRequest& request)
{
    bool ok = false;
    const int type = request.field(QStringLiteral("series_type")).toInt(&ok);
    QJsonArray chosen;
    const QJsonArray all =
        QJsonDocument::fromJson(readFile(dataDir.filePath("exams/test_series.json"))).array();
    for (const QJsonValue& series : all)
        if (ok && series.toObject().value(QLatin1String("series_type")).toInt() == type)
            chosen.append(series);
    return HttpResponse::json(QJsonDocument(chosen).toJson(QJsonDocument::Compact));
}

// One list per file, named after its id: a series id, 3 for the mini mocks, 4 for the full mocks. An id
// without a file is a list without tests.
HttpResponse testList(const QDir& dataDir, const HttpRequest& request)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString id = request.field(QStringLiteral("id"));
    if (digits.match(id).hasMatch()) {
        const QByteArray body =
            readFile(dataDir.filePath(QStringLiteral("exams/test_lists/%1.json").arg(id.toInt())));
        if (!body.isEmpty())
            return HttpResponse::json(body);
    }
    return HttpResponse::json(R"({"mocks":[],"attempted_tests":[],"results":[],"pause":[],"series":[]})");
}

} // namespace

void addExamCatalogueRoutes(DemoService& service, const QDir& dataDir)
{
    service.addRoute("POST", "/api/mock-test-series",
                     [dataDir](const HttpRequest& r) { return testSeries(dataDir, r); });
    service.addRoute("POST", "/api/mock-test-list",
                     [dataDir](const HttpRequest& r) { return testList(dataDir, r); });
}
