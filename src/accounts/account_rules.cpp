/*
 * Builds the account forms' field rules as closures that capture each page's messages by value.
 * Each closure returns the first failing message, or an empty text when the field passes. Every
 * rule checks presence first, so an empty field reports its missing text before any format or
 * length check. The named rules bind fixed phone-page texts onto the general ones.
 */
#include "account_rules.h"

#include "account_validators.h"

#include "core/messages.h"

AccountRules::Rule AccountRules::required(QString missing)
{
    return [missing = std::move(missing)](const QString& text) {
        return AccountValidators::isPresent(text) ? QString() : missing;
    };
}

AccountRules::Rule AccountRules::email(QString missing, QString invalid, EmailCheck check)
{
    return [missing = std::move(missing), invalid = std::move(invalid), check](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return missing;
        // The EmailCheck is captured when the rule is built, so the page's choice is fixed from
        // then on. Any value but PhonePattern runs the desktop syntax check.
        const bool valid = check == EmailCheck::PhonePattern
                               ? AccountValidators::matchesPhoneEmailPattern(text)
                               : AccountValidators::isValidDesktopEmail(text);
        return valid ? QString() : invalid;
    };
}

AccountRules::Rule AccountRules::password(QString missing)
{
    return [missing = std::move(missing)](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return missing;
        return AccountValidators::isLongEnoughPassword(text)
                   ? QString()
                   : QStringLiteral("Password should be atleast 6 characters");
    };
}

AccountRules::Rule AccountRules::mobile(QString missing)
{
    return [missing = std::move(missing)](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return missing;
        return AccountValidators::hasMobileNumberLength(text)
                   ? QString()
                   : QStringLiteral("Please enter your 10 digit mobile number");
    };
}

AccountRules::Rule AccountRules::phoneEmail()
{
    return email(QStringLiteral("Email is Required *"), QStringLiteral("Enter valid email id"),
                 EmailCheck::PhonePattern);
}

AccountRules::Rule AccountRules::code()
{
    return required(QStringLiteral("Please enter OTP."));
}

AccountRules::Rule AccountRules::newPassword()
{
    return password(QStringLiteral("Please enter new password"));
}

AccountRules::Rule AccountRules::confirmation(QString missing, QString mismatch,
                                              std::function<QString()> original)
{
    return [missing = std::move(missing), mismatch = std::move(mismatch),
            original = std::move(original)](const QString& text) {
        if (!AccountValidators::isPresent(text))
            return missing;
        // original is called at each check, not when the rule is built, so the confirmation
        // compares with the password as it stands now. For example, "abc124" against "abc123"
        // gives mismatch.
        return text == original() ? QString() : mismatch;
    };
}

bool AccountRules::checkLastName(const QString& lastName)
{
    // Unlike the rules, this shows its message at once through Messages and returns a flag, since
    // it runs after the form check.
    if (!lastName.isEmpty())
        return true;
    Messages::post(QStringLiteral("Please enter your last name"));
    return false;
}
