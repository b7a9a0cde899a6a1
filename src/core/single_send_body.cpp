#include "single_send_body.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>
#include <utility>

QNetworkReply* SingleSendBody::post(QNetworkAccessManager& network, QNetworkRequest request, QByteArray body)
{
    // Unbuffered, the layer reads the body from this device itself (a sequential device must then give
    // its length), and every resend has to go through reset().
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* device = new SingleSendBody(std::move(body));
    QNetworkReply* reply = network.post(request, device);
    device->setParent(reply);
    return reply;
}

SingleSendBody::SingleSendBody(QByteArray body, QObject* parent)
    : QIODevice(parent)
    , m_body(std::move(body))
{
    open(QIODevice::ReadOnly);
}

qint64 SingleSendBody::bytesAvailable() const
{
    return m_body.size() - m_read + QIODevice::bytesAvailable();
}

qint64 SingleSendBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_read);
    if (count <= 0)
        return m_read < m_body.size() ? 0 : -1;
    std::memcpy(data, m_body.constData() + m_read, size_t(count));
    m_read += count;
    return count;
}

qint64 SingleSendBody::writeData(const char*, qint64)
{
    return -1;
}
