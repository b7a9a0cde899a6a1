#include "account_validators.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The phone pages' pattern over the whole text, letter case ignored: a dot-atom or quoted local part,
// "@", labels each followed by "." and a last label that starts and ends with a letter. \A and \z
// anchor it, so a trailing line break does not slip through as it would with "$". {W} stands for the
// ranges that count as letters.
const QRegularExpression& phonePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"re(\A(?:[a-z0-9!#$%&'*+\-/=?^_`{|}~{W}]+(?:\.[a-z0-9!#$%&'*+\-/=?^_`{|}~{W}]+)*)re"
            R"re(|"(?:(?:(?:[ \t]*\r\n)?[ \t]+)?(?:[\x{01}-\x{08}\x{0b}\x{0c}\x{0e}-\x{1f}\x{7f}\x{21})re"
            R"re(\x{23}-\x{5b}\x{5d}-\x{7e}{W}]|\\[\x{01}-\x{09}\x{0b}\x{0c}\x{0d}-\x{7f}{W}]))*)re"
            R"re((?:(?:[ \t]*\r\n)?[ \t]+)?"))re"
            R"re(@(?:(?:[a-z0-9{W}]|[a-z0-9{W}][a-z0-9\-._~{W}]*[a-z0-9{W}])\.)+)re"
            R"re((?:[a-z{W}]|[a-z{W}][a-z0-9\-._~{W}]*[a-z{W}])\z)re")
            .replace(QStringLiteral("{W}"),
                     QStringLiteral(R"(\x{00A0}-\x{D7FF}\x{F900}-\x{FDCF}\x{FDF0}-\x{FFEF})")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

constexpr int maximumAddressLength = 254;
constexpr int maximumLocalLength = 64;
constexpr int maximumLabelLength = 63;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isNonAscii(QChar c)
{
    return c.unicode() > 0x7f;
}

bool isAtomCharacter(QChar c)
{
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return isAsciiLetterOrDigit(c) || isNonAscii(c) || specials.contains(c);
}

// Dot-separated atoms: no leading, trailing or doubled dot.
bool isDotAtom(QStringView local)
{
    if (local.isEmpty())
        return false;
    bool previousWasDot = true;
    for (const QChar c : local) {
        if (c == u'.') {
            if (previousWasDot)
                return false;
            previousWasDot = true;
        } else if (isAtomCharacter(c)) {
            previousWasDot = false;
        } else {
            return false;
        }
    }
    return !previousWasDot;
}

// The length of a quoted local part at the start of text (quotes included), or -1 when there is none.
qsizetype quotedLength(QStringView text)
{
    if (!text.startsWith(u'"'))
        return -1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            return i + 1;
        if (c == u'\\') {
            if (++i >= text.size())
                return -1;
            continue;
        }
        if (!isNonAscii(c) && (c.unicode() < 0x20 || c.unicode() == 0x7f))
            return -1;
    }
    return -1;
}

bool isDomainLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > maximumLabelLength || label.front() == u'-' || label.back() == u'-')
        return false;
    for (const QChar c : label)
        if (!isAsciiLetterOrDigit(c) && !isNonAscii(c) && c != u'-')
            return false;
    return true;
}

bool isAllDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// At least two labels; the last one may not be a number, which would make the domain look like an
// IPv4 address without brackets.
bool isDomainName(QStringView domain)
{
    const QList<QStringView> labels = domain.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QStringView label : labels)
        if (!isDomainLabel(label))
            return false;
    return !isAllDigits(labels.back());
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isIpv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3 || !isAllDigits(part) || part.toInt() > 255)
            return false;
    }
    return true;
}

// Eight groups of up to four hex digits, or fewer around one "::"; the last 32 bits may be written as
// an IPv4 address.
bool isIpv6(QStringView text)
{
    const qsizetype gap = text.indexOf(u"::");
    if (gap >= 0 && text.indexOf(u"::", gap + 1) >= 0)
        return false;
    int groups = 0;
    auto countGroups = [&groups](QStringView side, bool mayEndInIpv4) {
        if (side.isEmpty())
            return true;
        const QList<QStringView> parts = side.split(u':');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QStringView part = parts.at(i);
            if (mayEndInIpv4 && i == parts.size() - 1 && part.contains(u'.')) {
                if (!isIpv4(part))
                    return false;
                groups += 2;
                continue;
            }
            if (part.isEmpty() || part.size() > 4)
                return false;
            for (const QChar c : part)
                if (!isHexDigit(c))
                    return false;
            ++groups;
        }
        return true;
    };
    if (gap < 0)
        return countGroups(text, true) && groups == 8;
    return countGroups(text.left(gap), false) && countGroups(text.mid(gap + 2), true) && groups <= 7;
}

bool isAddressLiteral(QStringView domain)
{
    if (!domain.startsWith(u'[') || !domain.endsWith(u']'))
        return false;
    const QStringView inner = domain.mid(1, domain.size() - 2);
    if (inner.startsWith(u"ipv6:", Qt::CaseInsensitive))
        return isIpv6(inner.mid(5));
    return isIpv4(inner);
}

} // namespace

bool AccountValidators::isPresent(const QString& text)
{
    return !text.isEmpty();
}

bool AccountValidators::matchesPhoneEmailPattern(const QString& text)
{
    return phonePattern().match(text).hasMatch();
}

bool AccountValidators::isValidDesktopEmail(const QString& text)
{
    if (text.isEmpty() || text.size() > maximumAddressLength)
        return false;
    const QStringView address(text);
    qsizetype localLength = quotedLength(address);
    if (localLength < 0) {
        localLength = address.indexOf(u'@');
        if (localLength < 0 || !isDotAtom(address.left(localLength)))
            return false;
    }
    if (localLength > maximumLocalLength || localLength >= address.size() || address.at(localLength) != u'@')
        return false;
    const QStringView domain = address.mid(localLength + 1);
    return isAddressLiteral(domain) || isDomainName(domain);
}

bool AccountValidators::isLongEnoughPassword(const QString& text)
{
    return text.toUcs4().size() >= minimumPasswordLength;
}

bool AccountValidators::hasMobileNumberLength(const QString& text)
{
    return text.toUcs4().size() == mobileNumberLength;
}
