#pragma once

#include <QString>

// The form rules of the account pages. The phone pages use a required-field rule and an e-mail pattern
// rule; the desktop pages an e-mail address syntax check. They are different checks on purpose.
class AccountValidators {
public:
    // Any character at all counts, blanks included.
    static bool isPresent(const QString& text);
    static bool matchesPhoneEmailPattern(const QString& text);
    static bool isValidDesktopEmail(const QString& text);

    // The registration and login pages share these: at least 6 characters for a password and exactly
    // 10 characters of any kind for a mobile number (characters are counted as typed, blanks included).
    static constexpr int minimumPasswordLength = 6;
    static constexpr int mobileNumberLength = 10;
    static bool isLongEnoughPassword(const QString& text);
    static bool hasMobileNumberLength(const QString& text);
};
