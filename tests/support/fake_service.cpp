/*
 * Serves the tests' HTTP requests. Each request from HttpServer is recorded, announced through
 * requestReceived, then either parked when its path is held or answered at once through answerFor.
 * A queued one-shot answer for a path wins over the standing answer, and a path with neither gets
 * a JSON 404. A parked request keeps its responder until answerHeld removes it and calls it.
 */
#include "fake_service.h"

QString FakeService::Request::field(const QString& name) const
{
    // Returns the first field with that name, so later duplicates are visible only through fields;
    // an absent name gives an empty QString.
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return {};
}

QStringList FakeService::Request::fieldNames() const
{
    QStringList names;
    for (const auto& field : fields)
        names << field.first;
    return names;
}

FakeService::FakeService(QObject* parent)
    : QObject(parent)
{
    // Port 0 lets the system pick a free port; baseUrl reports the port it chose.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("the fake web service cannot listen on 127.0.0.1");
    m_server.setHandler([this](const HttpRequest& request, HttpServer::Respond respond) {
        Request recorded;
        recorded.method = QString::fromLatin1(request.method);
        recorded.path = request.path;
        recorded.contentType = request.contentType();
        recorded.fields = request.fields();
        recorded.body = request.body;
        recorded.headers = request.headers;
        // The request is recorded before it is held or answered, so requests() includes held
        // requests as well.
        m_requests.append(recorded);
        emit requestReceived(recorded);
        if (m_holding.contains(request.path)) {
            // The responder moves into m_held and the handler returns without answering; the
            // client waits until answerHeld calls it.
            m_held[request.path].append({std::move(recorded), std::move(respond)});
            return;
        }
        // The server queues every answer, so none is written from inside the request's read.
        respond(answerFor(request.path));
    });
}

QUrl FakeService::baseUrl() const
{
    return m_server.baseUrl();
}

QString FakeService::apiBaseUrl() const
{
    return baseUrl().toString() + QStringLiteral("/api");
}

void FakeService::setResponse(const QString& path, HttpResponse response)
{
    m_standing.insert(path, std::move(response));
}

void FakeService::enqueueResponse(const QString& path, HttpResponse response)
{
    m_queued[path].enqueue(std::move(response));
}

void FakeService::holdAnswers(const QString& path)
{
    m_holding.insert(path);
}

QList<FakeService::Request> FakeService::held(const QString& path) const
{
    QList<Request> waiting;
    for (const Held& held : m_held.value(path))
        waiting << held.request;
    return waiting;
}

bool FakeService::answerHeld(const QString& path, qsizetype index, HttpResponse response)
{
    QList<Held>& waiting = m_held[path];
    // An index out of range, including any index for an unknown or empty path, returns false and
    // leaves the waiting requests as they are.
    if (index < 0 || index >= waiting.size())
        return false;
    // takeAt removes the entry before the answer goes out, so the indices of later held requests
    // drop by one.
    const HttpServer::Respond respond = waiting.takeAt(index).respond;
    respond(std::move(response));
    return true;
}

HttpResponse FakeService::jsonAfter(const QByteArray& body, int delayMs)
{
    HttpResponse response = HttpResponse::json(body);
    response.delayMs = delayMs;
    return response;
}

QList<FakeService::Request> FakeService::requestsTo(const QString& path) const
{
    QList<Request> matching;
    for (const Request& request : m_requests)
        if (request.path == path)
            matching << request;
    return matching;
}

HttpResponse FakeService::answerFor(const QString& path)
{
    const auto queued = m_queued.find(path);
    // An empty queue falls through to the standing answer, so once the queued answers are used up
    // the path answers as before.
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->dequeue();
    const auto standing = m_standing.constFind(path);
    if (standing != m_standing.constEnd())
        return *standing;
    return HttpResponse::json(R"({"message":"not found"})", 404);
}
