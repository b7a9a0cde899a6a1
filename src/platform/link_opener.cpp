#include "link_opener.h"

#include "core/log.h"
#include "web_address.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

// The header fields of a mail link that a mail program is handed; anything else (an attachment, a
// "to" or any other header) is dropped.
const QStringList& mailFields()
{
    static const QStringList fields{QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
                                    QStringLiteral("bcc")};
    return fields;
}

QByteArray encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text, "@,");
}

std::optional<QUrl> mailLink(const QUrl& url)
{
    const QString address = url.path(QUrl::FullyDecoded).trimmed();
    if (address.isEmpty())
        return std::nullopt;
    QByteArray link = "mailto:" + encoded(address);
    QByteArrayList pairs;
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        const QString name = key.toLower();
        if (mailFields().contains(name))
            pairs << name.toLatin1() + '=' + encoded(value);
    }
    if (!pairs.isEmpty())
        link += '?' + pairs.join('&');
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

// A telephone number: an optional "+" and digits, with the visual separators a number is written with;
// its parameters (after ";") are dropped. A number with letters or dialling codes in it is refused.
std::optional<QUrl> telephoneLink(const QUrl& url)
{
    const QString number = url.path(QUrl::FullyDecoded).section(QLatin1Char(';'), 0, 0).trimmed();
    QString digits;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digit || (c == QLatin1Char('+') && i == 0))
            digits += c;
        else if (!QStringLiteral("-.() ").contains(c))
            return std::nullopt;
    }
    if (digits.isEmpty() || digits == QLatin1String("+"))
        return std::nullopt;
    return QUrl(QStringLiteral("tel:") + digits, QUrl::StrictMode);
}

} // namespace

LinkOpener::LinkOpener(QObject* parent, SystemOpen systemOpen)
    : QObject(parent)
    , m_systemOpen(std::move(systemOpen))
{}

std::optional<QUrl> LinkOpener::handOn(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // A user name or password in a web address is a way to mislead about the host it opens.
        if (!WebAddress::isWeb(url) || !url.userInfo().isEmpty())
            return std::nullopt;
        return url;
    }
    if (scheme == QLatin1String("mailto"))
        return mailLink(url);
    if (scheme == QLatin1String("tel"))
        return telephoneLink(url);
    // The chat link is an https address; the chat app's own scheme is accepted as well.
    if (scheme == QLatin1String("whatsapp") && !url.toString(QUrl::RemoveScheme).isEmpty())
        return url;
    return std::nullopt;
}

QString LinkOpener::loggable(const QString& link)
{
    // Read from the text itself, so that a link too broken to parse is cleaned as well.
    const qsizetype start = link.indexOf(QLatin1String("://"));
    if (start < 0)
        return link;
    const qsizetype from = start + 3;
    qsizetype end = link.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = link.indexOf(stop, from);
        if (at >= 0 && at < end)
            end = at;
    }
    const qsizetype at = link.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < from)
        return link;
    return link.left(from) + link.mid(at + 1);
}

bool LinkOpener::launchURL(const QString& link)
{
    const QString shown = loggable(link);
    log(shown);
    const std::optional<QUrl> url = handOn(WebAddress::parse(link));
    bool opened = false;
    if (url) {
        try {
            opened = m_systemOpen ? m_systemOpen(*url) : QDesktopServices::openUrl(*url);
        } catch (...) {
            opened = false;
        }
    }
    if (!opened) {
        logWarning(QStringLiteral("Could not launch ") + shown);
        emit refused(shown);
        return false;
    }
    emit launched(shown);
    return true;
}
