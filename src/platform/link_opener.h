#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Opens a web, telephone, mail or chat link outside the client: logs the link, then asks the system.
// Any other scheme, or a refusal of the system, logs "Could not launch " + link and returns false;
// nothing throws. Links are parsed tolerantly (a blank in a path becomes %20). What reaches the system
// is rebuilt from the parts its kind needs: a mail link keeps its address, subject, body, cc and bcc
// (never an attachment), a telephone link its number; a web link with a user name or password in it is
// refused, and neither log line carries them.
class LinkOpener : public QObject {
    Q_OBJECT
public:
    using SystemOpen = std::function<bool(const QUrl&)>;

    // Without a system opener the desktop's own (QDesktopServices) is used.
    explicit LinkOpener(QObject* parent = nullptr, SystemOpen systemOpen = {});

    bool launchURL(const QString& link);
    // What the system is given for url, or nothing when the link is refused.
    static std::optional<QUrl> handOn(const QUrl& url);
    static bool isAllowed(const QUrl& url) { return handOn(url).has_value(); }
    // The link as it may be logged: a user name or password in a web address is left out.
    static QString loggable(const QString& link);

signals:
    void launched(const QString& link);
    void refused(const QString& link);

private:
    SystemOpen m_systemOpen;
};
