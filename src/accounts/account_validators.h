#pragma once

#include <QString>

// The form rules of the account pages. The phone pages use a required-field rule and an e-mail pattern
// rule; the desktop pages an e-mail address syntax check. They are different checks on purpose.
class AccountValidators {
public:
    static bool isPresent(const QString& text);
    static bool matchesPhoneEmailPattern(const QString& text);
    static bool isValidDesktopEmail(const QString& text);
};
