/*
 * Table-driven Qt Test cases for the account input checks: each data function builds named rows,
 * and the matching test function fetches one row at a time and compares each check's answer with
 * the row's expected flag. Email rows give one address to both the phone pattern and the desktop
 * check, so a single row shows where the two rules agree and where they part. Other rows probe the
 * desktop length limits, the password and mobile number length rules, and the presence check. None
 * of these needs setup or shared state.
 */
#include "accounts/account_validators.h"

#include <QtTest>

class TestAccountValidators : public QObject {
    Q_OBJECT
private slots:
    void emailChecks_data();
    void emailChecks();
    void desktopLengthLimits_data();
    void desktopLengthLimits();
    void lengthRules_data();
    void lengthRules();
    void presence();
};

namespace {

// Builds a string of count copies of c, used to land exactly on a length boundary; for example,
// repeated('a', 64) gives a 64-character local part.
QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

} // namespace

// One address, both checks: the rows where they part show which rule each one applies.
void TestAccountValidators::emailChecks_data()
{
    // These column names must match the QFETCH names in emailChecks, and each row supplies one
    // value per column in this order: address, phone result, desktop result.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("desktop");

    QTest::newRow("plain") << "student@example.com" << true << true;
    QTest::newRow("upper case") << "STUDENT@EXAMPLE.COM" << true << true;
    QTest::newRow("single-letter last label") << "a@b.c" << true << true;
    QTest::newRow("digit-only first label") << "a@1.in" << true << true;
    QTest::newRow("specials in local part") << "a!#$%&'*+-/=?^_`{|}~z@example.com" << true << true;
    QTest::newRow("dotted local part") << "first.last@example.com" << true << true;
    QTest::newRow("quoted local part") << "\"first last\"@example.com" << true << true;
    QTest::newRow("non-ascii local part") << QString::fromUtf8("jürgen@example.com") << true << true;
    QTest::newRow("non-ascii domain") << QString::fromUtf8("a@bücher.de") << true << true;
    QTest::newRow("hyphen inside last label") << "a@b.c-d" << true << true;

    // Both checks refuse every row below; stray blanks and line breaks are not trimmed away before
    // checking.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("no at sign") << "student.example.com" << false << false;
    QTest::newRow("one label") << "a@localhost" << false << false;
    QTest::newRow("blank before") << " a@b.com" << false << false;
    QTest::newRow("blank after") << "a@b.com " << false << false;
    QTest::newRow("trailing line break") << "a@b.com\n" << false << false;
    QTest::newRow("doubled dot in local part") << "a..b@c.com" << false << false;
    QTest::newRow("leading dot in local part") << ".a@c.com" << false << false;
    QTest::newRow("trailing dot in domain") << "a@b.com." << false << false;
    QTest::newRow("label ends in hyphen") << "a@b-.com" << false << false;
    QTest::newRow("label starts with hyphen") << "a@-b.com" << false << false;
    QTest::newRow("digit-only last label") << "a@b.123" << false << false;
    QTest::newRow("two at signs") << "a@b@c.com" << false << false;
    QTest::newRow("blank inside") << "a b@c.com" << false << false;

    // The phone pattern wants a last label that ends in a letter; the desktop check only refuses a
    // last label made of digits alone.
    QTest::newRow("last label ends in digit") << "a@b.c1" << false << true;
    QTest::newRow("last label starts with digit") << "a@b.1c" << false << true;
    // Address literals are desktop-only.
    QTest::newRow("ipv4 literal") << "a@[127.0.0.1]" << false << true;
    QTest::newRow("ipv6 literal") << "a@[IPv6:2001:db8::1]" << false << true;
    QTest::newRow("ipv6 literal lower-case prefix") << "a@[ipv6:::1]" << false << true;
    // The desktop check still requires an address literal to be well formed: an IPv4 part above
    // 255 is refused, and so is an IPv6 form without the IPv6 prefix or with more than one :: gap.
    QTest::newRow("ipv4 literal out of range") << "a@[256.0.0.1]" << false << false;
    QTest::newRow("ipv6 literal without prefix") << "a@[2001:db8::1]" << false << false;
    QTest::newRow("ipv6 literal with two gaps") << "a@[IPv6:1::2::3]" << false << false;
    // The phone pattern lets "_", "~" and "." stand inside labels; the desktop check does not.
    QTest::newRow("underscore in label") << "a@my_host.com" << true << false;
    QTest::newRow("tilde in last label") << "a@b.c~d" << true << false;
    QTest::newRow("doubled dot inside last label") << "a@x.b..com" << true << false;
}

