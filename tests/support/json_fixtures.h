#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QtGlobal>

// The JSON of test fixtures: records a test writes as text, and replies edited one key at a time.
namespace jsonfixtures {

// The object that the fixture's text holds; text that is no JSON object is a fault of the test itself.
inline QJsonObject object(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad fixture: %s", text.constData());
    return document.object();
}

// The object with key set to value, or without key when value is undefined.
inline QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

} // namespace jsonfixtures
