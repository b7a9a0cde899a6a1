#include "link_opener.h"

#include "core/log.h"
#include "web_address.h"

#include <QDesktopServices>

LinkOpener::LinkOpener(QObject* parent, SystemOpen systemOpen)
    : QObject(parent)
    , m_systemOpen(std::move(systemOpen))
{}

bool LinkOpener::isAllowed(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    // The chat link is an https address; the chat app's own scheme is accepted as well.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return WebAddress::isWeb(url);
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("mailto") ||
        scheme == QLatin1String("whatsapp"))
        return !url.toString(QUrl::RemoveScheme).isEmpty();
    return false;
}

bool LinkOpener::launchURL(const QString& link)
{
    log(link);
    const QUrl url = WebAddress::parse(link);
    bool opened = false;
    if (isAllowed(url)) {
        try {
            opened = m_systemOpen ? m_systemOpen(url) : QDesktopServices::openUrl(url);
        } catch (...) {
            opened = false;
        }
    }
    if (!opened) {
        logWarning(QStringLiteral("Could not launch ") + link);
        emit refused(link);
        return false;
    }
    emit launched(link);
    return true;
}
