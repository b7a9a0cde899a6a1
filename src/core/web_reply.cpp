#include "web_reply.h"

#include "decode_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// QJsonDocument reads only objects and arrays; a bare scalar is read as the one element of an array.
std::optional<QJsonValue> parseJson(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error == QJsonParseError::NoError)
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + data + ']', &error);
    if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return wrapped.array().first();
    return std::nullopt;
}

} // namespace

QJsonValue WebReply::json() const
{
    if (!arrived())
        throw DecodeError(QStringLiteral("no reply: ") + failure());
    // The text is the body in the charset the exchange read it with.
    const std::optional<QJsonValue> value = parseJson(text.isNull() ? body : text.toUtf8());
    if (!value)
        throw DecodeError(QStringLiteral("the reply is not JSON"));
    return *value;
}

QString WebReply::failure() const
{
    if (!transportError.isEmpty() || !status)
        return transportError.isEmpty() ? QStringLiteral("no reply") : transportError;
    return QStringLiteral("HTTP status %1").arg(*status);
}
