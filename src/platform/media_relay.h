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
// or https address; one elsewhere, a failed request or a server that sends no answer within the request
// time-out ends in an error status, which libVLC reports as a media it cannot open.
class MediaRelay : public QObject {
    Q_OBJECT
public:
    explicit MediaRelay(std::chrono::milliseconds requestTimeout, QObject* parent = nullptr);
    ~MediaRelay() override;

    // The loopback address that serves origin (an http or https address) until it is forgotten; an
    // empty one when the relay cannot listen.
    QUrl addressFor(const QUrl& origin);
    void forget(const QUrl& address);

    std::chrono::milliseconds requestTimeout() const { return m_timeout; }

private:
    class Exchange;

    void accept();

    std::chrono::milliseconds m_timeout;
    QNetworkAccessManager m_network;
    QTcpServer m_server;
    QHash<QString, QUrl> m_origins; // by the path of the relay's address
    QObject m_exchanges;            // parent of the exchanges in flight, which go before the network they use
};
