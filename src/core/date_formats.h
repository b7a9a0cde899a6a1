#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The date patterns the pages show, in one place, always in English whatever the system locale.
class DateFormats {
public:
    // An ISO 8601 date-time as the service sends it ("2024-03-05T14:30:00Z", "+05:30" offsets,
    // fractions of any length, a blank instead of the "T", or a date alone), in local time. Without a
    // zone the text is local time already. Anything else gives nothing.
    static std::optional<QDateTime> parseIso(const QString& text);

    // The calendar date at the start of an ISO date-time, as written there (no change of zone); what
    // follows a "T" or a blank is not read.
    static std::optional<QDate> writtenDate(const QString& text);

    // "MMM dd, yyyy hh:mm a" in local time: "Mar 05, 2024 02:30 PM".
    static QString notificationDate(const QDateTime& dateTime);
    // The ISO text written as notificationDate; empty when the text is not a date-time.
    static QString notificationDate(const QString& isoText);

    // "yMMMd": "Mar 5, 2024".
    static QString lectureDate(const QDate& date);

    // A time of day read as "HH:mm:ss" (also "HH:mm").
    static std::optional<QTime> parseTimeOfDay(const QString& text);
    // "HH:mm:ss" at the start of the text; what follows the seconds is ignored ("14:30:00.000").
    static std::optional<QTime> leadingTimeOfDay(const QString& text);
    // "h:mm a": "6:30 PM".
    static QString timeOfDay(const QTime& time);
    // "18:30:00" written as "6:30 PM"; empty when the text is not a time of day.
    static QString timeOfDay(const QString& text);

    // What every lecture row shows below its title: "created_at" written "yMMMd" as the service wrote it
    // (no change of zone), "-", and "start_time" written "h:mm a" (anything after the seconds ignored):
    // "Jan 5, 2023-2:30 PM". A part that cannot be read is left out, with its "-".
    static QString lectureWhen(const std::optional<QString>& createdAt,
                               const std::optional<QString>& startTime);
};
