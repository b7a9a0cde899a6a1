#pragma once

#include "holder_registry.h"

// A service that implements several of the interfaces that holders and pages look up, each named once
// here: the class derives from them all and provides itself as each of them, so an interface it
// implements cannot be left unprovided. Code that needs the list deduces Interfaces from a pointer to
// the class.
template<class... Interfaces> class ProvidedInterfaces : public Interfaces... {
public:
    // Makes this the service of every one of the interfaces that the registry's holders look up.
    void provideTo(HolderRegistry& registry) { (registry.provide<Interfaces>(this), ...); }
};
