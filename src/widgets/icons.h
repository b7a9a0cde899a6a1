#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The shared icon set: our own SVG pictures, drawn in any colour and size.
class Icons {
public:
    // name is one of the files of assets/icons without ".svg" ("arrow_back", "notifications",
    // "notifications_none", "calendar_today", ...).
    static QPixmap pixmap(const QString& name, int size, const QColor& color);
    static QIcon icon(const QString& name, int size, const QColor& color);
};