void TestAccountValidators::emailChecks()
{
    QFETCH(QString, address);
    QFETCH(bool, phone);
    QFETCH(bool, desktop);
    // Both checks see the same unchanged string, so a row fails if either answer differs from its
    // flag.
    QCOMPARE(AccountValidators::matchesPhoneEmailPattern(address), phone);
    QCOMPARE(AccountValidators::isValidDesktopEmail(address), desktop);
}

// The desktop check limits the address to 254, the local part to 64 and a label to 63 characters; the
// phone pattern has no limits, so each boundary also tells the checks apart.
void TestAccountValidators::desktopLengthLimits_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("desktop");

    // Each pair sits one character either side of a limit: 64 passes and 65 fails for the local
    // part, and 63 passes and 64 fails for a label.
    QTest::newRow("local part 64") << repeated('a', 64) + QStringLiteral("@example.com") << true;
    QTest::newRow("local part 65") << repeated('a', 65) + QStringLiteral("@example.com") << false;
    QTest::newRow("label 63") << QStringLiteral("a@") + repeated('b', 63) + QStringLiteral(".com") << true;
    QTest::newRow("label 64") << QStringLiteral("a@") + repeated('b', 64) + QStringLiteral(".com") << false;
    const QString domainStart =
        repeated('b', 63) + QStringLiteral(".") + repeated('c', 63) + QStringLiteral(".");
    // 64 + 1 + (63 + 1 + 63 + 1) + 61 comes to 254 characters, the longest address the desktop
    // check accepts; the next row adds one letter to the last label to make 255, while every label
    // stays within 63.
    QTest::newRow("address 254") << repeated('a', 64) + QStringLiteral("@") + domainStart + repeated('d', 61)
                                 << true;
    QTest::newRow("address 255") << repeated('a', 64) + QStringLiteral("@") + domainStart + repeated('d', 62)
                                 << false;
}

void TestAccountValidators::desktopLengthLimits()
{
    QFETCH(QString, address);
    QFETCH(bool, desktop);
    QCOMPARE(AccountValidators::isValidDesktopEmail(address), desktop);
    // Every row must still match the phone pattern, including the rows over the limits, which
    // shows that the phone pattern applies no length limit.
    QVERIFY(AccountValidators::matchesPhoneEmailPattern(address));
}

void TestAccountValidators::lengthRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("mobile");

    // A password needs at least 6 characters, and any character counts, blanks included. A mobile
    // number must be exactly 10 characters long, of any kind, so 9 and 11 both fail.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("5") << "12345" << false << false;
    QTest::newRow("6") << "123456" << true << false;
    QTest::newRow("6 blanks") << "      " << true << false;
    QTest::newRow("9") << "987654321" << true << false;
    QTest::newRow("10 digits") << "9876543210" << true << true;
    QTest::newRow("10 of any kind") << "abc de-f g" << true << true;
    QTest::newRow("11") << "98765432101" << true << false;
    // Characters, not UTF-16 units: five emoji are five characters.
    QTest::newRow("5 emoji") << QString::fromUtf8("😀😀😀😀😀") << false << false;
}

void TestAccountValidators::lengthRules()
{
    QFETCH(QString, text);
    QFETCH(bool, password);
    QFETCH(bool, mobile);
    // For the emoji row, QString::size() is 10, because each emoji takes two UTF-16 units.
    // Counting units would pass both the 6 and the 10 rule, so the false results show that both
    // checks count characters.
    QCOMPARE(AccountValidators::isLongEnoughPassword(text), password);
    QCOMPARE(AccountValidators::hasMobileNumberLength(text), mobile);
}

void TestAccountValidators::presence()
{
    // A null string and an empty string are both absent, while a single blank counts as present,
    // so the check does no trimming.
    QVERIFY(!AccountValidators::isPresent(QString()));
    QVERIFY(!AccountValidators::isPresent(QStringLiteral("")));
    QVERIFY(AccountValidators::isPresent(QStringLiteral(" ")));
    QVERIFY(AccountValidators::isPresent(QStringLiteral("a")));
}

QTEST_GUILESS_MAIN(TestAccountValidators)
#include "tst_account_validators.moc"
