#pragma once

class Navigator;

// Registers the phone shell's pages with the navigator.
class MobilePages {
public:
    static void registerAll(Navigator& navigator);
};
