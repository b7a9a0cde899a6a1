/*
 * Wraps one QSettings in INI format and turns what it reads back into typed answers. Each getter
 * reads the raw variant once and accepts either the native type or text that reads as that type,
 * so a missing key and an unreadable value both give nothing. A value may come back with its own
 * type or as text, which is why each getter checks both. Writes go straight to QSettings.
 */
#include "preferences.h"

// An empty path picks the per-user INI location under the organisation and application names; any
// other path opens that file in INI format.
Preferences::Preferences(const QString& iniPath)
    : m_settings(iniPath.isEmpty()
                     ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                   QStringLiteral("Quorvia"), QStringLiteral("Student"))
                     : std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{}

bool Preferences::contains(const QString& key) const
{
    return m_settings->contains(key);
}

std::optional<bool> Preferences::boolValue(const QString& key) const
{
    // Only the exact lower-case words "true" and "false" count as text booleans; "1", "True" or a
    // number give nothing.
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = v.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> Preferences::intValue(const QString& key) const
{
    // Text must parse wholly as a decimal int: "42" gives 42, while "4x" or an empty value give
    // nothing.
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toInt();
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<QString> Preferences::textValue(const QString& key) const
{
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    // Numbers and booleans are answered as their text, so a stored true reads as "true".
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
        return v.toString();
    return std::nullopt;
}

void Preferences::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void Preferences::remove(const QString& key)
{
    m_settings->remove(key);
}

void Preferences::clear()
{
    // The sync writes the emptied file at once, so a restart does not find the old entries.
    m_settings->clear();
    m_settings->sync();
}

void Preferences::sync()
{
    m_settings->sync();
}

QString Preferences::fileName() const
{
    return m_settings->fileName();
}
