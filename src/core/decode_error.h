#pragma once

#include <QString>
#include <stdexcept>

// A reply that is not of the shape a record or a flow expects; `key` names where it broke.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const QString& reason, const QString& key = {})
        : std::runtime_error(
              (key.isEmpty() ? reason : reason + QLatin1String(" at \"") + key + QLatin1Char('"'))
                  .toStdString())
        , m_key(key)
    {}
    const QString& key() const { return m_key; }
    QString reason() const { return QString::fromStdString(what()); }

private:
    QString m_key;
};
