/*
 * Trims address text and parses it tolerantly, and accepts only valid http or https addresses that
 * name a host.
 */
#include "web_address.h"

QUrl WebAddress::parse(const QString& text)
{
    return QUrl(text.trimmed(), QUrl::TolerantMode);
}

bool WebAddress::isWeb(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}
