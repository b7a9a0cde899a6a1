#pragma once

#include "support/test_app.h"

#include "core/session.h"

#include <QTcpServer>
#include <QtTest>

// The ways a load can fail, shared by the holder tests: each row names a failure and, for a reply that
// arrives, its body.
namespace holder_failures {

// An address on loopback where nothing listens.
inline QString refusingBaseUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/api").arg(port);
}

// Makes every request to path from now on fail in the named way (a dropped connection is retried once by
// the network layer, so a one-shot answer would not do).
inline void breakFrom(TestApp& app, const QString& path, const QString& failure, const QByteArray& body)
{
    HttpResponse response = HttpResponse::json(body);
    if (failure == QLatin1String("refused"))
        session().apiBaseUrl = refusingBaseUrl();
    else if (failure == QLatin1String("dropped"))
        response.drop = true;
    else if (failure == QLatin1String("time-out"))
        response.silent = true;
    else if (failure == QLatin1String("html"))
        response = HttpResponse::text("<html><body><h1>502 Bad Gateway</h1></body></html>", 502);
    app.service.setResponse(path, response);
}

// Rows: failure, body, and how many records of the body decode before the failure.
inline void addRows(const QByteArray& wrongShape, const QByteArray& wrongTypeAfterOne,
                    const QByteArray& notAnObjectAfterOne)
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kept");
    QTest::newRow("refused") << "refused" << QByteArray() << 0;
    QTest::newRow("dropped connection") << "dropped" << QByteArray() << 0;
    QTest::newRow("time-out") << "time-out" << QByteArray() << 0;
    QTest::newRow("html error page") << "html" << QByteArray() << 0;
    QTest::newRow("not json") << "json" << QByteArray("[{\"id\": 1},") << 0;
    QTest::newRow("object, not a list") << "json" << wrongShape << 0;
    QTest::newRow("wrong type in second") << "json" << wrongTypeAfterOne << 1;
    QTest::newRow("second not an object") << "json" << notAnObjectAfterOne << 1;
}

} // namespace holder_failures
