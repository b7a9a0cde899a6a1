#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The key-value preferences store (an INI file). Read back, every value is text, so the typed getters
// convert and answer nothing for a missing entry or one that does not read as the asked type.
class Preferences {
public:
    // An empty path means the user's standard location (Quorvia/Student.ini).
    explicit Preferences(const QString& iniPath = {});

    bool contains(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<int> intValue(const QString& key) const;
    std::optional<QString> textValue(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void clear();
    void sync();
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
