/*
 * Reads the service's date and time texts with regular expressions and Qt parsers, and writes them
 * in fixed US-English patterns. A text or value that makes no valid date or time gives an empty
 * optional, and the writers then give an empty string. Only parseIso converts between zones.
 */
#include "date_formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QLocale& english()
{
    // A single US-English locale is built on first use, so month names and AM/PM never follow the
    // system locale.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Milliseconds from a fraction of any length: ".5" is 500 ms, ".123456" is 123 ms.
int fractionToMs(const QString& digits)
{
    // Padding and keeping three digits truncates rather than rounds: "9999" gives 999 ms.
    return digits.isEmpty() ? 0 : (digits + QStringLiteral("00")).left(3).toInt();
}

// Seconds ahead of UTC for "Z", "+05:30", "-0800" or "+05"; nothing when out of range.
std::optional<int> zoneOffset(const QString& zone)
{
    if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0)
        return 0;
    // The sign and two hour digits are required, and the minutes are optional, with or without a
    // colon.
    static const QRegularExpression pattern(QStringLiteral("^([+-])(\\d{2})(?::?(\\d{2}))?$"));
    const QRegularExpressionMatch m = pattern.match(zone);
    if (!m.hasMatch())
        return std::nullopt;
    const int hours = m.captured(2).toInt();
    const int minutes = m.captured(3).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    // For example, "+05:30" gives (5 × 60 + 30) × 60 = 19800 seconds, and "-0800" gives -28800.
    const int seconds = (hours * 60 + minutes) * 60;
    return m.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// The date or the time of day of the three numbers the pattern captures, when it matches the text and
// they make a valid one.
template<class T> std::optional<T> fromThreeNumbers(const QRegularExpression& pattern, const QString& text)
{
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const T value(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return value.isValid() ? std::optional<T>(value) : std::nullopt;
}

} // namespace

std::optional<QDateTime> DateFormats::parseIso(const QString& text)
{
    // Groups 1 to 3 hold the date, 4 to 7 the optional time and fraction, and 8 the optional zone.
    // Absent groups capture empty text, which toInt reads as 0, so a date alone becomes midnight.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})"
        "(?:[Tt ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?\\s*([Zz]|[+-]\\d{2}(?::?\\d{2})?)?)?$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     fractionToMs(m.captured(7)));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty()) {
        // Without a zone the fields are taken as local time, and an invalid local time gives
        // nothing.
        const QDateTime local(date, time, Qt::LocalTime);
        return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
    }
    const std::optional<int> offset = zoneOffset(zone);
    if (!offset)
        return std::nullopt;
    // The fields are read as UTC and moved back by the offset, then shown in local time: 14:30 at
    // +05:30 becomes 09:00 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-*offset).toLocalTime();
}

std::optional<QDate> DateFormats::writtenDate(const QString& text)
{
    // The date must be followed by the end of the text, a T or a blank, so "2024-03-05x" gives
    // nothing.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})(?:$|[Tt ])"));
    return fromThreeNumbers<QDate>(pattern, text);
}

QString DateFormats::notificationDate(const QDateTime& dateTime)
{
    return english().toString(dateTime.toLocalTime(), QStringLiteral("MMM dd, yyyy hh:mm AP"));
}

QString DateFormats::notificationDate(const QString& isoText)
{
    const std::optional<QDateTime> parsed = parseIso(isoText);
    return parsed ? notificationDate(*parsed) : QString();
}

QString DateFormats::lectureDate(const QDate& date)
{
    return english().toString(date, QStringLiteral("MMM d, yyyy"));
}

std::optional<QTime> DateFormats::parseTimeOfDay(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The format with seconds is tried first, and the first valid parse wins.
    for (const char* format : {"HH:mm:ss", "HH:mm"}) {
        const QTime time = QTime::fromString(trimmed, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<QTime> DateFormats::leadingTimeOfDay(const QString& text)
{
    // Unlike parseTimeOfDay, all three numbers are needed and any text may follow them.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{2}):(\\d{2}):(\\d{2})"));
    return fromThreeNumbers<QTime>(pattern, text);
}

QString DateFormats::timeOfDay(const QTime& time)
{
    return english().toString(time, QStringLiteral("h:mm AP"));
}

QString DateFormats::timeOfDay(const QString& text)
{
    const std::optional<QTime> time = parseTimeOfDay(text);
    return time ? timeOfDay(*time) : QString();
}

QString DateFormats::lectureWhen(const std::optional<QString>& createdAt,
                                 const std::optional<QString>& startTime)
{
    QStringList parts;
    // A missing value is read as an empty string, which matches neither pattern, so that part is
    // dropped.
    if (const std::optional<QDate> date = writtenDate(createdAt.value_or(QString())))
        parts << lectureDate(*date);
    if (const std::optional<QTime> time = leadingTimeOfDay(startTime.value_or(QString())))
        parts << timeOfDay(*time);
    // With only one part left, no dash appears.
    return parts.join(QLatin1Char('-'));
}
