#pragma once

#include <QString>

#include <functional>

// The field rules of the account forms, shared by every page: each page gives its own messages, so a
// desktop page and its phone twin run one rule with the texts of their set.
class AccountRules {
public:
    // The message of the first failing check, or an empty text when the text passes.
    using Rule = std::function<QString(const QString& text)>;

    enum class EmailCheck { PhonePattern, DesktopSyntax };

    static Rule required(QString missing);
    static Rule email(QString missing, QString invalid, EmailCheck check);
    // Then "Password should be atleast 6 characters".
    static Rule password(QString missing);
    // Then "Please enter your 10 digit mobile number": exactly ten characters, of any kind.
    static Rule mobile(QString missing);
    // The phone pages' email field: "Email is Required *", then "Enter valid email id" (the phone pattern).
    static Rule phoneEmail();
    // The code pages' field: empty gives "Please enter OTP.".
    static Rule code();
    // The new password of both reset pages: "Please enter new password", then the length.
    static Rule newPassword();
    // Then mismatch when the text differs from what original() holds at the moment of the check.
    static Rule confirmation(QString missing, QString mismatch, std::function<QString()> original);

    // The check after a form that lets an empty last name through (the phone registration and both
    // profile completions): shows "Please enter your last name" and fails when the last name is empty.
    static bool checkLastName(const QString& lastName);
};
