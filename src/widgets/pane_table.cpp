#include "pane_table.h"

#include <QWidget>

void PaneTable::registerPane(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool PaneTable::hasPane(const QString& name) const
{
    const auto factory = m_factories.constFind(name);
    return factory != m_factories.constEnd() && bool(*factory);
}

QWidget* PaneTable::create(const QString& name, const QVariantMap& args) const
{
    if (name.isEmpty() || !hasPane(name))
        return nullptr;
    return m_factories.value(name)(args);
}
