#include "media_relay.h"

#include "web_address.h"

#include "core/log.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr qsizetype maxHeadBytes = qsizetype(16) * 1024;
// What waits for libVLC in the socket, and what the toolkit reads ahead of it: a paused video holds
// the transfer instead of filling memory.
constexpr qint64 aheadBytes = qint64(256) * 1024;
constexpr qint64 chunkBytes = qint64(64) * 1024;
constexpr int maxRedirects = 20;
// The answer headers libVLC needs to size and seek the media.
constexpr std::array<const char*, 4> passedHeaders{"Content-Type", "Content-Length", "Content-Range",
                                                   "Accept-Ranges"};

QByteArray statusLine(int status, const QByteArray& reason)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + (reason.isEmpty() ? "Status" : reason) + "\r\n";
}

// A number of a header, or nothing when it is not a whole number of zero or more.
std::optional<qint64> headerNumber(const QByteArray& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

// The bytes a Range header asks for, from the first up to (not including) the end, the end of the file
// when it names none; the whole file without a header; nothing for another kind of range.
std::optional<std::pair<qint64, qint64>> askedBytes(const QByteArray& range)
{
    constexpr qint64 open = std::numeric_limits<qint64>::max();
    if (range.isNull())
        return std::pair{qint64(0), open};
    const qsizetype dash = range.indexOf('-');
    if (!range.startsWith("bytes=") || dash < 0 || range.contains(','))
        return std::nullopt;
    const std::optional<qint64> first = headerNumber(range.mid(6, dash - 6));
    const QByteArray lastText = range.mid(dash + 1).trimmed();
    const std::optional<qint64> last = lastText.isEmpty() ? std::nullopt : headerNumber(lastText);
    if (!first || (!lastText.isEmpty() && (!last || *last < *first)))
        return std::nullopt;
    return std::pair{*first, last ? *last + 1 : open};
}

} // namespace

// One request of libVLC and its answer: reads the request head, fetches the origin with the same byte
// range and streams the answer back at the pace libVLC reads it. One answer per connection.
class MediaRelay::Exchange : public QObject {
public:
    Exchange(MediaRelay& relay, QTcpSocket* socket, QObject* parent)
        : QObject(parent)
        , m_relay(relay)
        , m_socket(socket)
    {
        m_socket->setParent(this);
        m_headWait.setSingleShot(true);
        m_headWait.setInterval(std::min(headTimeout, relay.requestTimeout()));
        connect(&m_headWait, &QTimer::timeout, this, &Exchange::drop);
        m_headWait.start();
        m_waiting.setSingleShot(true);
        m_waiting.setInterval(relay.requestTimeout());
        connect(&m_waiting, &QTimer::timeout, this, &Exchange::giveUp);
        connect(m_socket, &QTcpSocket::readyRead, this, &Exchange::readHead);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &Exchange::pump);
        connect(m_socket, &QTcpSocket::disconnected, this, &Exchange::close);
        readHead();
    }
    ~Exchange() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
        }
    }

    // Whether libVLC's request head has come in whole (or was answered as it stood).
    bool hasRequest() const { return !m_headWait.isActive(); }
    bool isClosed() const { return m_closed; }

    // Reads what the connection has sent before it is judged to have no request: when many
    // connections come in one turn of the event loop, a head may wait in the socket unread yet.
    void readSent()
    {
        if (!hasRequest() && !m_closed)
            m_socket->waitForReadyRead(0);
    }

    // Closes the connection without an answer.
    void drop()
    {
        m_socket->abort();
        close();
    }

