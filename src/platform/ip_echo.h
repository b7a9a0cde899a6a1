#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

// The public IP address from an IP-echo service: one GET whose 200 reply body is the address.
class IpEcho {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{5000};

    IpEcho(QNetworkAccessManager* network, QUrl address, std::chrono::milliseconds timeout = defaultTimeout);

    // The address, or nothing on any other status, a transport error, a time-out or an empty body.
    QCoro::Task<std::optional<QString>> lookUp();

private:
    QNetworkAccessManager* m_network;
    QUrl m_address;
    std::chrono::milliseconds m_timeout;
};
