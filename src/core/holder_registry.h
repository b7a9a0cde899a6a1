#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

// The app-wide state holders, created on their first lookup and kept for the registry's life, and the
// services (web service, navigator, messenger, ...) that holders look up. The application has one
// registry (holders()); tests build their own and make it current.
class HolderRegistry : public QObject {
    Q_OBJECT
public:
    explicit HolderRegistry(QObject* parent = nullptr);
    ~HolderRegistry() override;

    // Registers a holder type; registration order is kept. Nothing is created here.
    template<class T> void add()
    {
        add<T>([] { return std::make_unique<T>(); });
    }
    template<class T> void add(std::function<std::unique_ptr<T>()> factory)
    {
        Entry entry;
        entry.name = QString::fromLatin1(T::staticMetaObject.className());
        entry.factory = [factory = std::move(factory)]() -> std::unique_ptr<QObject> { return factory(); };
        addEntry(std::type_index(typeid(T)), std::move(entry));
    }

    // The holder of type T, created on the first call; the same instance after.
    template<class T> T& get() { return *static_cast<T*>(lookup(std::type_index(typeid(T)))); }
    template<class T> bool isCreated() const { return created(std::type_index(typeid(T))); }

    // Services are not owned; they are provided before the first holder needs them.
    template<class T> void provide(T* service) { m_services[std::type_index(typeid(T))] = service; }
    template<class T> T* service() const
    {
        const auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second);
    }

    QStringList registeredNames() const;
    QStringList createdNames() const;
    // Calls fn for each holder created so far, in registration order.
    void forEachCreated(const std::function<void(QObject*)>& fn) const;

    static HolderRegistry* current();
    static void setCurrent(HolderRegistry* registry);

private:
    struct Entry {
        QString name;
        std::function<std::unique_ptr<QObject>()> factory;
        std::unique_ptr<QObject> instance;
    };
    void addEntry(std::type_index type, Entry entry);
    QObject* lookup(std::type_index type);
    bool created(std::type_index type) const;

    std::vector<std::type_index> m_order;
    std::map<std::type_index, Entry> m_entries;
    std::map<std::type_index, void*> m_services;
};

// The current registry (the application's, or a test's).
HolderRegistry& holders();