private:
    void readHead()
    {
        if (m_reply || m_answered)
            return;
        m_head += m_socket->readAll();
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > maxHeadBytes)
                answer(431, "Request Header Fields Too Large");
            return;
        }
        m_headWait.stop();
        const QList<QByteArray> lines = m_head.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() < 2 || requestLine.first() != "GET") {
            answer(405, "Method Not Allowed");
            return;
        }
        m_path = QString::fromLatin1(requestLine.at(1));
        const auto media = m_relay.m_media.constFind(m_path);
        if (media == m_relay.m_media.cend()) {
            answer(404, "Not Found");
            return;
        }
        if (media->timedOut) {
            answer(504, "Gateway Timeout");
            return;
        }
        QNetworkRequest request(media->origin);
        // Redirects are followed here, hop by hop, so that each target is checked.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // The body goes on to libVLC as the server sent it, so its length stays true.
        request.setRawHeader("Accept-Encoding", "identity");
        QByteArray range;
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "range")
                range = line.mid(colon + 1).trimmed();
        }
        if (!range.isNull())
            request.setRawHeader("Range", range);
        m_asked = askedBytes(range);
        m_forwarded = true;
        start(request);
    }

    void start(const QNetworkRequest& request)
    {
        m_reply = m_relay.m_network.get(request);
        m_reply->setParent(this);
        m_reply->setReadBufferSize(aheadBytes);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &Exchange::answerHead);
        connect(m_reply, &QNetworkReply::readyRead, this, &Exchange::received);
        connect(m_reply, &QNetworkReply::finished, this, &Exchange::fetched);
        m_waiting.start();
    }

    // The target of a redirect answer, resolved against the address that gave it; empty for others.
    QUrl redirectTarget() const
    {
        const int code = status();
        const QByteArray location = m_reply->rawHeader("Location");
        if ((code != 301 && code != 302 && code != 303 && code != 307 && code != 308) || location.isEmpty())
            return {};
        return m_reply->url().resolved(QUrl(QString::fromUtf8(location), QUrl::TolerantMode));
    }

    void follow(const QUrl& target)
    {
        if (!WebAddress::isWeb(target)) {
            log(QStringLiteral("The player opens only http and https addresses, not the redirect to: ") +
                target.toDisplayString());
            answer(502, "Bad Gateway");
            return;
        }
        if (++m_hops > maxRedirects) {
            log(QStringLiteral("The video was redirected too often: ") + target.toDisplayString());
            answer(502, "Bad Gateway");
            return;
        }
        QNetworkRequest next = m_reply->request();
        next.setUrl(target);
        m_reply->disconnect(this);
        m_reply->deleteLater();
        start(next);
    }

    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    // The origin's status and the headers that matter, once its final answer has begun.
    void answerHead()
    {
        const int code = status();
        if (m_answered || code == 0 || (code >= 300 && code < 400 && !m_reply->isFinished()))
            return;
        QByteArray head =
            statusLine(code, m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        for (const char* name : passedHeaders) {
            if (m_reply->hasRawHeader(name))
                head += QByteArray(name) + ": " + m_reply->rawHeader(name) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        m_answered = true;
        measure(code);
        m_socket->write(head);
        received();
    }

    // Where the body stands in the file and how long its server says it is: "first-last/size" of a
    // range (the size "*" when the server does not know it), or the length of a whole file.
    void measure(int code)
    {
        m_counted = code == 200 || code == 206;
        if (code == 416) {
            // "bytes */size": the range asked for lies beyond the file.
            const QByteArray range = m_reply->rawHeader("Content-Range").trimmed();
            m_size = headerNumber(range.mid(range.indexOf('/') + 1));
        }
        if (!m_counted)
            return;
        const std::optional<qint64> length = headerNumber(m_reply->rawHeader("Content-Length"));
        if (code == 200) {
            m_from = 0;
            m_announced = length;
            m_size = length;
            return;
        }
        const QByteArray range = m_reply->rawHeader("Content-Range").trimmed();
        const qsizetype dash = range.indexOf('-');
        const qsizetype slash = range.indexOf('/');
        if (!range.startsWith("bytes ") || dash < 0 || slash < dash)
            return;
        const std::optional<qint64> first = headerNumber(range.mid(6, dash - 6));
        const std::optional<qint64> last = headerNumber(range.mid(dash + 1, slash - dash - 1));
        if (!first || !last || *last < *first)
            return;
        m_from = first;
        m_announced = *last - *first + 1;
        m_size = headerNumber(range.mid(slash + 1));
    }

    // Whatever comes from the origin starts the time-out again.
    void received()
    {
        m_waiting.start();
        pump();
    }

    void pump()
    {
        if (!m_answered || !m_reply)
            return;
        while (m_socket->bytesToWrite() < aheadBytes && m_reply->bytesAvailable() > 0) {
            const QByteArray chunk = m_reply->read(chunkBytes);
            if (m_counted && m_from)
                m_relay.passed(m_path, *m_from + m_read, chunk.size());
            m_read += chunk.size();
            m_socket->write(chunk);
        }
        // The time-out runs while everything the origin sent has been passed on: what libVLC has not
        // read yet holds the origin back, and a paused video is no silent server.
        if (m_reply->isFinished() || m_reply->bytesAvailable() > 0)
            m_waiting.stop();
        else if (!m_waiting.isActive())
            m_waiting.start();
        // Closed once the relay has told how the answer ended, so that libVLC, which reads the close as
        // the end of the media, never finds the relay without that word.
        if (m_settled && m_reply->bytesAvailable() == 0)
            m_socket->disconnectFromHost();
    }

    // The media server's answer is over: the relay learns what of it came.
    void settle()
    {
        if (m_settled)
            return;
        m_settled = true;
        if (!m_counted) {
            // An answer without the media's bytes (a refusal, an error, a range beyond the file).
            refused();
            return;
        }
        Answer answer;
        answer.from = m_from.value_or(0);
        answer.placed = m_from.has_value();
        answer.received = m_read + m_reply->bytesAvailable();
        answer.announced = m_announced;
        answer.size = m_size;
        answer.broken = m_reply->error() != QNetworkReply::NoError;
        m_relay.ended(m_path, answer);
    }

    // The media server did not send the bytes libVLC asked for: they are missing unless another answer
    // brings them.
    void refused()
    {
        if (m_forwarded && m_asked)
            m_relay.refused(m_path, m_asked->first, m_asked->second, m_size);
    }

    void giveUp()
    {
        log(QStringLiteral("The media server sent nothing in time"));
        m_timedOut = true;
        m_relay.giveUp(m_path);
        if (m_reply)
            m_reply->abort();
    }

    void fetched()
    {
        m_waiting.stop();
        if (!m_answered) {
            if (const QUrl target = redirectTarget(); target.isValid()) {
                follow(target);
                return;
            }
            if (status() == 0 || (status() >= 300 && status() < 400)) {
                log(QStringLiteral("The video could not be fetched: ") + m_reply->errorString());
                answer(m_timedOut ? 504 : 502, m_timedOut ? "Gateway Timeout" : "Bad Gateway");
                return;
            }
            answerHead();
        }
        // A body cut short goes on as far as it came; libVLC sees the connection end before the length
        // it was told and asks for the rest.
        settle();
        pump();
    }

    // An answer of the relay's own, without a body: nothing of the origin's follows it.
    void answer(int code, const QByteArray& reason)
    {
        m_headWait.stop();
        m_waiting.stop();
        refused();
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply = nullptr;
        }
        m_answered = true;
        m_socket->write(statusLine(code, reason) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
        m_socket->disconnectFromHost();
    }

    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        m_headWait.stop();
        m_waiting.stop();
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
        }
        deleteLater();
    }

    MediaRelay& m_relay;
    QTcpSocket* m_socket;
    QNetworkReply* m_reply = nullptr;
    QTimer m_headWait; // for the request head
    QTimer m_waiting;  // for the origin's next data
    QByteArray m_head;
    QString m_path;
    int m_hops = 0;
    // The body of the media server's answer: where it starts in the file (unknown for a range answer
    // without a readable range), the bytes its head announced, the file's size, the bytes read.
    std::optional<std::pair<qint64, qint64>> m_asked; // the bytes libVLC asked for
    bool m_forwarded = false;                         // to the media server
    std::optional<qint64> m_from;
    std::optional<qint64> m_announced;
    std::optional<qint64> m_size;
    qint64 m_read = 0;
    bool m_counted = false; // an answer with the media's bytes (200 or 206)
    bool m_settled = false; // the relay was told how it ended
    bool m_answered = false;
    bool m_timedOut = false;
    bool m_closed = false;
};

