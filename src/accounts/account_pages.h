#pragma once

class Navigator;

// Registers every account page with the navigator under its class name.
class AccountPages {
public:
    static void registerAll(Navigator& navigator);
};
