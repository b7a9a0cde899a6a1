#pragma once

#include <QString>

// The names under which the navigator opens the shell's pages; the screen set follows the device type.
class ShellPages {
public:
    // "NewLoginScreen" on the desktop, "LoginScreen" on phones.
    static QString loginPage();
    // "LayoutScreen" on the desktop, "Home" on phones.
    static QString homePage();
};
