#pragma once

#include <QByteArray>
#include <QIODevice>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// A request body that the network layer reads once and can never rewind. Qt's HTTP layer sends a POST
// again, on a new connection, when the connection closes before any answer, but only after rewinding
// its body; with this body the rewind fails and the request ends as a transport failure instead
// (QNetworkReply::ContentReSendError), so one call sends one request.
class SingleSendBody : public QIODevice {
    Q_OBJECT
public:
    // Posts body once; the reply owns the body.
    static QNetworkReply* post(QNetworkAccessManager& network, QNetworkRequest request, QByteArray body);

    explicit SingleSendBody(QByteArray body, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_body;
    qint64 m_read = 0;
};
