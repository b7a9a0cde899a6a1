#pragma once

#include "http_server.h"

#include <QDir>
#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

// A local stand-in of the web service with sample data, so the client runs offline. It answers on
// 127.0.0.1 only; every endpoint is one entry of the route table, so a new endpoint is one addRoute call.
class DemoService : public QObject {
    Q_OBJECT
public:
    using Route = std::function<HttpResponse(const HttpRequest&)>;

    explicit DemoService(const QString& dataDir, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_server.port(); }

    // An exact path, for example ("POST", "/api/index").
    void addRoute(const QByteArray& method, const QString& path, Route route);
    // Every path that starts with prefix, for example ("GET", "/media/").
    void addPrefixRoute(const QByteArray& method, const QString& prefix, Route route);

    static HttpResponse notFound();

    // For the tests: the next request to path (for example "/api/save-answer") is held, neither taken
    // nor answered, until releaseHeld(). The service then takes each held request and answers it, or,
    // when take is false, resets its connection without taking it, as a request lost on its way.
    void holdNext(const QString& path);
    int heldCount() const { return int(m_held.size()); }
    void releaseHeld(bool take);

private:
    struct Entry {
        QByteArray method;
        QString path;
        bool prefix = false;
        Route route;
    };

    struct Held {
        HttpRequest request;
        HttpServer::Respond respond;
    };

    void addSampleRoutes();
    void handle(const HttpRequest& request, const HttpServer::Respond& respond);
    void answer(const HttpRequest& request, const HttpServer::Respond& respond) const;
    const Entry* find(const HttpRequest& request) const;

    HttpResponse dataFile(const QString& name) const;
    HttpResponse notifications(const HttpRequest& request) const;
    HttpResponse media(const HttpRequest& request) const;
    QString mediaFile(const QString& relative) const;

    static void logRequest(const HttpRequest& request, int status);

    HttpServer m_server;
    QDir m_dataDir;
    std::vector<Entry> m_routes;
    QStringList m_toHold;
    std::vector<Held> m_held;
};
