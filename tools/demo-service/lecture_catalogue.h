#pragma once

#include "http_server.h"

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

// The sample lectures of the demo service: live lectures dated from today on, the subjects, and the
// recorded lectures of each subject, whose videos the service's own media route serves. Links and
// video addresses point back at the address the client reached the service on.
class LectureCatalogue {
public:
    explicit LectureCatalogue(const QDir& dataDir);

    HttpResponse liveLectures(const HttpRequest& request) const;
    HttpResponse subjects(const HttpRequest& request) const;
    HttpResponse recordedLectures(const HttpRequest& request) const;
    // Grants a join on the day of the lecture and refuses it on any other.
    HttpResponse joinLecture(const HttpRequest& request) const;
    // The page a join link opens in the browser.
    HttpResponse livePage(const HttpRequest& request) const;

    // "http://127.0.0.1:<port>" as the client addressed the service; the standard port otherwise.
    static QString origin(const HttpRequest& request);

private:
    QJsonObject datedLiveLecture(const QJsonObject& sample, const QString& origin) const;
    QJsonObject liveSample(int id) const;

    QJsonArray m_live;
    QJsonArray m_subjects;
    QJsonObject m_recorded;
};
