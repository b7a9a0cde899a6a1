#include "log_redaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString secretAlternatives()
{
    QStringList escaped;
    for (const QString& key : LogRedaction::secretKeys())
        escaped << QRegularExpression::escape(key);
    return escaped.join(QLatin1Char('|'));
}

// `"key": value` where the value is a text (also one cut off by the end of the body), a number or a
// literal; the value becomes an empty text.
const QRegularExpression& jsonPairPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(("(?:%1)"\s*:\s*)(?:"(?:[^"\\]|\\.)*"?|-?[0-9][0-9.eE+-]*|true|false|null))re")
            .arg(secretAlternatives()));
    return pattern;
}

// `key=value` as in a form body or a query, up to the next `&` or blank.
const QRegularExpression& formPairPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re((?<![A-Za-z0-9_])((?:%1)=)[^&\s]*)re").arg(secretAlternatives()));
    return pattern;
}

} // namespace

const QStringList& LogRedaction::secretKeys()
{
    static const QStringList keys{QStringLiteral("password"), QStringLiteral("api_token"),
                                  QStringLiteral("device_token"), QStringLiteral("access_token"),
                                  QStringLiteral("otp")};
    return keys;
}

bool LogRedaction::isSecret(const QString& key)
{
    return secretKeys().contains(key);
}

QString LogRedaction::fields(const FormFields& fields)
{
    QStringList parts;
    parts.reserve(fields.size());
    for (const auto& [name, value] : fields)
        parts << name + QLatin1String(": ") + (isSecret(name) ? QString() : value);
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

QJsonValue LogRedaction::json(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray array;
        const QJsonArray elements = value.toArray();
        for (const auto& element : elements)
            array.append(json(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = isSecret(it.key()) ? QJsonValue(QString()) : json(it.value());
    return object;
}

QString LogRedaction::text(const QString& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && document.isObject())
        return QString::fromUtf8(
            QJsonDocument(json(document.object()).toObject()).toJson(QJsonDocument::Compact));
    if (error.error == QJsonParseError::NoError && document.isArray())
        return QString::fromUtf8(
            QJsonDocument(json(document.array()).toArray()).toJson(QJsonDocument::Compact));
    QString blanked = body;
    blanked.replace(jsonPairPattern(), QStringLiteral(R"re(\1"")re"));
    blanked.replace(formPairPattern(), QStringLiteral(R"(\1)"));
    return blanked;
}