MediaRelay::MediaRelay(std::chrono::milliseconds requestTimeout, QObject* parent)
    : QObject(parent)
    , m_timeout(requestTimeout)
{
    connect(&m_server, &QTcpServer::newConnection, this, &MediaRelay::accept);
}

MediaRelay::~MediaRelay() = default;

QUrl MediaRelay::addressFor(const QUrl& origin)
{
    if (!m_server.isListening() && !m_server.listen(QHostAddress::LocalHost, 0)) {
        logWarning(QStringLiteral("The video relay cannot listen: ") + m_server.errorString());
        return {};
    }
    // An address no other program on the machine can guess.
    const QString path = QLatin1Char('/') + QString::number(QRandomGenerator::system()->generate64(), 36) +
                         QString::number(QRandomGenerator::system()->generate64(), 36);
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(m_server.serverAddress().toString());
    address.setPort(m_server.serverPort());
    address.setPath(path);
    Media media;
    media.origin = origin;
    media.address = address;
    m_media.insert(path, media);
    return address;
}

void MediaRelay::forget(const QUrl& address)
{
    m_media.remove(address.path());
}

void MediaRelay::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (makeRoom()) {
            new Exchange(*this, socket, &m_exchanges);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

// Whether another connection may be kept, after closing the oldest one without a request if need be.
bool MediaRelay::makeRoom()
{
    QList<Exchange*> open;
    for (QObject* child : m_exchanges.children()) {
        auto* exchange = static_cast<Exchange*>(child);
        if (!exchange->isClosed())
            open << exchange;
    }
    if (open.size() < maxConnections)
        return true;
    // The oldest first: the newer ones have had the least time to send their request.
    for (Exchange* exchange : open) {
        exchange->readSent();
        if (exchange->isClosed())
            return true;
        if (!exchange->hasRequest()) {
            exchange->drop();
            return true;
        }
    }
    return false;
}

MediaRelay::Delivery MediaRelay::delivery(const QUrl& address) const
{
    const auto media = m_media.constFind(address.path());
    if (media == m_media.cend())
        return Delivery::Unknown;
    if (media->timedOut)
        return Delivery::Short;
    // What broke off counts only when no other answer brought it (libVLC resumes a cut connection).
    for (const auto& [from, to] : media->lost.ranges()) {
        if (!media->sent.covers(from, media->size ? std::min(to, *media->size) : to))
            return Delivery::Short;
    }
    if (media->unsized || media->sent.isEmpty())
        return Delivery::Unknown;
    return Delivery::Whole;
}

void MediaRelay::passed(const QString& path, qint64 from, qint64 bytes)
{
    if (const auto media = m_media.find(path); media != m_media.end())
        media->sent.add(from, from + bytes);
}

void MediaRelay::refused(const QString& path, qint64 from, qint64 to, std::optional<qint64> size)
{
    const auto media = m_media.find(path);
    if (media == m_media.end())
        return;
    if (size)
        media->size = size;
    media->lost.add(from, to);
}

void MediaRelay::ended(const QString& path, const Answer& answer)
{
    const auto media = m_media.find(path);
    if (media == m_media.end())
        return;
    if (answer.size)
        media->size = answer.size;
    const qint64 reached = answer.from + answer.received;
    if (!answer.placed || (!answer.announced && !answer.broken)) {
        // A body without a stated length ends where its connection closes: a cut looks like an end.
        media->unsized = true;
        return;
    }
    const qint64 end =
        answer.announced ? answer.from + *answer.announced : std::numeric_limits<qint64>::max();
    if (answer.broken || reached < end)
        media->lost.add(reached, end);
}

void MediaRelay::giveUp(const QString& path)
{
    const auto media = m_media.find(path);
    if (media == m_media.end() || media->timedOut)
        return;
    media->timedOut = true;
    // Told on the next turn, once the exchange has answered libVLC.
    QMetaObject::invokeMethod(
        this, [this, address = media->address] { emit timedOut(address); }, Qt::QueuedConnection);
}
