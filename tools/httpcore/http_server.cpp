/*
 * Implements a small HTTP/1.1 server on QTcpServer. It parses requests from each connection's byte
 * buffer, hands each complete request to one Handler with a Respond callback, and writes the
 * answer from a queued timer. A connection serves one request at a time: busy is set when a
 * request is dispatched and cleared after its answer is written. serveNext then parses any bytes
 * that arrived in the meantime, so pipelined requests are answered in order. Bodies are read only
 * by Content-Length, and any transfer encoding other than identity is refused with 501. The file
 * also holds the form decoders behind HttpRequest::fields and the HttpResponse builders, including
 * single byte ranges.
 */
#include "http_server.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// Larger header blocks are answered with 431.
constexpr qsizetype maxHeaderBytes = 64 * 1024;
// Larger declared bodies are answered with 413. Together with maxHeaderBytes, this also bounds
// each connection's buffer.
constexpr qsizetype maxBodyBytes = 16 * 1024 * 1024;

// One client connection. Requests on it are served one after another: while one waits for its
// answer, later bytes stay in the buffer.
struct Connection {
    // QPointer becomes null once the socket is deleted after disconnecting, and every later step
    // checks for that.
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    // True from dispatch until the answer is written. While it is set, new bytes are only
    // buffered.
    bool busy = false;
};

struct Parsed {
    bool complete = false;
    int errorStatus = 0; // a request that cannot be served: answered with this status and closed
    // Decides the Connection header of the answer and whether the socket closes after it.
    bool keepAlive = true;
    HttpRequest request;
};

// Parameters of a header value such as `form-data; name="a"` or `multipart/form-data; boundary=x`;
// values may be quoted (with backslash escapes), names are lower-cased.
QMap<QByteArray, QByteArray> headerParameters(const QByteArray& value)
{
    // Parsing starts after the first ';', so the main value is skipped. `multipart/form-data;
    // boundary="a\"b"` gives boundary a"b. A segment without '=' ends the parsing.
    QMap<QByteArray, QByteArray> params;
    qsizetype i = value.indexOf(';');
    while (i >= 0 && i < value.size()) {
        ++i;
        const qsizetype eq = value.indexOf('=', i);
        if (eq < 0)
            break;
        const QByteArray name = value.mid(i, eq - i).trimmed().toLower();
        qsizetype j = eq + 1;
        while (j < value.size() && (value.at(j) == ' ' || value.at(j) == '\t'))
            ++j;
        QByteArray v;
        if (j < value.size() && value.at(j) == '"') {
            for (++j; j < value.size() && value.at(j) != '"'; ++j) {
                if (value.at(j) == '\\' && j + 1 < value.size())
                    ++j;
                v += value.at(j);
            }
            // After a quoted value, the next ';' is searched from the closing quote, so text
            // between the quote and the ';' is dropped.
            i = value.indexOf(';', j);
        } else {
            i = value.indexOf(';', j);
            v = value.mid(j, i < 0 ? -1 : i - j).trimmed();
        }
        params.insert(name, v);
    }
    return params;
}

// Lines are split on '\n' and a trailing '\r' is dropped. Lines with no colon, or one at the
// start, are skipped. Repeated names are joined: "Accept: a" and "Accept: b" give "a, b".
QMap<QByteArray, QByteArray> parseHeaderLines(const QList<QByteArray>& lines)
{
    QMap<QByteArray, QByteArray> headers;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (headers.contains(name))
            headers[name] += ", " + value;
        else
            headers.insert(name, value);
    }
    return headers;
}

void setTarget(HttpRequest& request, const QByteArray& rawTarget)
{
    QByteArray target = rawTarget;
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const QUrl absolute(QString::fromUtf8(target));
        target = absolute.path(QUrl::FullyEncoded).toUtf8();
        if (absolute.hasQuery())
            target += '?' + absolute.query(QUrl::FullyEncoded).toUtf8();
    }
    const qsizetype question = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
    if (question >= 0)
        request.query.setQuery(QString::fromUtf8(target.mid(question + 1)));
}

