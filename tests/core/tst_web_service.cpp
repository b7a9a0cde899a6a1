/*
 * Exercises WebService, the layer that posts form fields to the API and hands back a WebReply.
 * Before each test, init builds a fresh FakeService and WebService, resets the shared session, and
 * points session().apiBaseUrl at the fake, so each call reads its address from the session when it
 * is made. The post helper runs either post coroutine to completion, so each test reads a finished
 * reply. RawServer stands in for the fake when a test needs bytes no sound server sends. The tests
 * cover field encoding, charset decoding, cookies, transport failures, timeouts, overlapping
 * calls, log lines and the blanking of secret values in the log.
 */
#include "support/fake_service.h"
#include "support/log_capture.h"

#include "core/decode_error.h"
#include "core/session.h"
#include "core/web_service.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Picks which of WebService's two post methods the helper calls, so one data table can run a test
// once as multipart and once url-encoded; Q_DECLARE_METATYPE below lets it be a QTest column.
enum class Kind { Form, UrlEncoded };

// The family defaults to Loader and only chooses how the exchange is logged; the endpoint is
// joined to session().apiBaseUrl by the service, so "/echo" reaches "/api/echo" on the fake.
WebReply post(WebService& web, Kind kind, const QString& endpoint, const FormFields& fields,
              LogFamily family = LogFamily::Loader)
{
    // QCoro::waitFor spins the event loop until the task finishes, so the caller gets a complete
    // WebReply and never a pending one.
    return QCoro::waitFor(kind == Kind::Form ? web.postForm(endpoint, fields, family)
                                             : web.postUrlEncoded(endpoint, fields, family));
}

// A port on 127.0.0.1 that nothing listens on.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick an unused port; closing the probe before returning
    // leaves that port with no listener, so the "refused port" row gets a refused connection
    // rather than a reply.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The login fields sent by transferOutcomes and secretsNeverReachTheLog; they also check the fake
// receives these unchanged, so blanking happens only in the log.
const FormFields secretFields{
    {QStringLiteral("email"), QStringLiteral("asha@example.com")},
    {QStringLiteral("password"), QStringLiteral("pw-Zq81x")},
    {QStringLiteral("api_token"), QStringLiteral("tok-Vx77a")},
    {QStringLiteral("device_token"), QStringLiteral("dev-Kp42m")},
    {QStringLiteral("access_token"), QStringLiteral("acc-Hn93q")},
    {QStringLiteral("otp"), QStringLiteral("483921")},
};
// Every value of secretFields except the email; secretsNeverReachTheLog requires each of these to
// be absent from the log while the email must still appear.
const QStringList secretValues{QStringLiteral("pw-Zq81x"), QStringLiteral("tok-Vx77a"),
                               QStringLiteral("dev-Kp42m"), QStringLiteral("acc-Hn93q"),
                               QStringLiteral("483921")};

// Answers every request with bytes written by hand, so that a test can send what a sound server never
// does: a body cut short, a compression that does not decompress, a connection dropped before the reply.
class RawServer {
public:
    // The server object itself is the connection's context, so the handler stops with the
    // RawServer when a test's local instance goes out of scope.
    RawServer()
    {
        // Port 0 lets the system choose a free port; apiBaseUrl reads back whichever one was
        // chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }
    QString apiBaseUrl() const
    {
        // Tests assign this to session().apiBaseUrl, so a post to "/login" reaches this server as
        // "/api/login".
        return QStringLiteral("http://127.0.0.1:%1/api").arg(m_server.serverPort());
    }
    // The bytes every request is answered with, after which the connection closes; none: the
    // connection is reset instead.
    void answerWith(QByteArray raw) { m_raw = std::move(raw); }
    // Counts each request read in full, including ones answered by a reset, so a test can check a
    // failed call still sent exactly one request.
    int requests() const { return m_requests; }

private:
    // Returns 0 when no Content-Length line exists, so a request without a body counts as complete
    // once its head ends. Lines are split on '\n' and trimmed, so the trailing '\r' of each header
    // line does not break the number: "Content-Length: 12\r" gives 12. The name match ignores
    // case.
    static qsizetype contentLength(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed().toLongLong();
        }
        return 0;
    }

    // Drains every pending connection; each socket gets its own buffer, held by a shared pointer
    // the handler copies, so bytes from several readyRead signals on one connection add up.
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            // Ties each socket's lifetime to its connection: it is deleted once the peer or this
            // server closes it.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // A request is answered only when its head and its whole body are buffered. With
                // the blank line found at index 100 and Content-Length 20, the buffer must hold
                // 100 + 4 + 20 = 124 bytes; until then the handler returns and waits for more
                // data.
                const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                if (headEnd < 0 || buffer->size() < headEnd + 4 + contentLength(buffer->left(headEnd)))
                    return;
                // Emptied so a further request on the same connection is measured from its own
                // first byte.
                buffer->clear();
                ++m_requests;
                // No bytes set means the request is answered by resetting the connection, which
                // the client sees as a drop before any reply.
                if (m_raw.isEmpty()) {
                    socket->abort();
                    return;
                }
                // disconnectFromHost closes only after the written bytes are flushed, so the
                // client receives exactly m_raw and then the close; a reply declaring more body
                // than it carries therefore arrives cut short.
                socket->write(m_raw);
                socket->disconnectFromHost();
            });
        }
    }

    // Starts empty, so a RawServer with no answerWith call resets every connection it accepts.
    QTcpServer m_server;
    QByteArray m_raw;
    int m_requests = 0;
};

