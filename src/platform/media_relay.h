#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <chrono>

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
class MediaRelay : public QObject {
    Q_OBJECT
public:
    // The connections kept at once; a new one beyond them closes the oldest whose request is not
    // complete, or is refused when every one has its request.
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

signals:
    // The media server of the relay's address sent nothing for a whole request time-out.
    void timedOut(const QUrl& address);

private:
    class Exchange;
    struct Media {
        QUrl origin;
        QUrl address; // the relay's own
        bool timedOut = false;
    };

    void accept();
    bool makeRoom();
    void giveUp(const QString& path);

    std::chrono::milliseconds m_timeout;
    QNetworkAccessManager m_network;
    QTcpServer m_server;
    QHash<QString, Media> m_media; // by the path of the relay's address
    QObject m_exchanges;           // parent of the exchanges in flight, which go before the network they use
};
