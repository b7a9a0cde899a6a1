#include "demo_routes.h"

#include "demo_service.h"
#include "exam_attempts.h"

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
        QJsonDocument::fromJson(readFile(dataDir.filePath(QStringLiteral("exams/test_series.json")))).array();
    for (const QJsonValue& series : all)
        if (ok && series.toObject().value(QLatin1String("series_type")).toInt() == type)
            chosen.append(series);
    return HttpResponse::json(QJsonDocument(chosen).toJson(QJsonDocument::Compact));
}

// One list per file, named after its id: a series id, 3 for the mini mocks, 4 for the full mocks, with
// the flags of the asking student's attempts. An id without a file is a list without tests.
HttpResponse testList(const QDir& dataDir, const HttpRequest& request, const ExamAttempts& attempts)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString id = request.field(QStringLiteral("id"));
    if (digits.match(id).hasMatch()) {
        const QByteArray body =
            readFile(dataDir.filePath(QStringLiteral("exams/test_lists/%1.json").arg(id.toInt())));
        if (!body.isEmpty()) {
            const QJsonObject list = attempts.testList(request, QJsonDocument::fromJson(body).object());
            return HttpResponse::json(QJsonDocument(list).toJson(QJsonDocument::Compact));
        }
    }
    return HttpResponse::json(R"({"mocks":[],"attempted_tests":[],"results":[],"pause":[],"series":[]})");
}

} // namespace

void addExamCatalogueRoutes(DemoService& service, const QDir& dataDir,
                            std::shared_ptr<const ExamAttempts> attempts)
{
    service.addRoute("POST", QStringLiteral("/api/mock-test-series"),
                     [dataDir](const HttpRequest& r) { return testSeries(dataDir, r); });
    service.addRoute("POST", QStringLiteral("/api/mock-test-list"),
                     [dataDir, attempts](const HttpRequest& r) { return testList(dataDir, r, *attempts); });
}
