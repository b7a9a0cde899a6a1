#include "load_failures.h"

#include "test_app.h"

#include <QTcpServer>

QString LoadFailures::refusingBaseUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/api").arg(port);
}

void LoadFailures::breakFrom(TestApp& app, const QString& path, const QString& failure, HttpResponse reply)
{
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
