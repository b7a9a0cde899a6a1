/*
 * Fills QTest data tables with the failure rows of holder loads and makes one path of the test
 * service fail in a named way. A test's data function builds the table, and the test then passes
 * each row's failure name to breakFrom.
 */
#include "load_failures.h"

#include "test_app.h"

#include <QTcpServer>

void LoadFailures::addListRows(const QByteArray& wrongShape, const QByteArray& wrongTypeAfterOne,
                               const QByteArray& notAnObjectAfterOne)
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kept");
    addUnansweredRows(0);
    // A list cut off after its first record is no JSON at all, so nothing of it decodes and kept
    // is 0.
    QTest::newRow("not json") << "json" << QByteArray("[{\"id\": 1},") << 0;
    QTest::newRow("object, not a list") << "json" << wrongShape << 0;
    QTest::newRow("wrong type in second") << "json" << wrongTypeAfterOne << 1;
    QTest::newRow("second not an object") << "json" << notAnObjectAfterOne << 1;
}

void LoadFailures::addUnreadableRows(const QByteArray& notJson)
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("status 500 html") << 500 << QByteArray("<html><body>Internal Server Error</body></html>");
    QTest::newRow("not json") << 200 << notJson;
}

QString LoadFailures::refusingBaseUrl()
{
    // Listening on port 0 lets the system pick a free port; closing the probe leaves nothing
    // listening there, so a connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/api").arg(port);
}

void LoadFailures::breakFrom(TestApp& app, const QString& path, const QString& failure, HttpResponse reply)
{
    // "refused" moves the session's base address, so every request fails, not only those to path.
    // "html" replaces reply whole, and any other name leaves reply as given; in each case the
    // reply still becomes path's standing answer.
    if (failure == QLatin1String("refused"))
        session().apiBaseUrl = refusingBaseUrl();
    else if (failure == QLatin1String("dropped"))
        reply.drop = true;
    else if (failure == QLatin1String("time-out"))
        reply.silent = true;
    else if (failure == QLatin1String("html"))
        reply = HttpResponse::text("<html><body><h1>502 Bad Gateway</h1></body></html>", 502);
    app.service.setResponse(path, reply);
}
