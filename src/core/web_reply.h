#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

// What one web-service exchange gave: the HTTP status when a reply arrived, its body as text, or the
// transport failure when none did.
struct WebReply {
    std::optional<int> status;
    QByteArray body;
    QString text;
    QString contentType;
    QString transportError;

    bool arrived() const { return status.has_value(); }
    // The body decoded as JSON; throws DecodeError when no reply arrived or the body is not JSON.
    QJsonValue json() const;
    // The reason to log when the exchange failed: the transport error, or the status.
    QString failure() const;
};
