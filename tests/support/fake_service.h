#pragma once

#include "http_server.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QSet>

// The web service of the tests: HTTP/1.1 on 127.0.0.1 in the test's own event loop. It answers
// asynchronously (never from inside the request call), records every request, and answers each path
// with what the test set: any status, body, delay, a dropped connection or no answer at all. A path
// without a set answer gets 404.
class FakeService : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString method;
        QString path;
        QString contentType;
        QList<QPair<QString, QString>> fields; // decoded, in wire order
        QByteArray body;
        QMap<QByteArray, QByteArray> headers;

        QString field(const QString& name) const;
        QStringList fieldNames() const;
    };

    explicit FakeService(QObject* parent = nullptr);

    QUrl baseUrl() const;       // http://127.0.0.1:port
    QString apiBaseUrl() const; // baseUrl + "/api"

    // The answer for every request to path (for example "/api/index") from now on.
    void setResponse(const QString& path, HttpResponse response);
    // A one-shot answer, used before the standing one; several queue up in order.
    void enqueueResponse(const QString& path, HttpResponse response);
    // A JSON answer of status 200 that leaves delayMs after the request came in.
    static HttpResponse jsonAfter(const QByteArray& body, int delayMs);

    // From now on a request to path waits unanswered until the test answers it with answerHeld(), so
    // a test can give the answers of overlapping requests in any order it chooses.
    void holdAnswers(const QString& path);
    // The requests to path that wait for their answer, oldest first.
    QList<Request> held(const QString& path) const;
    // Answers the request at index of held(path); false when there is none.
    bool answerHeld(const QString& path, qsizetype index, HttpResponse response);

    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requestsTo(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const FakeService::Request& request);

private:
    HttpResponse answerFor(const QString& path);

    HttpServer m_server;
    QHash<QString, HttpResponse> m_standing;
    QHash<QString, QQueue<HttpResponse>> m_queued;
    struct Held {
        Request request;
        HttpServer::Respond respond;
    };
    QSet<QString> m_holding;
    QHash<QString, QList<Held>> m_held;
    QList<Request> m_requests;
};