// Gives one of three results: incomplete, an errorStatus, or complete. Only a complete parse
// removes bytes from the buffer, so an incomplete request is parsed again from the start on the
// next read.
Parsed parseRequest(QByteArray& buffer)
{
    Parsed parsed;
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0 || headerEnd > maxHeaderBytes) {
        // Also reports 431 when no blank line has arrived yet but the buffer is already past the
        // limit, so the connection does not wait forever.
        if (headerEnd > maxHeaderBytes || buffer.size() > maxHeaderBytes)
            parsed.errorStatus = 431;
        return parsed;
    }
    QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // Trimming removes the '\r'. Splitting on single spaces means a doubled space gives more than
    // three parts and a 400.
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        parsed.errorStatus = 400;
        return parsed;
    }
    HttpRequest& request = parsed.request;
    request.method = requestLine.at(0);
    setTarget(request, requestLine.at(1));
    request.headers = parseHeaderLines(lines);

    const QByteArray connection = request.header("connection").toLower();
    // HTTP/1.0 closes unless it asks for keep-alive; HTTP/1.1 keeps the connection open unless it
    // asks to close.
    parsed.keepAlive =
        requestLine.at(2) == "HTTP/1.0" ? connection.contains("keep-alive") : !connection.contains("close");
    const QByteArray encoding = request.header("transfer-encoding").toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        parsed.errorStatus = 501;
        return parsed;
    }
    qint64 length = 0;
    // With no Content-Length the body is empty. "12abc" fails toLongLong and gives 400.
    if (request.headers.contains("content-length")) {
        bool ok = false;
        length = request.header("content-length").toLongLong(&ok);
        if (!ok || length < 0) {
            parsed.errorStatus = 400;
            return parsed;
        }
        if (length > maxBodyBytes) {
            parsed.errorStatus = 413;
            return parsed;
        }
    }
    const qsizetype bodyStart = headerEnd + 4;
    // Waits until the whole declared body is buffered.
    if (buffer.size() - bodyStart < length)
        return parsed;
    request.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);
    parsed.complete = true;
    return parsed;
}

