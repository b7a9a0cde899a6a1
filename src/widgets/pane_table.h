#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QWidget;

// How each page of the desktop layout's content pane is made. Every feature registers the factories of
// its own pane pages. The window's builder owns one table and provides it as a service
// (holders().service<PaneTable>()).
class PaneTable {
public:
    using Factory = std::function<QWidget*(const QVariantMap& args)>;

    void registerPane(const QString& name, Factory factory);
    bool hasPane(const QString& name) const;
    QStringList paneNames() const { return m_factories.keys(); }
    // A new pane page built with args; a name without a factory (an empty one too) writes one log line
    // naming it and builds nothing.
    QWidget* create(const QString& name, const QVariantMap& args = {}) const;

private:
    QHash<QString, Factory> m_factories;
};
