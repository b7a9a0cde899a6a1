#pragma once

#include "form_fields.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

// Blanks the values of secret fields ("password", "api_token", "device_token", "access_token", "otp")
// in everything that goes to the log; the names stay.
class LogRedaction {
public:
    static const QStringList& secretKeys();
    static bool isSecret(const QString& key);

    // A field map as a log line: {name: value, secret: }.
    static QString fields(const FormFields& fields);
    // Any JSON value with secret values blanked at every depth.
    static QJsonValue json(const QJsonValue& value);
    // A reply body: parsed and blanked when it is JSON, otherwise blanked by pattern.
    static QString text(const QString& body);
};