bool namesHeader(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The status line and headers of an answer. Content-Type and Content-Length come from the response
// unless its extra headers name them (a partial answer names its own length).
QByteArray responseHead(const HttpResponse& response, bool keepAlive)
{
    // Content-Length is the body size even for HEAD, whose body write() skips.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      HttpServer::reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty() && !namesHeader(response.headers, "content-type"))
        head += "Content-Type: " + response.contentType + "\r\n";
    if (!namesHeader(response.headers, "content-length"))
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // The Connection header always comes last, after the extra headers.
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    return head;
}

struct ByteSpan {
    qint64 first = 0;
    qint64 last = 0;
};

enum class RangeKind { Whole, Span, Unsatisfiable };

// How a Range header applies to content of size bytes: one "bytes=" range gives its span, clipped to
// the end, or is unsatisfiable when it starts past the end; anything else (another unit, several
// ranges, bad syntax) is ignored, as HTTP allows, and the whole content is answered.
RangeKind parseRange(const QByteArray& header, qint64 size, ByteSpan& span)
{
    const QByteArray value = header.trimmed();
    if (value.isEmpty() || !value.toLower().startsWith("bytes="))
        return RangeKind::Whole;
    const QByteArray bounds = value.mid(6).trimmed();
    const qsizetype dash = bounds.indexOf('-');
    if (bounds.contains(',') || dash < 0)
        return RangeKind::Whole;
    const QByteArray from = bounds.left(dash).trimmed();
    const QByteArray to = bounds.mid(dash + 1).trimmed();
    auto number = [](const QByteArray& digits, qint64& out) {
        // At most 18 digits, so toLongLong cannot overflow qint64.
        if (digits.isEmpty() || digits.size() > 18)
            return false;
        for (const char c : digits)
            if (c < '0' || c > '9')
                return false;
        out = digits.toLongLong();
        return true;
    };
    qint64 a = 0;
    qint64 b = 0;
    if (from.isEmpty()) { // a suffix: the last b bytes
        if (!number(to, b))
            return RangeKind::Whole;
        // A zero-length suffix, or any suffix of empty content, selects no bytes.
        if (b == 0 || size == 0)
            return RangeKind::Unsatisfiable;
        span = {qMax<qint64>(0, size - b), size - 1};
        return RangeKind::Span;
    }
    if (!number(from, a) || (!to.isEmpty() && !number(to, b)) || (!to.isEmpty() && b < a))
        return RangeKind::Whole;
    if (a >= size)
        return RangeKind::Unsatisfiable;
    // An end past the content is clipped: "bytes=10-5000" on 1000 bytes gives 10–999.
    span = {a, to.isEmpty() ? size - 1 : qMin(b, size - 1)};
    return RangeKind::Span;
}

QString decodeFormComponent(QByteArray text)
{
    // '+' is replaced before decoding, so "%2B" still becomes '+'.
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

} // namespace

// Derives from QObject so it is a child of HttpServer and can be the context of the server's
// connection.
struct HttpServer::Impl : QObject {
    explicit Impl(QObject* parent)
        : QObject(parent)
    {}

    QTcpServer server;
    Handler handler;

    void accept()
    {
        // Drains every pending connection in one call, because one newConnection signal may cover
        // several.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto connection = std::make_shared<Connection>();
            connection->socket = socket;
            // The socket is the context, so the slot goes away with the socket. The lambda's copy
            // of the shared pointer keeps the Connection alive as long as the slot exists.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, connection] {
                connection->buffer += connection->socket->readAll();
                // A client that keeps sending while its request waits gets no unbounded buffer.
                if (connection->buffer.size() > maxHeaderBytes + maxBodyBytes + 4) {
                    connection->socket->abort();
                    return;
                }
                serveNext(connection);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void serveNext(const std::shared_ptr<Connection>& connection)
    {
        // Each call dispatches at most one request, because dispatch sets busy. The next request
        // is picked up when write clears busy and calls back in.
        while (connection->socket && !connection->busy) {
            Parsed parsed = parseRequest(connection->buffer);
            if (parsed.errorStatus) {
                // busy stays set, so nothing more is parsed. keepAlive is false, so the socket
                // closes after the refusal. Passing "GET" makes write send the body.
                connection->busy = true;
                HttpResponse refusal =
                    HttpResponse::text(reasonPhrase(parsed.errorStatus), parsed.errorStatus);
                answerLater(connection, "GET", false, std::move(refusal));
                return;
            }
            if (!parsed.complete)
                return;
            connection->busy = true;
            dispatch(connection, std::move(parsed));
        }
    }

    void dispatch(const std::shared_ptr<Connection>& connection, Parsed parsed)
    {
        // Shared by every copy of respond, so only the first call takes effect.
        auto answered = std::make_shared<bool>(false);
        const QByteArray method = parsed.request.method;
        const bool keepAlive = parsed.keepAlive;
        Respond respond = [this, connection, answered, method, keepAlive](HttpResponse response) {
            // A handler may answer after the client went away, or twice; both are ignored.
            if (*answered || !connection->socket)
                return;
            *answered = true;
            answerLater(connection, method, keepAlive, std::move(response));
        };
        // With no handler set, every request gets a 404 JSON answer.
        if (handler)
            handler(parsed.request, std::move(respond));
        else
            respond(HttpResponse::json(R"({"message":"not found"})", 404));
    }

    // Answers are always queued, never written from inside the read that brought the request.
    void answerLater(const std::shared_ptr<Connection>& connection, const QByteArray& method, bool keepAlive,
                     HttpResponse response)
    {
        QTcpSocket* socket = connection->socket;
        // A silent response writes nothing and leaves busy set, so that connection is never
        // answered again.
        if (!socket || response.silent)
            return;
        // A negative delay is treated as 0. The socket is the timer's context, so the write is
        // dropped if the socket is deleted first.
        QTimer::singleShot(qMax(0, response.delayMs), socket,
                           [this, connection, method, keepAlive, response = std::move(response)] {
                               write(connection, method, keepAlive, response);
                           });
    }

    void write(const std::shared_ptr<Connection>& connection, const QByteArray& method, bool keepAlive,
               const HttpResponse& response)
    {
        QTcpSocket* socket = connection->socket;
        if (!socket)
            return;
        // drop resets the connection at once; hangUp closes it gracefully with no answer. In both
        // cases busy stays set.
        if (response.drop) {
            socket->abort();
            return;
        }
        if (response.hangUp) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(responseHead(response, keepAlive));
        if (method != "HEAD")
            socket->write(response.body);
        if (!keepAlive) {
            socket->disconnectFromHost();
            return;
        }
        // Clearing busy and calling serveNext lets pipelined requests already in the buffer be
        // answered.
        connection->busy = false;
        serveNext(connection);
    }
};

HttpServer::HttpServer(QObject* parent)
    : QObject(parent)
    , d(new Impl(this))
{
    // Uses d as the context, so the connection ends with the implementation.
    connect(&d->server, &QTcpServer::newConnection, d, [this] { d->accept(); });
}

// The implementation is a child object; Qt deletes it, with its listening socket and connections.
HttpServer::~HttpServer() = default;

bool HttpServer::listen(const QHostAddress& address, quint16 port)
{
    return d->server.listen(address, port);
}

quint16 HttpServer::port() const
{
    return d->server.serverPort();
}

QUrl HttpServer::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(d->server.serverAddress().toString());
    url.setPort(port());
    return url;
}

void HttpServer::setHandler(Handler handler)
{
    d->handler = std::move(handler);
}

// Keeps order and duplicates and splits only at the first '=': "a=1&&b&k=x=y" gives (a,1), (b,""),
// (k,"x=y").
QList<QPair<QString, QString>> HttpServer::decodeUrlEncoded(const QByteArray& body)
{
    QList<QPair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            fields.append({decodeFormComponent(pair), QString()});
        else
            fields.append({decodeFormComponent(pair.left(eq)), decodeFormComponent(pair.mid(eq + 1))});
    }
    return fields;
}

