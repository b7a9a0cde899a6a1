#include "ip_echo.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

std::optional<QString> addressFrom(QNetworkReply& reply)
{
    // A reply arrived only when the status attribute is set; error() is also set for 4xx and 5xx.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() != 200)
        return std::nullopt;
    const QString address = QString::fromUtf8(reply.readAll()).trimmed();
    if (address.isEmpty())
        return std::nullopt;
    return address;
}

} // namespace

IpEcho::IpEcho(QNetworkAccessManager* network, QUrl address, std::chrono::milliseconds timeout)
    : m_network(network)
    , m_address(std::move(address))
    , m_timeout(timeout)
{}

QCoro::Task<std::optional<QString>> IpEcho::lookUp()
{
    if (!m_network || !m_address.isValid())
        co_return std::nullopt;
    QNetworkRequest request(m_address);
    // A silent network must not hold the start-up back for long.
    request.setTransferTimeout(int(m_timeout.count()));
    QPointer<QNetworkReply> reply = m_network->get(request);
    co_await reply.get();
    // The reply dies with its network manager; then there is no address to read.
    if (!reply)
        co_return std::nullopt;
    reply->deleteLater();
    co_return addressFrom(*reply);
}
