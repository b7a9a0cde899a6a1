/*
 * Keeps one lazily built QObject per registered type and remembers the registration order, which
 * listings, iteration and destruction follow. A single process-wide pointer marks the current
 * registry for holders() to reach.
 */
#include "holder_registry.h"

#include <QtGlobal>

namespace {
HolderRegistry* currentRegistry = nullptr;
}

HolderRegistry::HolderRegistry(QObject* parent)
    : QObject(parent)
{}

HolderRegistry::~HolderRegistry()
{
    // Holders are destroyed in reverse registration order, so a later holder never outlives an
    // earlier one it may use.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        m_entries.at(*it).instance.reset();
    // The global pointer is cleared only while it still points here, so destroying another
    // registry leaves the current one in place.
    if (currentRegistry == this)
        currentRegistry = nullptr;
}

void HolderRegistry::addEntry(std::type_index type, Entry entry)
{
    // A duplicate type ends the program instead of replacing the first entry.
    if (m_entries.count(type))
        qFatal("holder %s registered twice", qPrintable(entry.name));
    m_order.push_back(type);
    m_entries.emplace(type, std::move(entry));
}

QObject* HolderRegistry::lookup(std::type_index type)
{
    const auto it = m_entries.find(type);
    if (it == m_entries.end())
        qFatal("holder %s looked up but never registered", type.name());
    Entry& entry = it->second;
    // The factory runs only on the first lookup, and later lookups return the same instance.
    if (!entry.instance)
        entry.instance = entry.factory();
    return entry.instance.get();
}

bool HolderRegistry::created(std::type_index type) const
{
    const auto it = m_entries.find(type);
    // Gives false both for an unregistered type and for one not yet built; unlike lookup, it never
    // creates anything.
    return it != m_entries.end() && it->second.instance;
}

QStringList HolderRegistry::registeredNames() const
{
    QStringList names;
    for (const auto& type : m_order)
        names << m_entries.at(type).name;
    return names;
}

QStringList HolderRegistry::createdNames() const
{
    QStringList names;
    for (const auto& type : m_order)
        if (m_entries.at(type).instance)
            names << m_entries.at(type).name;
    return names;
}

void HolderRegistry::forEachCreated(const std::function<void(QObject*)>& fn) const
{
    for (const auto& type : m_order)
        if (QObject* instance = m_entries.at(type).instance.get())
            fn(instance);
}

HolderRegistry* HolderRegistry::current()
{
    return currentRegistry;
}

void HolderRegistry::setCurrent(HolderRegistry* registry)
{
    currentRegistry = registry;
}

HolderRegistry& holders()
{
    // Calling holders() before setCurrent, or after the current registry is destroyed, ends the
    // program.
    if (!currentRegistry)
        qFatal("no holder registry is current");
    return *currentRegistry;
}
