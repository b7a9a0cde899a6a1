#pragma once

class HolderRegistry;

// Registers the app-wide state holders in their start-up order; none is created here.
class HolderTable {
public:
    static void registerAll(HolderRegistry& registry);
};
