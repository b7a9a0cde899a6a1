#pragma once

#include "http_server.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <array>

class TestApp;

// The ways a holder load can fail, for the holders' failure tables.
class LoadFailures {
public:
    struct Unanswered {
        const char* row;     // the row's name in a table
        const char* failure; // the failure's name for breakFrom
    };
    // The failures that leave the holder no reply it can read: nothing listens, the connection
    // closes, no answer comes, a 502 error page.
    static constexpr std::array<Unanswered, 4> unanswered{{{"refused", "refused"},
                                                           {"dropped connection", "dropped"},
                                                           {"time-out", "time-out"},
                                                           {"html error page", "html"}}};

    // A row for each unanswered failure in a table whose first columns are the failure (QString) and the
    // body (QByteArray, empty here), followed by the values of the table's further columns.
    template<class... More> static void addUnansweredRows(const More&... more)
    {
        for (const Unanswered& row : unanswered)
            ((QTest::newRow(row.row) << QString::fromLatin1(row.failure) << QByteArray()) << ... << more);
    }

    // The table of a list load: columns failure, body and how many records of the body decode before
    // the failure (kept), with the unanswered rows, text that is not JSON, and the three bodies given.
    static void addListRows(const QByteArray& wrongShape, const QByteArray& wrongTypeAfterOne,
                            const QByteArray& notAnObjectAfterOne);
    // The rows of a reply that arrives but is no JSON: columns status (int) and body (QByteArray), an
    // HTML error page of status 500 and notJson with status 200.
    static void addUnreadableRows(const QByteArray& notJson);

    // An address on loopback where nothing listens.
    static QString refusingBaseUrl();
    // Makes every request to path fail from now on: "refused" (nothing listens), "dropped" (the connection
    // closes), "time-out" (no answer), "html" (a 502 error page), any other name answers with reply, as
    // the standing answer of path.
    static void breakFrom(TestApp& app, const QString& path, const QString& failure, HttpResponse reply);
    // The same where the other failures answer with the JSON body and status.
    static void breakFrom(TestApp& app, const QString& path, const QString& failure, const QByteArray& body,
                          int status = 200)
    {
        breakFrom(app, path, failure, HttpResponse::json(body, status));
    }
};
