/*
 * Turns one field of a reply into display text and posts messages to the Messages service of the
 * current registry. Posting does nothing when no registry is current or the registry was given no
 * Messages service.
 */
#include "messages.h"

#include "holder_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QVariant>

#include <cmath>

namespace {

// Integers print without a fraction ("42", not "42.0"); other numbers in their shortest exact form.
QString numberText(const QJsonValue& value)
{
    const QVariant variant = value.toVariant();
    // When the value converts to a 64-bit integer variant, it prints from that integer exactly,
    // with no round trip through double.
    if (variant.typeId() == QMetaType::LongLong)
        return QString::number(variant.toLongLong());
    const double number = value.toDouble();
    constexpr double exactIntegerLimit = 9007199254740992.0; // 2^53
    // Otherwise a whole double below 2^53 in size prints without a fraction, so 3.0 gives "3".
    // Values like 2.5 or 1e20 fall through to the shortest form below.
    if (std::isfinite(number) && std::trunc(number) == number && std::abs(number) < exactIntegerLimit)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString Messages::replyText(const QJsonObject& reply, const QString& key)
{
    const QJsonValue value = reply.value(key);
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        // Objects and arrays print as compact JSON text.
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // Both a JSON null and a missing key give the text "null".
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

void Messages::post(const QString& text, Tone tone)
{
    if (HolderRegistry* registry = HolderRegistry::current())
        if (Messages* messages = registry->service<Messages>())
            messages->show(text, tone);
}

void Messages::postFromReply(const QJsonObject& reply, const QString& key, Tone tone)
{
    post(replyText(reply, key), tone);
}
