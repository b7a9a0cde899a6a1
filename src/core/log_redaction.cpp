#include "log_redaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Whether a secret name stands in text as a word of its own ("otp_hint" and "passwords" are other
// words).
bool holdsSecretWord(const QString& text)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool inWord = i < text.size() && isWordChar(text.at(i));
        if (inWord && start < 0)
            start = i;
        if (!inWord && start >= 0) {
            if (LogRedaction::isSecret(text.mid(start, i - start)))
                return true;
            start = -1;
        }
    }
    return false;
}

// A form key as the service reads it: percent escapes decoded, '+' a blank.
QString formKey(const QString& raw)
{
    QByteArray bytes = raw.toUtf8();
    bytes.replace('+', ' ');
    return QUrl::fromPercentEncoding(bytes);
}

// A body of key=value pairs joined by '&', with no blank or quote in it: an url-encoded form.
bool isForm(const QString& body)
{
    if (body.isEmpty())
        return false;
    for (const QChar c : body)
        if (c.isSpace() || c == QLatin1Char('"'))
            return false;
    const QStringList pairs = body.split(QLatin1Char('&'));
    for (const QString& pair : pairs)
        if (!pair.isEmpty() && pair.indexOf(QLatin1Char('=')) <= 0)
            return false;
    return true;
}

QString redactForm(const QString& body)
{
    QStringList pairs = body.split(QLatin1Char('&'));
    for (QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0 && LogRedaction::isSecret(formKey(pair.left(eq))))
            pair.truncate(eq + 1);
    }
    return pairs.join(QLatin1Char('&'));
}

// Reads the bodies that are neither JSON nor a form (an HTML page, a cut-off JSON text, plain text)
// in one pass, without a pattern engine, so no value is too long for it.
class SecretScanner {
public:
    explicit SecretScanner(const QString& text)
        : m_text(text)
    {}

    // The text with every secret value it can delimit blanked, or nothing when a secret name is left
    // standing somewhere its value cannot be told.
    std::optional<QString> redact()
    {
        m_out.reserve(m_text.size());
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (c == QLatin1Char('"') && jsonPair())
                continue;
            if ((isWordChar(c) || c == QLatin1Char('%')) && (m_at == 0 || !isWordChar(m_text.at(m_at - 1)))) {
                if (!word())
                    return std::nullopt;
                continue;
            }
            m_out += c;
            ++m_at;
        }
        return m_out;
    }

private:
    // The end of the JSON string that opens at `from` (past its closing quote, or the end of the text)
    // and its decoded content. With a limit it gives up (returns -1) past that many characters.
    qsizetype stringEnd(qsizetype from, QString* content = nullptr, qsizetype limit = -1) const
    {
        qsizetype i = from + 1;
        while (i < m_text.size()) {
            if (limit >= 0 && i - from > limit)
                return -1;
            const QChar c = m_text.at(i);
            if (c == QLatin1Char('"'))
                return i + 1;
            if (c == QLatin1Char('\\') && i + 1 < m_text.size()) {
                const QChar next = m_text.at(i + 1);
                if (next == QLatin1Char('u') && i + 5 < m_text.size()) {
                    bool ok = false;
                    const ushort code = m_text.mid(i + 2, 4).toUShort(&ok, 16);
                    if (ok) {
                        if (content)
                            *content += QChar(code);
                        i += 6;
                        continue;
                    }
                }
                if (content)
                    *content += next;
                i += 2;
                continue;
            }
            if (content)
                *content += c;
            ++i;
        }
        return i;
    }

    bool isPercentEscape(qsizetype i) const
    {
        return m_text.at(i) == QLatin1Char('%') && i + 2 < m_text.size() && isHexDigit(m_text.at(i + 1)) &&
               isHexDigit(m_text.at(i + 2));
    }
    static bool isHexDigit(QChar c)
    {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    }

    qsizetype skipSpace(qsizetype i) const
    {
        while (i < m_text.size() && m_text.at(i).isSpace())
            ++i;
        return i;
    }

    // The end of the JSON value that starts at `from`: a string, an object or list with all it holds
    // (to the end of the text when it is cut off), or a number or literal.
    qsizetype valueEnd(qsizetype from) const
    {
        if (from >= m_text.size())
            return from;
        const QChar first = m_text.at(from);
        if (first == QLatin1Char('"'))
            return stringEnd(from);
        if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
            int depth = 0;
            qsizetype i = from;
            while (i < m_text.size()) {
                const QChar c = m_text.at(i);
                if (c == QLatin1Char('"')) {
                    i = stringEnd(i);
                    continue;
                }
                if (c == QLatin1Char('{') || c == QLatin1Char('['))
                    ++depth;
                else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
                    return i + 1;
                ++i;
            }
            return i;
        }
        qsizetype i = from;
        while (i < m_text.size() && !m_text.at(i).isSpace() && !QStringLiteral(",}]").contains(m_text.at(i)))
            ++i;
        return i;
    }

    // `"key": value` with a secret key (escaped or not): the value becomes an empty text. False when
    // the quote at the cursor opens no such pair.
    bool jsonPair()
    {
        QString key;
        // No secret name is longer than this even with every letter escaped; looking further for the
        // end of a long text at every quote in it would make the scan quadratic.
        constexpr qsizetype longestKey = 80;
        const qsizetype keyEnd = stringEnd(m_at, &key, longestKey);
        if (keyEnd < 0)
            return false;
        const qsizetype colon = skipSpace(keyEnd);
        if (colon >= m_text.size() || m_text.at(colon) != QLatin1Char(':') || !LogRedaction::isSecret(key))
            return false;
        const qsizetype value = skipSpace(colon + 1);
        m_out += QStringView(m_text).mid(m_at, value - m_at);
        m_out += QLatin1String("\"\"");
        m_at = valueEnd(value);
        return true;
    }

    // A word at the cursor: a secret name followed by '=' has its value blanked (a quoted one whole,
    // otherwise up to the next '&' or blank); a secret name in any other place stops the scan.
    bool word()
    {
        qsizetype end = m_at;
        while (end < m_text.size()) {
            if (isPercentEscape(end))
                end += 3;
            else if (isWordChar(m_text.at(end)))
                ++end;
            else
                break;
        }
        if (end == m_at) { // a '%' that escapes nothing
            m_out += m_text.at(m_at++);
            return true;
        }
        const QString raw = m_text.mid(m_at, end - m_at);
        const QString key = formKey(raw);
        m_out += raw;
        m_at = end;
        const bool assigned = end < m_text.size() && m_text.at(end) == QLatin1Char('=');
        if (!holdsSecretWord(key))
            return true;
        if (!assigned || !LogRedaction::isSecret(key))
            return false;
        m_out += QLatin1Char('=');
        qsizetype value = end + 1;
        if (value < m_text.size() && m_text.at(value) == QLatin1Char('"'))
            value = stringEnd(value);
        else
            while (value < m_text.size() && !m_text.at(value).isSpace() &&
                   m_text.at(value) != QLatin1Char('&'))
                ++value;
        m_at = value;
        return true;
    }

    const QString& m_text;
    QString m_out;
    qsizetype m_at = 0;
};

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
    return secretKeys().contains(key, Qt::CaseInsensitive);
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
    if (isForm(body))
        return redactForm(body);
    return SecretScanner(body).redact().value_or(withheld(body.size()));
}

QString LogRedaction::withheld(qsizetype length)
{
    return QStringLiteral("(a body of %1 characters, not shown: it could not be redacted)").arg(length);
}
