#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// Which page fills the layout's content pane, and how each pane page is made. The choice is a pure
// function of the pane state; the factories are registered by the features whose pages they build, so a
// pane without a factory yet stays empty. The window's builder owns one table and provides it as a
// service (holders().service<PaneTable>()).
class PaneTable {
public:
    using Factory = std::function<QWidget*(const QVariantMap& args)>;

    // The class name of the pane page for the pane state, first match wins, names compared exactly;
    // an empty text when no page belongs to the screen name.
    static QString paneFor(const QString& screenName, const QString& testType, const QString& videoType);
    // What a pane page is built with: the speed-math drill runs with the length 0, the others get none.
    static QVariantMap argsFor(const QString& paneName);

    void registerPane(const QString& name, Factory factory);
    bool hasPane(const QString& name) const;
    // A new pane page, or nullptr when the name is empty or has no factory.
    QWidget* create(const QString& name) const;

private:
    QHash<QString, Factory> m_factories;
};
