#pragma once

#include "byte_ranges.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <optional>

// Stands between libVLC and the media servers, so that the players never open anything but an http or
// https address: libVLC is given only a loopback address of the relay, and the relay fetches the media
// with the toolkit's HTTP client, passing byte ranges on. A redirect is followed only to another http
// or https address; one elsewhere or a failed request ends in an error status, which libVLC reports as
// a media it cannot open.
//
// A media server gets one request time-out from its last data: while the relay waits for it with
// nothing left to pass on (before its answer, or in the middle of the body), a whole time-out without
// data gives the media up. The relay tells so through timedOut() and answers every later request for
// that media with an error at once, so libVLC's second try and its resumes cost no second time-out.
// A connection whose request head does not arrive within a few seconds is closed, and only a few
// connections are kept at once: no other program on the machine can use up the client's sockets.
//
// The relay also keeps, per media, which bytes its server sent and which it announced (by the length
// or the range of an answer) but never sent, so that the players judge the end of a media from its
// bytes rather than from its clock: libVLC reads a connection that broke off as an end.
class MediaRelay : public QObject {
    Q_OBJECT
public:
    // The connections kept at once; a new one beyond them closes the oldest whose request is not
    // complete (once what it has sent was read), or is refused when every one has its request.
    static constexpr int maxConnections = 32;
    // How long a request head may take to arrive (the request time-out when that is shorter).
    static constexpr std::chrono::milliseconds headTimeout{5000};

    explicit MediaRelay(std::chrono::milliseconds requestTimeout, QObject* parent = nullptr);
    ~MediaRelay() override;

    // The loopback address that serves origin (an http or https address) until it is forgotten; an
    // empty one when the relay cannot listen.
    QUrl addressFor(const QUrl& origin);
    void forget(const QUrl& address);

    std::chrono::milliseconds requestTimeout() const { return m_timeout; }

    // What the media server sent of a media so far. Short: some bytes it announced never came (an
    // answer that broke off before its length, or a request it refused, and no later answer brought
    // them), or it went silent.
    // Whole: every answer with a stated length came whole. Unknown: nothing tells, because no answer
    // stated a length (a body that ends where its connection closes) or none came at all.
    enum class Delivery { Unknown, Whole, Short };
    Q_ENUM(Delivery)
    Delivery delivery(const QUrl& address) const;

signals:
    // The media server of the relay's address sent nothing for a whole request time-out.
    void timedOut(const QUrl& address);

private:
    class Exchange;
    struct Media {
        QUrl origin;
        QUrl address; // the relay's own
        bool timedOut = false;
        ByteRanges sent;            // what the media server sent
        ByteRanges lost;            // what it announced and did not send, up to the end when unknown
        std::optional<qint64> size; // the file's size, as an answer stated it
        bool unsized = false;       // an answer came without a stated length
    };
    // One answer of the media server as it ended.
    struct Answer {
        qint64 from = 0;                 // its first byte in the file
        bool placed = false;             // whether from is known
        qint64 received = 0;             // the bytes that came
        std::optional<qint64> announced; // the bytes its length or range stated
        std::optional<qint64> size;      // the file's size, when it said
        bool broken = false;             // the transfer failed before its end
    };

    void accept();
    bool makeRoom();
    void giveUp(const QString& path);
    void passed(const QString& path, qint64 from, qint64 bytes);
    void ended(const QString& path, const Answer& answer);
    void refused(const QString& path, qint64 from, qint64 to, std::optional<qint64> size);

    std::chrono::milliseconds m_timeout;
    QNetworkAccessManager m_network;
    QTcpServer m_server;
    QHash<QString, Media> m_media; // by the path of the relay's address
    QObject m_exchanges;           // parent of the exchanges in flight, which go before the network they use
};
