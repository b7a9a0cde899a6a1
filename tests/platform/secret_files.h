#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// The files under the given folders whose bytes hold the secret as UTF-8 text or in base64, the two forms a
// plain-text fallback would write.
inline QStringList filesHoldingSecret(const QStringList& folders, const QString& secret)
{
    const QByteArray plain = secret.toUtf8();
    const QByteArray encoded = plain.toBase64();
    QStringList found;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            if (content.contains(plain) || content.contains(encoded))
                found << file.fileName();
        }
    }
    return found;
}

inline QStringList userFolders()
{
    return {qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_CONFIG_HOME")};
}
