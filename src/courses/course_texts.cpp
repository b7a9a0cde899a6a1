/*
 * Composes the display texts and links of the course, order and blog pages from record fields that
 * may be absent. Absent values become empty text through text(), so separators and prefixes still
 * appear. Links to the web site are forced to HTTPS unless the host is loopback.
 */
#include "course_texts.h"

#include "build_settings.h"

#include "core/date_formats.h"
#include "core/session.h"

#include <QHostAddress>

namespace {

QString text(const std::optional<QString>& value)
{
    // Absent gives an empty string, so "Rs. " or a comma still joins it.
    return value.value_or(QString());
}

// The developer's own machine: an address of 127.0.0.0/8, ::1, or the name localhost.
bool isLoopback(const QString& host)
{
    // Checked by name first, because "localhost" is not an address that setAddress can parse.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

QString CourseTexts::money(const std::optional<QString>& price)
{
    // The price text is used unchanged: "499" gives "Rs. 499", and an absent price gives "Rs. ".
    return QStringLiteral("Rs. ") + text(price);
}

QString CourseTexts::money(const std::optional<int>& amount)
{
    return QStringLiteral("Rs. ") + (amount ? QString::number(*amount) : QString());
}

QUrl CourseTexts::mediaUrl(const std::optional<QString>& path)
{
    // An empty path counts as absent, so no address ever points at the bare media base.
    if (!path || path->isEmpty())
        return {};
    return QUrl(session().mediaBaseUrl + QLatin1Char('/') + *path);
}

std::optional<QString> CourseTexts::enrolmentLink(const std::optional<int>& courseId)
{
    return enrolmentLink(QString::fromUtf8(buildsettings::siteBaseUrl), courseId);
}

std::optional<QString> CourseTexts::enrolmentLink(const QString& siteBase, const std::optional<int>& courseId)
{
    if (!courseId)
        return std::nullopt;
    QUrl site(siteBase);
    // The web site's pages are only ever opened encrypted, whatever scheme the setting names; only a
    // site on this machine (the demo service, plain HTTP) keeps its own.
    if (!isLoopback(site.host()))
        site.setScheme(QStringLiteral("https"));
    QString path = site.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    site.setPath(path + QStringLiteral("/course-details/") + QString::number(*courseId));
    return site.toString(QUrl::FullyEncoded);
}

QStringList CourseTexts::desktopAddressLines(const courses::MyOrdersCoursesModel& order)
{
    const Session& s = session();
    // The separators and trailing spaces are fixed text, and stay even when the field before them
    // is empty.
    return {s.userName + QStringLiteral("   , "), s.userEmail + QStringLiteral(" ,  "),
            s.userMobile + QStringLiteral("  , "),
            text(order.address) + QStringLiteral("  ,") + text(order.landmark) + QStringLiteral(" ,") +
                text(order.city) + QStringLiteral(" "),
            text(order.state) + QStringLiteral("  ,") + text(order.pincode) + QStringLiteral("  ")};
}

QString CourseTexts::phoneAddressLine(const courses::MyOrdersCoursesModel& order)
{
    return text(order.landmark) + QStringLiteral(", ") + text(order.address) + QLatin1Char(' ') +
           text(order.city) + QLatin1Char(' ') + text(order.state) + QStringLiteral(", ") +
           text(order.pincode);
}

QString CourseTexts::orderDate(const courses::MyOrdersCoursesModel& order)
{
    return order.createdAt ? DateFormats::notificationDate(*order.createdAt) : QString();
}

bool CourseTexts::showsDiscount(const courses::MyOrdersCoursesModel& order)
{
    // An absent discount counts as 0, so neither an absent discount nor 0 shows the row, while 1
    // does.
    return order.couponDiscount.value_or(0) >= 1;
}

QString CourseTexts::blogCardDate(const std::optional<QString>& createdAt)
{
    // A date that fails the ISO parse gives empty text before any further reading is tried.
    if (!createdAt || !DateFormats::parseIso(*createdAt))
        return {};
    // The day as the service wrote it, in the offset it names: the card makes no local conversion.
    const std::optional<QDate> date = DateFormats::writtenDate(*createdAt);
    // writtenDate can still find no day, and then the card shows nothing.
    return date ? DateFormats::lectureDate(*date) : QString();
}

QString CourseTexts::blogFeedDate(const std::optional<QString>& createdAt)
{
    return createdAt ? DateFormats::notificationDate(*createdAt) : QString();
}
