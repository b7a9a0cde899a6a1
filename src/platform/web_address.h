#pragma once

#include <QString>
#include <QUrl>

// Addresses that records carry (lecture videos, join links, course pages) are parsed tolerantly: a
// blank, "{", "}" or "|" in them is percent-encoded instead of refusing the whole address.
class WebAddress {
public:
    static QUrl parse(const QString& text);
    // An absolute http or https address with a host: the only kind a player opens.
    static bool isWeb(const QUrl& url);
    static bool isWeb(const QString& text) { return isWeb(parse(text)); }
};
