#include "pane_table.h"

#include "core/log.h"

#include <QWidget>

void PaneTable::registerPane(const QString& name, Factory factory)
{
    m_factories.emplace(name, std::move(factory));
}

bool PaneTable::hasPane(const QString& name) const
{
    const auto factory = m_factories.constFind(name);
    return factory != m_factories.constEnd() && bool(*factory);
}

QWidget* PaneTable::create(const QString& name, const QVariantMap& args) const
{
    if (!hasPane(name)) {
        // A pane state that names no registered pane is a slip in the code: said once, the pane stays empty.
        logWarning(QStringLiteral("No pane is registered as \"%1\"").arg(name));
        return nullptr;
    }
    return m_factories.value(name)(args);
}
