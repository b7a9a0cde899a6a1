/*
 * Checks the DateFormats readers and writers against the dates, times and texts the pages show.
 * Each *_data slot fills a QTest table, and the slot of the same name fetches one row at a time
 * and compares what DateFormats reads or writes with it. initTestCase stops the run unless the
 * process zone is UTC+05:30, since every expected local text depends on it. cleanup puts back the
 * default locale, which the locale test changes.
 */
#include "core/date_formats.h"

#include <QLocale>
#include <QTest>

#include <optional>

namespace {

// Most rows give only hour and minute, so seconds and milliseconds default to zero.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

// Under the required zone this is UTC+05:30; for example, local(2024, 3, 5, 14, 30) is 09:00 UTC.
QDateTime local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// An invalid value in a table row stands for "nothing read".
template<class T> T orInvalid(const std::optional<T>& value)
{
    // A nullopt becomes a default-constructed QDate or QTime, which is invalid, so the result can
    // be compared with a row's invalid "none".
    return value.value_or(T());
}

} // namespace

// Every reader and writer of the dates the pages show. The expected texts are those of a student in
// India: the tests run with TZ=Asia/Kolkata (UTC+05:30, no summer time).
class TestDateFormats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This is taken before any test calls QLocale::setDefault, so cleanup can go back to it.
        m_systemLocale = QLocale();
        // A March date and a July date are both checked, so a zone with summer time on either side
        // fails here. The offset is in seconds: (5 * 60 + 30) * 60 = 19800.
        QVERIFY2(local(2024, 3, 5, 0, 0).offsetFromUtc() == (5 * 60 + 30) * 60 &&
                     local(2024, 7, 5, 0, 0).offsetFromUtc() == (5 * 60 + 30) * 60,
                 "the expected local times are those of TZ=Asia/Kolkata");
    }
    // This undoes the QLocale::setDefault call in writersIgnoreTheSystemLocale, so later tests
    // format with the system locale again.
    void cleanup() { QLocale::setDefault(m_systemLocale); }

    // The ISO reader and the notification writer over what it reads: the instant read (invalid: none)
    // and the text the notification pages show for it.
    void isoDateTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("shown");
        // 09:00 UTC plus 05:30 is 14:30 local, written with a 12-hour clock, a zero-padded day and
        // a zero-padded hour.
        const QString pm = QStringLiteral("Mar 05, 2024 02:30 PM");
        const QDateTime nineUtc = utc(2024, 3, 5, 9, 0);
        QTest::newRow("utc") << QStringLiteral("2024-03-05T09:00:00Z") << nineUtc << pm;
        QTest::newRow("lower-case t and z") << QStringLiteral("2024-03-05t09:00:00z") << nineUtc << pm;
        QTest::newRow("offset") << QStringLiteral("2024-03-05T14:30:00+05:30") << nineUtc << pm;
        // 01:00 at -08:00 is 09:00 UTC.
        QTest::newRow("offset without colon") << QStringLiteral("2024-03-05T01:00:00-0800") << nineUtc << pm;
        // A bare "+05" is five hours, so 14:00 becomes 09:00 UTC.
        QTest::newRow("offset in hours") << QStringLiteral("2024-03-05T14:00:00+05") << nineUtc << pm;
        // 23:30 at -05:00 on the 4th is 04:30 UTC on the 5th, which is 10:00 local. The shown day
        // is the local one, not the written one.
        QTest::newRow("negative offset, day before")
            << QStringLiteral("2024-03-04T23:30:00-05:00") << utc(2024, 3, 5, 4, 30)
            << QStringLiteral("Mar 05, 2024 10:00 AM");
        // 20:00 UTC plus 05:30 passes midnight, giving 01:30 on the 6th.
        QTest::newRow("utc evening, next local day")
            << QStringLiteral("2024-03-05T20:00:00Z") << utc(2024, 3, 5, 20, 0)
            << QStringLiteral("Mar 06, 2024 01:30 AM");
        QTest::newRow("microseconds") << QStringLiteral("2024-03-05T09:00:00.000000Z") << nineUtc << pm;
        // The 900 ms stay in the instant, but the shown minute is not rounded up from 59.9
        // seconds.
        QTest::newRow("one fraction digit")
            << QStringLiteral("2024-03-05T09:00:59.9Z") << utc(2024, 3, 5, 9, 0, 59, 900) << pm;
        // Digits past the third are cut, not rounded: .123456 gives 123 ms.
        QTest::newRow("fraction past milliseconds")
            << QStringLiteral("2024-03-05T09:00:00.123456Z") << utc(2024, 3, 5, 9, 0, 0, 123) << pm;
        QTest::newRow("fraction after a comma")
            << QStringLiteral("2024-03-05T09:00:00,5Z") << utc(2024, 3, 5, 9, 0, 0, 500) << pm;
        QTest::newRow("no seconds") << QStringLiteral("2024-03-05T09:00Z") << nineUtc << pm;
        QTest::newRow("blank before the zone") << QStringLiteral("2024-03-05T09:00:00 Z") << nineUtc << pm;
        QTest::newRow("blanks around") << QStringLiteral("  2024-03-05T09:00:00Z\n") << nineUtc << pm;
        // With no zone the text is local time, so 14:30 here is 09:00 UTC.
        QTest::newRow("space, no zone: local") << QStringLiteral("2024-03-05 14:30:00") << nineUtc << pm;
        // 00:05 at +05:30 is 18:35 UTC on the day before. Hour zero is written as 12 AM.
        QTest::newRow("after midnight") << QStringLiteral("2024-03-05T00:05:00+05:30")
                                        << utc(2024, 3, 4, 18, 35) << QStringLiteral("Mar 05, 2024 12:05 AM");
        QTest::newRow("noon") << QStringLiteral("2024-03-05T12:00:00+05:30") << utc(2024, 3, 5, 6, 30)
                              << QStringLiteral("Mar 05, 2024 12:00 PM");
        QTest::newRow("24 h afternoon, 12 h text")
            << QStringLiteral("2024-03-05T13:05:00+05:30") << utc(2024, 3, 5, 7, 35)
            << QStringLiteral("Mar 05, 2024 01:05 PM");
        // A date alone is local midnight, which is 18:30 UTC on the day before.
        QTest::newRow("date alone: local midnight") << QStringLiteral("2024-03-05") << utc(2024, 3, 4, 18, 30)
                                                    << QStringLiteral("Mar 05, 2024 12:00 AM");
        QTest::newRow("leap day") << QStringLiteral("2024-02-29T09:00:00Z") << utc(2024, 2, 29, 9, 0)
                                  << QStringLiteral("Feb 29, 2024 02:30 PM");
        // 18:29 UTC plus 05:30 is 23:59, one minute short of becoming Dec 26 locally.
        QTest::newRow("two-digit day of December")
            << QStringLiteral("2024-12-25T18:29:00Z") << utc(2024, 12, 25, 18, 29)
            << QStringLiteral("Dec 25, 2024 11:59 PM");

        // For these rows the reader gives nothing, and the text writer gives an empty string.
        const auto nothing = [](const char* tag, const char* text) {
            QTest::newRow(tag) << QString::fromLatin1(text) << QDateTime() << QString();
        };
        nothing("empty", "");
        nothing("words", "yesterday");
        nothing("no such day", "2024-02-30T10:00:00Z");
        nothing("not a leap year", "2023-02-29");
        nothing("month 13", "2024-13-05T10:00:00Z");
        nothing("hour 24", "2024-03-05T24:00:00Z");
        nothing("minute 60", "2024-03-05T10:60:00Z");
        // The offset hour and offset minute are both range-checked, like the time itself.
        nothing("offset out of range", "2024-03-05T10:00:00+25:00");
        nothing("offset minutes out of range", "2024-03-05T10:00:00+05:60");
        nothing("day first", "05/03/2024 14:30");
        nothing("no leading zeros", "2024-3-5T09:00:00Z");
        nothing("separator without time", "2024-03-05T");
        nothing("fraction without seconds", "2024-03-05T09:00.5Z");
        // Text after the zone is refused, although blanks around the whole text are allowed.
        nothing("text after the zone", "2024-03-05T09:00:00Z later");
        nothing("zone name", "2024-03-05T09:00:00 IST");
    }
    void isoDateTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        QFETCH(QString, shown);
        const std::optional<QDateTime> read = DateFormats::parseIso(text);
        // An invalid expected instant means the reader must give nothing.
        QCOMPARE(read.has_value(), instant.isValid());
        if (read) {
            // Whatever zone the text names, the value read is in local time.
            QCOMPARE(read->timeSpec(), Qt::LocalTime);
            QCOMPARE(read->toUTC(), instant);
            QCOMPARE(DateFormats::notificationDate(*read), shown);
        }
        // The text overload must give the same result without the caller reading the text first,
        // including the empty string when the text cannot be read.
        QCOMPARE(DateFormats::notificationDate(text), shown);
    }

    // The notification writer shows any date-time in local time, whatever zone it was given in.
    void notificationDateInLocalTime_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("shown");
        QTest::newRow("utc") << utc(2024, 3, 5, 9, 0) << QStringLiteral("Mar 05, 2024 02:30 PM");
        // 23:30 at UTC-5 is 04:30 UTC, which is 10:00 local.
        QTest::newRow("offset from utc")
            << QDateTime(QDate(2024, 3, 4), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600)
            << QStringLiteral("Mar 05, 2024 10:00 AM");
        // A local value is shown as it stands, with no shift.
        QTest::newRow("local morning") << local(2024, 3, 5, 9, 5) << QStringLiteral("Mar 05, 2024 09:05 AM");
        QTest::newRow("local midnight") << local(2024, 1, 1, 0, 0) << QStringLiteral("Jan 01, 2024 12:00 AM");
        QTest::newRow("local last minute")
            << local(2024, 12, 31, 23, 59) << QStringLiteral("Dec 31, 2024 11:59 PM");
    }
    void notificationDateInLocalTime()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, shown);
        QCOMPARE(DateFormats::notificationDate(dateTime), shown);
    }

    // The calendar date as the text writes it: a zone is not applied, and only the date is read.
    void writtenDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: none
        const QDate fifth(2023, 1, 5);
        QTest::newRow("utc") << QStringLiteral("2023-01-05T10:20:30Z") << fifth;
        // 23:30 at -05:00 is already the 6th in UTC and locally, yet the written day, the 5th, is
        // what counts.
        QTest::newRow("zone kept") << QStringLiteral("2023-01-05T23:30:00-05:00") << fifth;
        // This is 19:00 UTC on the 4th, and still the 5th as written.
        QTest::newRow("zone kept, early") << QStringLiteral("2023-01-05T00:30:00+05:30") << fifth;
        QTest::newRow("fractions") << QStringLiteral("2025-01-05T00:00:00.000000Z") << QDate(2025, 1, 5);
        QTest::newRow("space") << QStringLiteral("2023-01-05 10:20:30") << fifth;
        QTest::newRow("lower-case t") << QStringLiteral("2023-01-05t10:20:30") << fifth;
        QTest::newRow("date alone") << QStringLiteral("2023-01-05") << fifth;
        QTest::newRow("blanks before") << QStringLiteral("  2023-01-05T10:20:30Z") << fifth;
        // Only the date part is checked, so an impossible time after the T still gives the date.
        QTest::newRow("time not read") << QStringLiteral("2023-01-05T99:99") << fifth;
        QTest::newRow("leap day") << QStringLiteral("2024-02-29") << QDate(2024, 2, 29);
        QTest::newRow("empty") << QString() << QDate();
        QTest::newRow("words") << QStringLiteral("yesterday") << QDate();
        QTest::newRow("no such day") << QStringLiteral("2023-02-30T10:00:00Z") << QDate();
        QTest::newRow("day first") << QStringLiteral("05/01/2023") << QDate();
        QTest::newRow("no leading zeros") << QStringLiteral("2023-1-5") << QDate();
        // A digit right after the day is refused, so the date must end at the tenth character.
        QTest::newRow("more digits") << QStringLiteral("2023-01-051") << QDate();
        // After the date only T, t, a blank or the end is accepted; a slash is refused.
        QTest::newRow("other separator after the date") << QStringLiteral("2023-01-05/10:20") << QDate();
    }
    void writtenDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(orInvalid(DateFormats::writtenDate(text)), date);
    }

    void lectureDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        // Unlike the notification text, the lecture text does not pad the day with a zero.
        QTest::newRow("one-digit day, no leading zero") << QDate(2024, 3, 5) << QStringLiteral("Mar 5, 2024");
        QTest::newRow("two-digit day") << QDate(2024, 11, 25) << QStringLiteral("Nov 25, 2024");
        QTest::newRow("first day") << QDate(2023, 1, 1) << QStringLiteral("Jan 1, 2023");
        QTest::newRow("leap day") << QDate(2024, 2, 29) << QStringLiteral("Feb 29, 2024");
    }
    void lectureDates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        QCOMPARE(DateFormats::lectureDate(date), shown);
    }

    // A lecture row takes the date an ISO date alone gives.
    void lectureDateOfAnIsoDate()
    {
        // An ISO date alone reads as local midnight, 18:30 UTC on Nov 24, so only its local date
        // gives the 25th.
        const std::optional<QDateTime> read = DateFormats::parseIso(QStringLiteral("2024-11-25"));
        QVERIFY(read);
        QCOMPARE(DateFormats::lectureDate(read->date()), QStringLiteral("Nov 25, 2024"));
    }

    // Each time-of-day text read by both readers (invalid: none) and written as the pages show it.
    void timesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        // The value from the strict reader, parseTimeOfDay.
        QTest::addColumn<QTime>("parsed");
        // The value from leadingTimeOfDay, which reads a time at the start of the text.
        QTest::addColumn<QTime>("leading");
        QTest::addColumn<QString>("shown");
        QTest::newRow("evening") << QStringLiteral("18:30:00") << QTime(18, 30) << QTime(18, 30)
                                 << QStringLiteral("6:30 PM");
        QTest::newRow("after midnight")
            << QStringLiteral("00:15:00") << QTime(0, 15) << QTime(0, 15) << QStringLiteral("12:15 AM");
        QTest::newRow("noon") << QStringLiteral("12:00:00") << QTime(12, 0) << QTime(12, 0)
                              << QStringLiteral("12:00 PM");
        QTest::newRow("last second") << QStringLiteral("23:59:59") << QTime(23, 59, 59) << QTime(23, 59, 59)
                                     << QStringLiteral("11:59 PM");
        // The strict reader takes HH:mm, but the leading reader wants seconds and finds nothing
        // here.
        QTest::newRow("leading zero, no seconds")
            << QStringLiteral("09:05") << QTime(9, 5) << QTime() << QStringLiteral("9:05 AM");
        QTest::newRow("blanks around")
            << QStringLiteral(" 18:30:00 ") << QTime(18, 30) << QTime(18, 30) << QStringLiteral("6:30 PM");
        // This is the reverse case: the strict reader refuses the milliseconds, while the leading
        // reader takes the HH:mm:ss before them. The empty shown text matches the strict result.
        QTest::newRow("milliseconds after the seconds")
            << QStringLiteral("14:30:00.000") << QTime() << QTime(14, 30) << QString();
        QTest::newRow("12 h text") << QStringLiteral("2:30 PM") << QTime() << QTime() << QString();
        QTest::newRow("hour 25") << QStringLiteral("25:00:00") << QTime() << QTime() << QString();
        QTest::newRow("minute 60") << QStringLiteral("14:60:00") << QTime() << QTime() << QString();
        QTest::newRow("empty") << QString() << QTime() << QTime() << QString();
        QTest::newRow("words") << QStringLiteral("evening") << QTime() << QTime() << QString();
    }
    void timesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(QTime, parsed);
        QFETCH(QTime, leading);
        QFETCH(QString, shown);
        QCOMPARE(orInvalid(DateFormats::parseTimeOfDay(text)), parsed);
        QCOMPARE(orInvalid(DateFormats::leadingTimeOfDay(text)), leading);
        // In every row the shown text is empty exactly where the strict reader gives nothing.
        QCOMPARE(DateFormats::timeOfDay(text), shown);
        // The QTime overload can only be checked where a time was read.
        if (parsed.isValid())
            QCOMPARE(DateFormats::timeOfDay(parsed), shown);
    }

    // The pages are in English whatever the system's locale.
    void writersIgnoreTheSystemLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        // Each of these locales has its own month names or AM/PM words, and Arabic in Egypt also
        // uses other digits.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Hindi") << QLocale(QLocale::Hindi, QLocale::India);
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }
    void writersIgnoreTheSystemLocale()
    {
        QFETCH(QLocale, locale);
        // This changes what QLocale() gives for the whole process until cleanup restores it.
        QLocale::setDefault(locale);
        QCOMPARE(DateFormats::notificationDate(QStringLiteral("2024-03-05T09:00:00Z")),
                 QStringLiteral("Mar 05, 2024 02:30 PM"));
        QCOMPARE(DateFormats::lectureDate(QDate(2024, 3, 5)), QStringLiteral("Mar 5, 2024"));
        QCOMPARE(DateFormats::timeOfDay(QTime(18, 30)), QStringLiteral("6:30 PM"));
    }

private:
    // Holds the default locale captured in initTestCase.
    QLocale m_systemLocale;
};

// The test needs only a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestDateFormats)
#include "tst_date_formats.moc"
