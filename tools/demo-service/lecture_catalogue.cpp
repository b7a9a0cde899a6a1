/*
 * Loads three JSON sample files once, at construction, and turns them into the HTTP answers of the
 * lecture routes; the catalogue's state never changes after that. Each live lecture carries a
 * day_offset, and every request turns it into dates counted from the current day. Relative paths
 * in a lecture's url, or in a recorded lecture's videos, are prefixed with the origin taken from
 * the request's Host header. Join answers and the browser page both find a live lecture by its
 * numeric id, read from a form field or from the trailing digits of the path.
 */
#include "lecture_catalogue.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QtDebug>

namespace {

const QString defaultOrigin = QStringLiteral("http://127.0.0.1:8787");

// Returns an array when the document is an array and an object otherwise. If the file cannot be
// opened, a warning is logged. Either way, content that is not valid JSON gives an empty object,
// and the constructor's toArray() turns that into an empty array.
QJsonValue readJson(const QDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qWarning().noquote() << "The sample lectures lack" << file.fileName();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Writes an array or an object without whitespace. Any other kind of value is written as "{}",
// because toObject() gives an empty object.
QByteArray compact(const QJsonValue& value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// A sample path such as "/live/101" becomes an address on the service itself.
QJsonValue onOrigin(const QJsonValue& value, const QString& origin)
{
    const QString text = value.toString();
    return text.startsWith(QLatin1Char('/')) ? QJsonValue(origin + text) : value;
}

// Joins the ISO date, 'T', the given time and a fixed zero fraction marked as UTC.
QString timestamp(const QDate& date, const QString& time)
{
    return date.toString(Qt::ISODate) + QLatin1Char('T') + time + QStringLiteral(".000000Z");
}

// Returns -1 for a missing or non-numeric field. Callers pass it on unchanged, so recordedLectures
// looks up the key "-1" and liveSample looks up the id -1.
int numberField(const HttpRequest& request, const QString& name)
{
    bool ok = false;
    const int value = request.field(name).toInt(&ok);
    return ok ? value : -1;
}

// The lecture number at the end of a join link's path ("/live/101", "/join/lecture-2").
int idInPath(const QString& path)
{
    // The pattern is anchored at the end: "/join/lecture-2" gives 2, while "/live/101/" (trailing
    // slash) and "/live/" give -1.
    static const QRegularExpression trailingNumber(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch match = trailingNumber.match(path);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// The paths are relative to dataDir. The recorded lectures form one object whose keys are subject
// ids written as text.
LectureCatalogue::LectureCatalogue(const QDir& dataDir)
    : m_live(readJson(dataDir, QStringLiteral("lectures/live_lectures.json")).toArray())
    , m_subjects(readJson(dataDir, QStringLiteral("lectures/subjects.json")).toArray())
    , m_recorded(readJson(dataDir, QStringLiteral("lectures/recorded_lectures.json")).toObject())
{}

QString LectureCatalogue::origin(const HttpRequest& request)
{
    // Only a loopback host is echoed back, so a forged Host header cannot send the client elsewhere.
    static const QRegularExpression loopback(QStringLiteral("^(127\\.0\\.0\\.1|localhost)(:\\d{1,5})?$"));
    const QString host = QString::fromLatin1(request.header("host")).trimmed();
    return loopback.match(host).hasMatch() ? QStringLiteral("http://") + host : defaultOrigin;
}

// With day_offset 2, lacture_date is two days after today and created_at is midnight of that day.
// updated_at is always yesterday at 09:00. A missing offset reads as 0, which means today.
QJsonObject LectureCatalogue::datedLiveLecture(const QJsonObject& sample, const QString& origin) const
{
    QJsonObject lecture = sample;
    lecture.remove(QLatin1String("day_offset"));
    const QDate today = QDate::currentDate();
    // Reads the offset from sample, because it has already been removed from the copy that is
    // returned.
    const QDate day = today.addDays(sample.value(QLatin1String("day_offset")).toInt());
    lecture.insert(QLatin1String("lacture_date"), day.toString(Qt::ISODate));
    lecture.insert(QLatin1String("created_at"), timestamp(day, QStringLiteral("00:00:00")));
    lecture.insert(QLatin1String("updated_at"), timestamp(today.addDays(-1), QStringLiteral("09:00:00")));
    lecture.insert(QLatin1String("url"), onOrigin(sample.value(QLatin1String("url")), origin));
    return lecture;
}

// Searches linearly and returns the first sample with that id. It returns an empty object when
// none matches, which joinLecture and livePage treat as "not found".
QJsonObject LectureCatalogue::liveSample(int id) const
{
    for (const QJsonValue& sample : m_live)
        if (sample.toObject().value(QLatin1String("id")).toInt() == id)
            return sample.toObject();
    return {};
}

HttpResponse LectureCatalogue::liveLectures(const HttpRequest& request) const
{
    // The origin is computed once per request and shared by every lecture in the list.
    const QString base = origin(request);
    QJsonArray data;
    for (const QJsonValue& sample : m_live)
        data.append(datedLiveLecture(sample.toObject(), base));
    // The body has the form {"data":[...],"access":1}.
    return HttpResponse::json(
        compact(QJsonObject{{QStringLiteral("data"), data}, {QStringLiteral("access"), 1}}));
}

HttpResponse LectureCatalogue::subjects(const HttpRequest&) const
{
    // The subjects file is served verbatim.
    return HttpResponse::json(compact(m_subjects));
}

HttpResponse LectureCatalogue::recordedLectures(const HttpRequest& request) const
{
    const QString base = origin(request);
    // The subject number becomes the object key: 7 looks up "7". An unknown or missing subject
    // gives an empty data array, not an error.
    const int subject = numberField(request, QStringLiteral("subject_id"));
    QJsonArray data;
    for (const QJsonValue& sample : m_recorded.value(QString::number(subject)).toArray()) {
        QJsonObject lecture = sample.toObject();
        lecture.insert(QLatin1String("videos"), onOrigin(lecture.value(QLatin1String("videos")), base));
        data.append(lecture);
    }
    return HttpResponse::json(
        compact(QJsonObject{{QStringLiteral("data"), data}, {QStringLiteral("access"), 1}}));
}

// Three outcomes: an unknown id is refused, day_offset 0 is granted, and any other offset, past or
// future, is refused with that day's date and the sample's start_time.
HttpResponse LectureCatalogue::joinLecture(const HttpRequest& request) const
{
    const QJsonObject sample = liveSample(numberField(request, QStringLiteral("lecture_id")));
    if (sample.isEmpty())
        return HttpResponse::json(R"({"success":false,"data":"No such live lecture."})");
    if (sample.value(QLatin1String("day_offset")).toInt() == 0)
        return HttpResponse::json(R"({"success":true,"data":"You may join the lecture now."})");
    // An offset of -1 names yesterday in the refusal.
    const QDate day = QDate::currentDate().addDays(sample.value(QLatin1String("day_offset")).toInt());
    const QString refusal =
        QStringLiteral("This lecture starts on %1 at %2. Please join it then.")
            .arg(day.toString(Qt::ISODate), sample.value(QLatin1String("start_time")).toString());
    return HttpResponse::json(
        compact(QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("data"), refusal}}));
}

HttpResponse LectureCatalogue::livePage(const HttpRequest& request) const
{
    // An unknown id still gets a page, titled "Live lecture" and with no faculty line.
    const QJsonObject sample = liveSample(idInPath(request.path));
    const QString title = sample.value(QLatin1String("title")).toString(QStringLiteral("Live lecture"));
    const QString faculty =
        sample.value(QLatin1String("faculty")).toObject().value(QLatin1String("faculty_name")).toString();
    // Both inserted values are HTML-escaped, so sample text cannot add markup. The title fills
    // both %1 places.
    QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                       "<body><h1>%1</h1>")
            .arg(title.toHtmlEscaped());
    if (!faculty.isEmpty())
        html += QStringLiteral("<p>With %1.</p>").arg(faculty.toHtmlEscaped());
    html += QStringLiteral(
        "<p>This is the demo service's lecture room: the class would stream here.</p></body></html>");
    HttpResponse response = HttpResponse::text(html.toUtf8());
    // Replaces the text/plain type that text() sets.
    response.contentType = "text/html; charset=utf-8";
    return response;
}