// A reply written out: the status line, a JSON content type, the length (the body's own unless given),
// the extra header lines, and the body.
QByteArray rawReply(int status, const QByteArray& body, const QByteArray& headers = {}, qint64 length = -1)
{
    // The caller's header lines must each end in "\r\n", as the gzip line does, because they go in
    // between the length and the closing blank line. A length larger than the body makes a cut
    // reply: the login body of 55 bytes cut to its first 27 still declares 55, and the connection
    // closes 28 bytes early.
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: application/json\r\n" +
           "Content-Length: " + QByteArray::number(length < 0 ? body.size() : length) + "\r\n" + headers +
           "Connection: close\r\n\r\n" + body;
}

// {"success":false,"message":"Compressed"} in gzip.
const QByteArray gzipJson = QByteArray::fromHex("1f8b0800000000000203ab562a2e4d4e4e2d2e56b24a4bcc294ed551ca05"
                                                "7212d35395ac949cf3730b8a80bcd414a55a001c1b666528000000");
// A gzip header followed by bytes that are no deflate stream.
const QByteArray brokenGzip =
    QByteArray::fromHex("1f8b08000000000000ff") + QByteArray("not a deflate stream at all");

} // namespace

// Kind and LogFamily must be registered metatypes to serve as QTest data columns read by QFETCH.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(LogFamily)

