#pragma once

#include <QString>
#include <QVariantMap>

// Which page fills the layout's content pane: a pure function of the pane state held by MenueProveder.
class PaneChoice {
public:
    // The class name of the pane page for the pane state, first match wins, names compared exactly;
    // an empty text when no page belongs to the screen name.
    static QString paneFor(const QString& screenName, const QString& testType, const QString& videoType);
    // What a pane page is built with: the speed-math drill runs with the length 0, the others get none.
    static QVariantMap argsFor(const QString& paneName);
};
