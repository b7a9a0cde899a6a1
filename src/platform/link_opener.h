#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Opens a web, telephone, mail or chat link outside the client: logs the link, then asks the system.
// Any other scheme, or a refusal of the system, logs "Could not launch " + link and returns false;
// nothing throws. Links are parsed tolerantly (a blank in a path becomes %20).
class LinkOpener : public QObject {
    Q_OBJECT
public:
    using SystemOpen = std::function<bool(const QUrl&)>;

    // Without a system opener the desktop's own (QDesktopServices) is used.
    explicit LinkOpener(QObject* parent = nullptr, SystemOpen systemOpen = {});

    bool launchURL(const QString& link);
    static bool isAllowed(const QUrl& url);

signals:
    void launched(const QString& link);
    void refused(const QString& link);

private:
    SystemOpen m_systemOpen;
};