// Stops at the closing "--boundary--", at a delimiter line with no CRLF, or at a part whose next
// delimiter is missing. Parts whose Content-Disposition has no name are skipped, and each value is
// decoded as UTF-8.
QList<QPair<QString, QString>> HttpServer::decodeMultipart(const QByteArray& body,
                                                           const QByteArray& contentType)
{
    QList<QPair<QString, QString>> fields;
    const QByteArray boundary = headerParameters(contentType).value("boundary");
    if (boundary.isEmpty())
        return fields;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        const qsizetype lineEnd = body.indexOf("\r\n", pos);
        if (lineEnd < 0)
            break;
        pos = lineEnd + 2;
        // A part without headers has its blank line right after the delimiter line, so its content
        // starts two bytes later.
        qsizetype contentStart = pos + 2;
        QMap<QByteArray, QByteArray> headers;
        if (body.mid(pos, 2) != "\r\n") {
            const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
            if (headerEnd < 0)
                break;
            headers = parseHeaderLines(body.mid(pos, headerEnd - pos).split('\n'));
            contentStart = headerEnd + 4;
        }
        const qsizetype next = body.indexOf("\r\n" + delimiter, contentStart);
        if (next < 0)
            break;
        const auto params = headerParameters(headers.value("content-disposition"));
        if (params.contains("name"))
            fields.append({QString::fromUtf8(params.value("name")),
                           QString::fromUtf8(body.mid(contentStart, next - contentStart))});
        // Steps past the CRLF before the next delimiter, so the loop's advance lands just after
        // that delimiter.
        pos = next + 2;
    }
    return fields;
}

QByteArray HttpServer::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        // Any status not listed gets the generic phrase "Status".
        return "Status";
    }
}

// Decodes the body again on every call, and field() calls this for each lookup. Content types
// other than the two form types give an empty list.
QList<QPair<QString, QString>> HttpRequest::fields() const
{
    const QByteArray type = header("content-type");
    const QByteArray mime = type.split(';').first().trimmed().toLower();
    if (mime == "multipart/form-data")
        return HttpServer::decodeMultipart(body, type);
    if (mime == "application/x-www-form-urlencoded")
        return HttpServer::decodeUrlEncoded(body);
    return {};
}

// Returns the first match. A missing field and an empty one both give an empty string.
QString HttpRequest::field(const QString& name) const
{
    for (const auto& [key, value] : fields())
        if (key == name)
            return value;
    return {};
}

// Sets only status and body. The content type stays as the response was constructed.
HttpResponse HttpResponse::json(const QByteArray& body, int status)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

HttpResponse HttpResponse::byteRange(const HttpRequest& request, const QByteArray& content,
                                     const QByteArray& contentType)
{
    HttpResponse response;
    response.contentType = contentType;
    response.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    const qint64 size = content.size();
    ByteSpan span;
    switch (parseRange(request.header("range"), size, span)) {
    case RangeKind::Whole:
        response.body = content;
        break;
    case RangeKind::Span:
        response.status = 206;
        response.body = content.mid(span.first, span.last - span.first + 1);
        response.headers.append(qMakePair(
            QByteArray("Content-Range"), "bytes " + QByteArray::number(span.first) + '-' +
                                             QByteArray::number(span.last) + '/' + QByteArray::number(size)));
        break;
    case RangeKind::Unsatisfiable:
        response.status = 416;
        // Cleared so that responseHead writes no Content-Type for the empty body.
        response.contentType.clear();
        response.headers.append(
            qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
        break;
    }
    return response;
}

HttpResponse HttpResponse::text(const QByteArray& body, int status)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    // Every text answer is marked as UTF-8 plain text; callers that send HTML overwrite
    // contentType afterwards.
    response.contentType = "text/plain; charset=utf-8";
    return response;
}
