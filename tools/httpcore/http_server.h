#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

// A small HTTP/1.1 server on QTcpServer, shared by the tests' FakeService and the demo service. It
// reads one request per connection turn (Content-Length bodies, a size cap), decodes multipart and
// url-encoded form bodies, and lets the handler answer later, with a delay, or not at all.
struct HttpRequest {
    QByteArray method;
    QString path; // percent-decoded, without the query
    QUrlQuery query;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QString contentType() const { return QString::fromLatin1(header("content-type")); }
    // The form fields in wire order: multipart parts, or url-encoded pairs with '+' read as a blank.
    QList<QPair<QString, QString>> fields() const;
    QString field(const QString& name) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    bool drop = false;   // reset the connection without an answer
    bool hangUp = false; // close the connection in order, without an answer
    bool silent = false; // never answer and keep the connection open

    static HttpResponse json(const QByteArray& body, int status = 200);
    static HttpResponse text(const QByteArray& body, int status = 200);
    // The content answered as the request's single byte range asks (206 with Content-Range, 416 when
    // the range starts past the end), or whole (200) without one or with a range it does not serve
    // (several ranges, another unit, bad syntax); always with Accept-Ranges: bytes.
    static HttpResponse byteRange(const HttpRequest& request, const QByteArray& content,
                                  const QByteArray& contentType);
};

class HttpServer : public QObject {
    Q_OBJECT
public:
    using Respond = std::function<void(HttpResponse)>;
    using Handler = std::function<void(const HttpRequest&, Respond)>;

    explicit HttpServer(QObject* parent = nullptr);
    ~HttpServer() override;

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const;
    QUrl baseUrl() const; // http://127.0.0.1:port
    void setHandler(Handler handler);

    static QList<QPair<QString, QString>> decodeUrlEncoded(const QByteArray& body);
    static QList<QPair<QString, QString>> decodeMultipart(const QByteArray& body,
                                                          const QByteArray& contentType);
    static QByteArray reasonPhrase(int status);

private:
    struct Impl;
    Impl* d;
};
