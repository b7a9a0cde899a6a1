#pragma once

#include "form_fields.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

// Blanks the values of secret fields ("password", "api_token", "device_token", "access_token", "otp")
// in everything that goes to the log; the names stay. A name is secret in any letter case and however
// it is escaped (a JSON \u escape, a percent escape), and its value is blanked whatever its type.
class LogRedaction {
public:
    static const QStringList& secretKeys();
    static bool isSecret(const QString& key);

    // A field map as a log line: {name: value, secret: }.
    static QString fields(const FormFields& fields);
    // Any JSON value with secret values blanked at every depth.
    static QJsonValue json(const QJsonValue& value);
    // A reply body: blanked as JSON when it parses, as a form when it is one, otherwise by a scan for
    // secret names; a body in which a secret name is left that no rule can blank is logged by its
    // length alone.
    static QString text(const QString& body);
    // What is logged in place of a body that could not be redacted.
    static QString withheld(qsizetype length);
};
