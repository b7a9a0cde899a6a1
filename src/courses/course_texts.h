#pragma once

#include "records.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The texts the course, order and blog pages of both screen sets compose from the records, in one place
// so that a desktop page and its phone twin always say the same. An absent value shows as nothing.
class CourseTexts {
public:
    // "Rs. " and the amount as it stands: no separators, no added decimals.
    static QString money(const std::optional<QString>& price);
    static QString money(const std::optional<int>& amount);

    // A picture of the media storage: the base, "/" and the record's path; no address without a path.
    static QUrl mediaUrl(const std::optional<QString>& path);

    // The course's page of the service's web site (the build's site base), over HTTPS unless the site is
    // on this machine; none for a course without an id.
    static std::optional<QString> enrolmentLink(const std::optional<int>& courseId);
    static std::optional<QString> enrolmentLink(const QString& siteBase, const std::optional<int>& courseId);

    // The five address lines of the desktop order page: the student's name, e-mail address and mobile
    // number, then the order's address, landmark and city, then its state and pincode.
    static QStringList desktopAddressLines(const courses::MyOrdersCoursesModel& order);
    // The one address line of the phone order page: landmark, address, city, state and pincode.
    static QString phoneAddressLine(const courses::MyOrdersCoursesModel& order);
    // "MMM dd, yyyy hh:mm a" in local time; empty when the order has no readable date.
    static QString orderDate(const courses::MyOrdersCoursesModel& order);
    // The Discount row stands only for a discount of at least 1.
    static bool showsDiscount(const courses::MyOrdersCoursesModel& order);

    // The desktop blog's "yMMMd" of the date as written (not moved to local time); empty when unreadable.
    static QString blogCardDate(const std::optional<QString>& createdAt);
    // The phone blog's "MMM dd, yyyy hh:mm a" in local time; empty when unreadable.
    static QString blogFeedDate(const std::optional<QString>& createdAt);
};