class TestWebService : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and before each of its data rows, so no state crosses rows;
    // resetting the session clears any apiBaseUrl a previous row redirected.
    void init()
    {
        m_service = std::make_unique<FakeService>();
        m_web = std::make_unique<WebService>();
        session().reset();
        session().apiBaseUrl = m_service->apiBaseUrl();
    }
    // The WebService is destroyed before the fake, so any exchange still open ends while its
    // server still exists; the session is reset last.
    void cleanup()
    {
        m_web.reset();
        m_service.reset();
        session().reset();
    }

    // Both kinds must carry the same fields identically.
    void fieldsArriveInOrderAndIntact_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("multipart") << Kind::Form;
        QTest::newRow("url-encoded") << Kind::UrlEncoded;
    }
    void fieldsArriveInOrderAndIntact()
    {
        QFETCH(Kind, kind);
        // The list holds a repeated key, an empty value, the characters '+', '&', '=', '%' and
        // non-ASCII text; comparing the received list with it checks order, duplicates and bytes
        // all at once.
        const FormFields fields{
            {QStringLiteral("name"), QStringLiteral("José ₹")},
            {QStringLiteral("sum"), QStringLiteral("1+1=2")},
            {QStringLiteral("query"), QStringLiteral("a&b=c")},
            {QStringLiteral("blank"), QString()},
            {QStringLiteral("words"), QStringLiteral("two words")},
            {QStringLiteral("percent"), QStringLiteral("100%")},
            {QStringLiteral("api_token"), QStringLiteral("t+/=")},
            {QStringLiteral("blank"), QStringLiteral("again")},
        };
        m_service->setResponse(QStringLiteral("/api/echo"), HttpResponse::json(R"({"success":true})"));

        const WebReply reply = post(*m_web, kind, QStringLiteral("/echo"), fields);

        QCOMPARE(reply.status.value_or(-1), 200);
        QCOMPARE(m_service->requests().size(), 1);
        const FakeService::Request request = m_service->requests().first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/echo"));
        // The fake reports the fields it parsed, so this equality holds only if the encoding and
        // the server's decoding agree.
        QCOMPARE(request.fields, fields);
        if (kind == Kind::Form) {
            QVERIFY2(request.contentType.startsWith(QLatin1String("multipart/form-data; boundary=")),
                     qPrintable(request.contentType));
        } else {
            QCOMPARE(request.contentType, QStringLiteral("application/x-www-form-urlencoded"));
            // No '+' in the url-encoded body means spaces go out as %20 and a literal '+' as %2B,
            // so a server reading '+' as a space still gets the original text.
            QVERIFY2(!request.body.contains('+'), request.body.constData());
        }
    }

    void urlEncodePercentEncodesKeysAndValues()
    {
        const FormFields fields{{QStringLiteral("a b"), QStringLiteral("1+1")},
                                {QStringLiteral("x"), QStringLiteral("José&=₹")},
                                {QStringLiteral("empty"), QString()}};
        // Keys are encoded as well as values; "José" turns into its UTF-8 bytes C3 A9 written as
        // %C3%A9, and an empty value still keeps its "=".
        QCOMPARE(WebService::urlEncode(fields), QByteArray("a%20b=1%2B1&x=Jos%C3%A9%26%3D%E2%82%B9&empty="));
    }

    void cookiesAreNeitherKeptNorSent_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("multipart") << Kind::Form;
        QTest::newRow("url-encoded") << Kind::UrlEncoded;
    }
    // The login reply sets a cookie; the next request must send no Cookie header and the network's
    // jar must hold nothing for the fake's address. The fake stores header names in lower case.
    void cookiesAreNeitherKeptNorSent()
    {
        QFETCH(Kind, kind);
        HttpResponse withCookie = HttpResponse::json(R"({"success":true})");
        withCookie.headers.append(
            qMakePair(QByteArray("Set-Cookie"), QByteArray("session=student-one; Path=/")));
        m_service->setResponse(QStringLiteral("/api/login"), withCookie);
        m_service->setResponse(QStringLiteral("/api/index"), HttpResponse::json("{}"));

        post(*m_web, kind, QStringLiteral("/login"), {});
        post(*m_web, kind, QStringLiteral("/index"), {});

        QCOMPARE(m_service->requests().size(), 2);
        QVERIFY(!m_service->requests().at(1).headers.contains("cookie"));
        QVERIFY(m_web->network()->cookieJar()->cookiesForUrl(m_service->baseUrl()).isEmpty());
    }

    // The second call follows the changed base address, which shows the service reads
    // session().apiBaseUrl on each call rather than keeping it; the trailing slash of "/blogs/" is
    // kept.
    void addressIsReadAtCallTime()
    {
        post(*m_web, Kind::Form, QStringLiteral("/index"), {});
        session().apiBaseUrl = m_service->baseUrl().toString() + QStringLiteral("/v2");
        post(*m_web, Kind::UrlEncoded, QStringLiteral("/blogs/"), {});

        QCOMPARE(m_service->requests().size(), 2);
        QCOMPARE(m_service->requests().at(0).path, QStringLiteral("/api/index"));
        QCOMPARE(m_service->requests().at(1).path, QStringLiteral("/v2/blogs/"));
    }

    // Rows map a charset to a decoding: a named UTF-8 in any case, quoted or not, reads as UTF-8;
    // ISO-8859-1 as Latin-1; US-ASCII replaces a high byte with U+FFFD. A text type with no
    // charset, no content type, or a charset outside these reads as Latin-1, so the two UTF-8
    // bytes of "é" come out as two characters. JSON types, including "+json", default to UTF-8 but
    // still honour a named ISO-8859-1.
    void decodeCharset_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("text");
        const QByteArray utf8("José ₹");
        const QString asUtf8 = QStringLiteral("José ₹");
        const QString asLatin1 = QString::fromLatin1(utf8);
        QTest::newRow("utf-8") << utf8 << "text/plain; charset=utf-8" << asUtf8;
        QTest::newRow("UTF-8 quoted") << utf8 << R"(text/plain; charset="UTF-8")" << asUtf8;
        QTest::newRow("iso-8859-1") << QByteArray("Jos\xe9") << "text/html; charset=ISO-8859-1"
                                    << QStringLiteral("José");
        QTest::newRow("us-ascii") << QByteArray("plain") << "text/plain; charset=us-ascii"
                                  << QStringLiteral("plain");
        QTest::newRow("us-ascii high byte")
            << QByteArray("a\xe9") << "text/plain; charset=US-ASCII" << QStringLiteral("a\uFFFD");
        QTest::newRow("none") << utf8 << "text/plain" << asLatin1;
        QTest::newRow("no content type") << utf8 << "" << asLatin1;
        QTest::newRow("other charset") << utf8 << "text/plain; charset=windows-1252" << asLatin1;
        QTest::newRow("json without charset") << utf8 << "application/json" << asUtf8;
        QTest::newRow("+json without charset") << utf8 << "application/problem+json" << asUtf8;
        QTest::newRow("json named iso-8859-1")
            << QByteArray("Jos\xe9") << "application/json; charset=iso-8859-1" << QStringLiteral("José");
        QTest::newRow("json named other charset") << utf8 << "application/json; charset=koi8-r" << asLatin1;
    }
    // decodeCharset is static, so it is checked without any network exchange.
    void decodeCharset()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, contentType);
        QFETCH(QString, text);
        QCOMPARE(WebService::decodeCharset(body, contentType), text);
    }

    // The same reply bytes decode differently per request kind: url-encoded replies follow the
    // content type as in decodeCharset, while multipart replies read as UTF-8 even when the header
    // names ISO-8859-1.
    void replyTextFollowsTheRequestKind_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        QTest::newRow("url-encoded, latin-1 named")
            << Kind::UrlEncoded << QByteArray("application/json; charset=iso-8859-1")
            << QByteArray("{\"name\":\"Jos\xe9\"}") << QStringLiteral("José");
        QTest::newRow("url-encoded, json without charset")
            << Kind::UrlEncoded << QByteArray("application/json") << QByteArray(R"({"name":"José ₹"})")
            << QStringLiteral("José ₹");
        // "text/plain" without charset reads the UTF-8 body as Latin-1, so the name comes back as
        // the three-byte-wide "Jos" plus two characters for the two bytes of "é".
        QTest::newRow("url-encoded, text without charset")
            << Kind::UrlEncoded << QByteArray("text/plain") << QByteArray(R"({"name":"José"})")
            << QString::fromLatin1("Jos\xc3\xa9");
        QTest::newRow("multipart reads UTF-8 whatever is named")
            << Kind::Form << QByteArray("application/json; charset=iso-8859-1")
            << QByteArray(R"({"name":"José ₹"})") << QStringLiteral("José ₹");
    }
    void replyTextFollowsTheRequestKind()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        HttpResponse response = HttpResponse::json(body);
        response.contentType = contentType;
        m_service->setResponse(QStringLiteral("/api/google-login"), response);

        const WebReply reply = post(*m_web, kind, QStringLiteral("/google-login"), {}, LogFamily::Google);

        // The reply keeps the content type exactly as the server sent it, whichever decoding was
        // chosen.
        QCOMPARE(reply.contentType, QString::fromLatin1(contentType));
        QCOMPARE(reply.json().toObject().value(QLatin1String("name")).toString(), name);
    }

    void errorStatusStillDeliversTheBody_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("multipart 500") << Kind::Form << 500;
        QTest::newRow("url-encoded 401") << Kind::UrlEncoded << 401;
    }
    // An error status is still an arrival: the body is read and parsed, no transport error is set,
    // and failure() reports only the status, as in "HTTP status 500".
    void errorStatusStillDeliversTheBody()
    {
        QFETCH(Kind, kind);
        QFETCH(int, status);
        const QByteArray body(R"([{"id":1,"title":"Notice"}])");
        m_service->setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(body, status));

        const WebReply reply = post(*m_web, kind, QStringLiteral("/notifications"), {});

        QVERIFY(reply.arrived());
        QCOMPARE(reply.status.value_or(-1), status);
        QCOMPARE(reply.text, QString::fromUtf8(body));
        QVERIFY(reply.transportError.isEmpty());
        QCOMPARE(reply.json().toArray().first().toObject().value(QLatin1String("title")).toString(),
                 QStringLiteral("Notice"));
        QCOMPARE(reply.failure(), QStringLiteral("HTTP status %1").arg(status));
    }

    // One call sends one request: a connection that closes before the reply, reset or closed in order,
    // on a fresh connection or on one that served a request before, ends the call as a transport
    // failure, and the service sees the request once.
    void noReplyGivesATransportError_data()
    {
        // Eight rows come from each kind, each failure and fresh or reused connection; the refused
        // row runs only as multipart, making nine in all.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("reused");
        for (const Kind kind : {Kind::Form, Kind::UrlEncoded}) {
            const char* name = kind == Kind::Form ? "multipart" : "url-encoded";
            for (const char* failure : {"reset", "closed"}) {
                QTest::addRow("%s, %s", name, failure) << kind << QString::fromLatin1(failure) << false;
                QTest::addRow("%s, %s, reused connection", name, failure)
                    << kind << QString::fromLatin1(failure) << true;
            }
        }
        QTest::newRow("refused port") << Kind::Form << "refused" << false;
    }
    void noReplyGivesATransportError()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, failure);
        QFETCH(bool, reused);
        HttpResponse lost;
        // drop resets the connection, hangUp closes it in order; neither sends a reply.
        lost.drop = failure == QLatin1String("reset");
        lost.hangUp = failure == QLatin1String("closed");
        m_service->setResponse(QStringLiteral("/api/index"), lost);
        m_service->setResponse(QStringLiteral("/api/ok"), HttpResponse::json("{}"));
        // Pointed at a port with no listener, so the connection is refused and the fake never sees
        // the request.
        if (failure == QLatin1String("refused"))
            session().apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(closedPort());
        // A successful call first leaves a connection that has already served a request, so the
        // failing call can happen on a reused connection.
        if (reused)
            QCOMPARE(post(*m_web, kind, QStringLiteral("/ok"), {}).status.value_or(-1), 200);

        const WebReply reply =
            post(*m_web, kind, QStringLiteral("/index"), {{QStringLiteral("answer"), QStringLiteral("2")}});

        // A second copy would come before the failure: the layer resends first and fails after.
        const auto sent = m_service->requestsTo(QStringLiteral("/api/index"));
        // A refused connection sends nothing, so zero requests reach the fake; every other row
        // must see exactly one.
        QCOMPARE(sent.size(), failure == QLatin1String("refused") ? 0 : 1);
        if (!sent.isEmpty())
            QCOMPARE(sent.first().fields,
                     (QList<QPair<QString, QString>>{{QStringLiteral("answer"), QStringLiteral("2")}}));
        QVERIFY(!reply.arrived());
        QVERIFY(!reply.status);
        QVERIFY(!reply.transportError.isEmpty());
        // With nothing arrived, failure() is the transport error itself; the wording is checked
        // only for reset and closed, not for a refused port.
        QCOMPARE(reply.failure(), reply.transportError);
        if (failure != QLatin1String("refused"))
            QCOMPARE(reply.transportError, QStringLiteral("the connection closed before the reply"));
        // json() throws DecodeError when there is no body to parse.
        QVERIFY_THROWS_EXCEPTION(DecodeError, reply.json());
    }

    // A reply is an answer only when it arrived whole. An error status is an answer like any other (a
    // 500 with a JSON body is read); a body cut short or one that does not decompress is a transport
    // failure whatever the status, and the request was sent once.
    void transferOutcomes_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("raw"); // empty: the connection is reset before any reply
        QTest::addColumn<int>("status");     // 0: a transport failure
        QTest::addColumn<QString>("text");

        const QByteArray body(R"({"success":false,"message":"Invalid email or password"})");
        const QString text = QString::fromUtf8(body);
        const QString compressed = QStringLiteral(R"({"success":false,"message":"Compressed"})");
        const QByteArray gzip("Content-Encoding: gzip\r\n");
        for (const Kind kind : {Kind::Form, Kind::UrlEncoded}) {
            const char* name = kind == Kind::Form ? "multipart" : "url-encoded";
            QTest::addRow("%s, 200 whole", name) << kind << rawReply(200, body) << 200 << text;
            // The 55-byte login body is cut to its first 27 bytes while declaring 55, so the
            // connection closes before the body is whole.
            QTest::addRow("%s, 200 cut at half its length", name)
                << kind << rawReply(200, body.left(body.size() / 2), {}, body.size()) << 0 << "";
            QTest::addRow("%s, 200 gzip that does not decompress", name)
                << kind << rawReply(200, brokenGzip, gzip) << 0 << "";
            QTest::addRow("%s, connection dropped before the reply", name) << kind << QByteArray() << 0 << "";
        }
        QTest::newRow("500 with JSON") << Kind::Form << rawReply(500, body) << 500 << text;
        QTest::newRow("404") << Kind::Form << rawReply(404, body) << 404 << text;
        QTest::newRow("401 with JSON") << Kind::Form << rawReply(401, body) << 401 << text;
        QTest::newRow("502 with HTML")
            << Kind::Form << rawReply(502, "<html>Bad Gateway</html>") << 502 << "<html>Bad Gateway</html>";
        // A well-formed gzip body is decompressed transparently: the text equals the uncompressed
        // JSON.
        QTest::newRow("200 gzip whole") << Kind::Form << rawReply(200, gzipJson, gzip) << 200 << compressed;
        // The network layer reports a failed decompression with the code it also gives a 422.
        QTest::newRow("422 gzip whole") << Kind::Form << rawReply(422, gzipJson, gzip) << 422 << compressed;
        QTest::newRow("422 with JSON") << Kind::Form << rawReply(422, body) << 422 << text;
        // The same broken compression fails the transfer under 422 and 404, so an error status
        // does not turn a body that cannot be read into an answer.
        QTest::newRow("422 gzip that does not decompress")
            << Kind::Form << rawReply(422, brokenGzip, gzip) << 0 << "";
        QTest::newRow("404 gzip that does not decompress")
            << Kind::Form << rawReply(404, brokenGzip, gzip) << 0 << "";
        QTest::newRow("500 cut at half its length")
            << Kind::Form << rawReply(500, body.left(body.size() / 2), {}, body.size()) << 0 << "";
        // The chunk header declares 0x40, that is 64 bytes, but only the 6 bytes of `{"succ`
        // follow before the close, so the chunked body ends short.
        QTest::newRow("200 chunked, cut short")
            << Kind::Form
            << QByteArray(
                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n40\r\n{\"succ")
            << 0 << "";
    }
    void transferOutcomes()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, raw);
        QFETCH(int, status);
        QFETCH(QString, text);
        // Each row gets its own RawServer and points the session at it; the log capture starts
        // before the call so the failure line is caught.
        RawServer server;
        server.answerWith(raw);
        session().apiBaseUrl = server.apiBaseUrl();
        LogCapture log;

        const WebReply reply = post(*m_web, kind, QStringLiteral("/login"), secretFields, LogFamily::Account);

        // Exactly one request whatever the outcome, so a failed transfer is not resent.
        QCOMPARE(server.requests(), 1);
        if (status) {
            QVERIFY2(reply.arrived(), qPrintable(reply.transportError));
            QCOMPARE(*reply.status, status);
            QCOMPARE(reply.text, text);
            QVERIFY(reply.transportError.isEmpty());
            return;
        }
        QVERIFY(!reply.arrived());
        QVERIFY(!reply.transportError.isEmpty());
        QVERIFY_THROWS_EXCEPTION(DecodeError, reply.json());
        // Transport failures are logged as "API Error: " followed by the same text the reply
        // carries.
        QVERIFY2(log.contains(QStringLiteral("API Error: ") + reply.transportError),
                 qPrintable(log.joined()));
    }

    // Every error status from 400 to 599 is an answer whose body is read, whichever error code the
    // network layer sorts it under.
    void everyErrorStatusIsAnAnswer()
    {
        // One server serves the whole loop; answerWith swaps the reply before each call, and the
        // count at the end, 200, is one request per status from 400 to 599.
        RawServer server;
        session().apiBaseUrl = server.apiBaseUrl();
        const QByteArray body(R"({"message":"refused"})");
        QStringList wrong;
        for (int status = 400; status < 600; ++status) {
            server.answerWith(rawReply(status, body));
            const WebReply reply = post(*m_web, Kind::Form, QStringLiteral("/index"), {});
            // An absent status never equals an int, so a call that failed in transport is listed
            // as wrong too; all wrong statuses are gathered so one failure reports them all.
            if (reply.status != status || reply.text != QString::fromUtf8(body))
                wrong << QString::number(status) + QLatin1String(": ") + reply.failure();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
        QCOMPARE(server.requests(), 200);
    }

    void silentServiceTimesOut_data()
    {
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("never answers") << false;
        QTest::newRow("answers after the client gave up") << true;
    }
    void silentServiceTimesOut()
    {
        QFETCH(bool, answersLate);
        HttpResponse slow = HttpResponse::json("[]");
        slow.silent = !answersLate;
        // In the late row the fake answers after 900 ms, three times the limit, so the reply
        // arrives only after the client has given up.
        slow.delayMs = answersLate ? 900 : 0;
        m_service->setResponse(QStringLiteral("/api/slow"), slow);
        // The second argument sets a 300 ms limit, checked below by an elapsed time of at least
        // 250 ms and well under two seconds.
        WebService impatient(nullptr, 300ms);

        QElapsedTimer clock;
        clock.start();
        const WebReply reply = post(impatient, Kind::Form, QStringLiteral("/slow"), {});
        const qint64 elapsed = clock.elapsed();

        QVERIFY(!reply.arrived());
        QVERIFY(!reply.transportError.isEmpty());
        QVERIFY2(elapsed >= 250 && elapsed < 2000, qPrintable(QString::number(elapsed)));

        // The service still serves after its late answer met a closed connection.
        HttpResponse later = FakeService::jsonAfter(R"({"ok":true})", 800);
        m_service->setResponse(QStringLiteral("/api/after"), later);
        const WebReply after = post(*m_web, Kind::Form, QStringLiteral("/after"), {});
        QCOMPARE(after.status.value_or(-1), 200);
        QCOMPARE(after.text, QStringLiteral(R"({"ok":true})"));
    }

    void overlappingRequestsAreIndependent()
    {
        HttpResponse slow = FakeService::jsonAfter(R"({"which":"slow"})", 300);
        m_service->setResponse(QStringLiteral("/api/slow"), slow);
        m_service->setResponse(QStringLiteral("/api/fast"), HttpResponse::json(R"({"which":"fast"})"));

        // Both tasks are started before either is awaited; the fast one is awaited first and
        // finishes while the slow one's 300 ms delay runs, and each reply keeps its own body.
        auto first = m_web->postForm(QStringLiteral("/slow"), {});
        auto second = m_web->postUrlEncoded(QStringLiteral("/fast"), {}, LogFamily::Google);
        const WebReply fast = QCoro::waitFor(second);
        const WebReply slowReply = QCoro::waitFor(first);

        QCOMPARE(fast.text, QStringLiteral(R"({"which":"fast"})"));
        QCOMPARE(slowReply.text, QStringLiteral(R"({"which":"slow"})"));
    }

    // Queued answers are served once each in order, then the standing answer serves every later
    // call; a queued 500 still has a body json() can read. A path with nothing set gets the fake's
    // 404 with message "not found".
    void queuedAnswersComeBeforeTheStandingOne()
    {
        const QString path = QStringLiteral("/api/index");
        m_service->setResponse(path, HttpResponse::json(R"("standing")"));
        m_service->enqueueResponse(path, HttpResponse::json(R"("first")", 500));
        m_service->enqueueResponse(path, HttpResponse::json(R"("second")"));

        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << post(*m_web, Kind::Form, QStringLiteral("/index"), {}).json().toString();
        const WebReply unknown = post(*m_web, Kind::Form, QStringLiteral("/nowhere"), {});

        QCOMPARE(texts, (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                     QStringLiteral("standing"), QStringLiteral("standing")}));
        QCOMPARE(unknown.status.value_or(-1), 404);
        QCOMPARE(unknown.json().toObject().value(QLatin1String("message")).toString(),
                 QStringLiteral("not found"));
    }

    void destroyedServiceEndsItsExchange()
    {
        HttpResponse silent;
        silent.silent = true;
        m_service->setResponse(QStringLiteral("/api/index"), silent);
        auto web = std::make_unique<WebService>();
        auto task = web->postForm(QStringLiteral("/index"), {});
        // QTRY_COMPARE spins the event loop until the silent fake has the request, so the exchange
        // is in flight when the service is destroyed.
        QTRY_COMPARE(m_service->requests().size(), 1);

        web.reset();

        // Destroying the service finishes the task at once as a transport failure; it is ready
        // before waitFor is called, so no waiting is needed.
        QVERIFY(task.isReady());
        const WebReply reply = QCoro::waitFor(task);
        QVERIFY(!reply.arrived());
        QVERIFY(!reply.transportError.isEmpty());
    }

    // Each family logs three lines starting at the URL: Loader prefixes the fields with
    // "requestBody: " and the body with "requestBodyData: " whatever the status; Account logs the
    // fields and body bare; Google logs "API Response: " and the body on 200, but only "API Error:
    // " and the status on 500. Fields are shown as a map of key: value pairs.
    void logLinesFollowTheFamily_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<LogFamily>("family");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("fieldsLine");
        QTest::addColumn<QString>("replyLine");
        const QString map = QStringLiteral("{id: 7, name: Asha Rao}");
        QTest::newRow("loader") << Kind::Form << LogFamily::Loader << 200 << QByteArray(R"({"data":[1,2]})")
                                << QStringLiteral("requestBody: ") + map
                                << R"(requestBodyData: {"data":[1,2]})";
        QTest::newRow("loader, status 500") << Kind::Form << LogFamily::Loader << 500 << QByteArray("[]")
                                            << QStringLiteral("requestBody: ") + map << "requestBodyData: []";
        QTest::newRow("account") << Kind::Form << LogFamily::Account << 200
                                 << QByteArray(R"({"message":"ok","success":true})") << map
                                 << R"({"message":"ok","success":true})";
        QTest::newRow("google, 200") << Kind::UrlEncoded << LogFamily::Google << 200
                                     << QByteArray(R"({"success":true})") << map
                                     << R"(API Response: {"success":true})";
        QTest::newRow("google, 500") << Kind::UrlEncoded << LogFamily::Google << 500
                                     << QByteArray(R"({"success":false})") << map << "API Error: 500";
    }
    void logLinesFollowTheFamily()
    {
        QFETCH(Kind, kind);
        QFETCH(LogFamily, family);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, fieldsLine);
        QFETCH(QString, replyLine);
        m_service->setResponse(QStringLiteral("/api/call"), HttpResponse::json(body, status));
        const QString url = m_service->apiBaseUrl() + QStringLiteral("/call");
        LogCapture log;

        post(*m_web, kind, QStringLiteral("/call"),
             {{QStringLiteral("id"), QStringLiteral("7")},
              {QStringLiteral("name"), QStringLiteral("Asha Rao")}},
             family);

        // Lines are located from the URL, so earlier log output from setup does not shift the
        // comparison.
        const int at = log.indexOf(url);
        QVERIFY2(at >= 0, qPrintable(log.joined()));
        QCOMPARE(log.lines().mid(at, 3), (QStringList{url, fieldsLine, replyLine}));
    }

    void transportFailureIsLoggedByEveryFamily_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<LogFamily>("family");
        QTest::newRow("loader") << Kind::Form << LogFamily::Loader;
        QTest::newRow("account") << Kind::Form << LogFamily::Account;
        QTest::newRow("google") << Kind::UrlEncoded << LogFamily::Google;
    }
    // A dropped connection puts "API Error: " and the transport error on the third line from the
    // URL in every family.
    void transportFailureIsLoggedByEveryFamily()
    {
        QFETCH(Kind, kind);
        QFETCH(LogFamily, family);
        HttpResponse drop;
        drop.drop = true;
        m_service->setResponse(QStringLiteral("/api/call"), drop);
        const QString url = m_service->apiBaseUrl() + QStringLiteral("/call");
        LogCapture log;

        const WebReply reply = post(*m_web, kind, QStringLiteral("/call"), {}, family);

        const int at = log.indexOf(url);
        QVERIFY2(at >= 0, qPrintable(log.joined()));
        QCOMPARE(log.lines().value(at + 2), QStringLiteral("API Error: ") + reply.transportError);
    }

    // Bodies carry the secret values in nested JSON, plain text, JSON cut mid-value, keys in other
    // cases or written with a JSON escape, a form body with an encoded underscore, and a huge
    // value cut off; every family must blank them all.
    void secretsNeverReachTheLog_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<LogFamily>("family");
        QTest::addColumn<QByteArray>("body");
        const QByteArray nested(R"({"success":true,"api_token":"tok-Vx77a","otp":483921,)"
                                R"("user_data":[{"email":"asha@example.com","password":"pw-Zq81x",)"
                                R"("device_token":"dev-Kp42m","profile":{"access_token":"acc-Hn93q"}}],)"
                                R"("access_token":{"value":"acc-Hn93q"},"otp_list":[{"otp":"483921"}]})");
        const QByteArray plain(
            "api_token=tok-Vx77a&otp=483921 password=pw-Zq81x <b>\"device_token\": \"dev-Kp42m\"</b> "
            "access_token=acc-Hn93q");
        const QByteArray cutOff(
            R"({"password":"pw-Zq81x","otp":483921,"user_data":[{"access_token":"acc-Hn93q",)"
            "\"device_token\":\"dev-Kp42m\",\"api_token\":\"tok-Vx77a");
        QTest::newRow("loader, nested JSON") << Kind::Form << LogFamily::Loader << nested;
        QTest::newRow("account, nested JSON") << Kind::Form << LogFamily::Account << nested;
        QTest::newRow("google, nested JSON") << Kind::UrlEncoded << LogFamily::Google << nested;
        QTest::newRow("loader, plain text") << Kind::Form << LogFamily::Loader << plain;
        QTest::newRow("account, plain text") << Kind::Form << LogFamily::Account << plain;
        QTest::newRow("google, plain text") << Kind::UrlEncoded << LogFamily::Google << plain;
        QTest::newRow("account, cut-off JSON") << Kind::Form << LogFamily::Account << cutOff;
        // Keys in other letter cases or escaped, values of any type or length, all blanked.
        const QByteArray disguised(
            R"({"Password":"pw-Zq81x","API_TOKEN":["tok-Vx77a"],"\u006ftp":{"v":483921},)"
            R"("user_data":[{"Device_Token":"dev-Kp42m","ACCESS_TOKEN":"acc-Hn93q"}]})");
        QTest::newRow("loader, disguised keys") << Kind::Form << LogFamily::Loader << disguised;
        QTest::newRow("google, disguised keys, cut off")
            << Kind::UrlEncoded << LogFamily::Google << disguised.left(disguised.size() - 3);
        QTest::newRow("account, form body") << Kind::Form << LogFamily::Account
                                            << QByteArray("Password=pw-Zq81x&API_token=tok-Vx77a&OTP=483921&"
                                                          "device%5Ftoken=dev-Kp42m&access_token=acc-Hn93q");
        // The password value runs over 150000 characters and the body ends without closing it, so
        // blanking must cover a value whose end never arrives along with the keys after it.
        QTest::newRow("loader, long secret in a cut-off body")
            << Kind::Form << LogFamily::Loader
            << QByteArray("{\"otp\":\"483921\",\"password\":\"pw-Zq81x") + QByteArray(150000, 'x') +
                   "\",\"api_token\":\"tok-Vx77a\",\"device_token\":\"dev-Kp42m\",\"access_token\":\"acc-"
                   "Hn93q\"";
    }
    void secretsNeverReachTheLog()
    {
        QFETCH(Kind, kind);
        QFETCH(LogFamily, family);
        QFETCH(QByteArray, body);
        m_service->setResponse(QStringLiteral("/api/login"), HttpResponse::json(body));
        LogCapture log;

        const WebReply reply = post(*m_web, kind, QStringLiteral("/login"), secretFields, family);

        QCOMPARE(reply.status.value_or(-1), 200);
        // The fields reach the fake unchanged, so secrets are blanked only in the log, not in what
        // is sent.
        QCOMPARE(m_service->requests().first().fields, secretFields);
        QVERIFY(log.indexOf(m_service->apiBaseUrl()) >= 0);
        const QString logged = log.joined();
        // Each secret value must be missing from everything logged, wherever it appeared.
        for (const QString& secret : secretValues)
            QVERIFY2(!logged.contains(secret), qPrintable(secret + QLatin1String(" in: ") + logged));
        // The key names must still appear, so blanking removes values but leaves the keys that say
        // what was blanked.
        for (const QString& name : QStringList{QStringLiteral("password"), QStringLiteral("api_token"),
                                               QStringLiteral("device_token"), QStringLiteral("access_token"),
                                               QStringLiteral("otp")})
            QVERIFY2(logged.contains(name), qPrintable(name));
        // The email is not one of the blanked fields, so it stays visible in the log.
        QVERIFY(logged.contains(QLatin1String("asha@example.com")));
    }

private:
    // Held by pointer so init and cleanup can rebuild and destroy both in a set order around each
    // row.
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<WebService> m_web;
};

// The GUI-less main still provides the event loop that the sockets, timers and QCoro::waitFor
// depend on.
QTEST_GUILESS_MAIN(TestWebService)
#include "tst_web_service.moc"
