/*
 * Names the course, order and blog pages and turns each page's arguments to and from the
 * QVariantMap the navigator carries. Each args struct writes its fields under fixed keys in
 * toArgs() and reads them back under the same keys in fromArgs(). An absent optional travels as an
 * invalid QVariant, and a missing or null entry comes back as nullopt, so a round trip keeps
 * absent apart from empty.
 */
#pragma once

#include "records.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The course, order and blog pages as the navigator and the pane table know them, and what the pages of
// their own are opened with.
namespace courses::pages {

inline constexpr QLatin1String CoursesListScreen{"CoursesListScreen"};
inline constexpr QLatin1String CoursesListDetails{"CoursesListDetails"};
inline constexpr QLatin1String CoursesScreen{"CoursesScreen"};
inline constexpr QLatin1String CourseDetails{"CourseDetails"};
inline constexpr QLatin1String PopularCouresScreen{"PopularCouresScreen"};
inline constexpr QLatin1String PopularCouresDetails{"PopularCouresDetails"};
inline constexpr QLatin1String OrderList{"OrderList"};
inline constexpr QLatin1String OrderDetails{"OrderDetails"};
inline constexpr QLatin1String BlogScreen{"BlogScreen"};
inline constexpr QLatin1String BlogList{"BlogList"};
inline constexpr QLatin1String BlogDetail{"BlogDetail"};

namespace detail {
// An absent text becomes an invalid QVariant, so an empty string still travels as a present value.
inline QVariant optionalText(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}
inline std::optional<QString> optionalText(const QVariant& value)
{
    // A missing key gives an invalid QVariant from value(), and a null entry also counts as
    // absent; anything else is read as text, so an int 5 comes back as "5".
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString()) : std::nullopt;
}
} // namespace detail

// CoursesScreen: the text before " Courses" in its title bar.
struct CatalogueArgs {
    QString title;

    QVariantMap toArgs() const { return {{QStringLiteral("title"), title}}; }
    static CatalogueArgs fromArgs(const QVariantMap& args)
    {
        // A missing title reads as an empty string, not as an error.
        return {args.value(QStringLiteral("title")).toString()};
    }
};

// CoursesListDetails and CourseDetails: the title bar's text (absent: empty) and the course shown.
struct CourseArgs {
    std::optional<QString> courseName;
    CoursesListModel course;

    QVariantMap toArgs() const
    {
        return {{QStringLiteral("title"), detail::optionalText(courseName)},
                {QStringLiteral("course"), QVariant::fromValue(course)}};
    }
    static CourseArgs fromArgs(const QVariantMap& args)
    {
        // A missing or wrongly typed course entry yields a default-constructed CoursesListModel.
        return {detail::optionalText(args.value(QStringLiteral("title"))),
                args.value(QStringLiteral("course")).value<CoursesListModel>()};
    }
};

// PopularCouresDetails and OrderDetails: the order's number and the order shown.
struct OrderArgs {
    std::optional<int> orderId;
    MyOrdersCoursesModel order;

    QVariantMap toArgs() const
    {
        // The id is stored as a plain int, or as an invalid QVariant when absent, which fromArgs
        // turns back into nullopt.
        return {{QStringLiteral("orderId"), orderId ? QVariant(*orderId) : QVariant()},
                {QStringLiteral("order"), QVariant::fromValue(order)}};
    }
    static OrderArgs fromArgs(const QVariantMap& args)
    {
        const QVariant id = args.value(QStringLiteral("orderId"));
        // The same test as optionalText, but for an int: an entry that exists but is no number
        // gives toInt()'s 0, not nullopt.
        return {id.isValid() && !id.isNull() ? std::optional<int>(id.toInt()) : std::nullopt,
                args.value(QStringLiteral("order")).value<MyOrdersCoursesModel>()};
    }
};

// BlogDetail: the article's 0-based place in the feed and the texts it shows.
struct BlogDetailArgs {
    int index = 0;
    std::optional<QString> blogTitle;
    std::optional<QString> blogImage;
    std::optional<QString> blogDiscription;
    std::optional<QString> blogStatus;
    std::optional<QString> createdAt;

    static BlogDetailArgs forArticle(int index, const BlogListModel& blog)
    {
        // Copies the article's texts as they are, absent ones staying absent; index is the
        // caller's place in the feed.
        return {index, blog.blogTitle, blog.blogImage, blog.blogDiscription, blog.blogStatus, blog.createdAt};
    }
    QVariantMap toArgs() const
    {
        return {{QStringLiteral("index"), index},
                {QStringLiteral("blogTitle"), detail::optionalText(blogTitle)},
                {QStringLiteral("blogImage"), detail::optionalText(blogImage)},
                {QStringLiteral("blogDiscription"), detail::optionalText(blogDiscription)},
                {QStringLiteral("blogStatus"), detail::optionalText(blogStatus)},
                {QStringLiteral("createdAt"), detail::optionalText(createdAt)}};
    }
    static BlogDetailArgs fromArgs(const QVariantMap& args)
    {
        // A missing index reads as 0, the first article.
        return {args.value(QStringLiteral("index")).toInt(),
                detail::optionalText(args.value(QStringLiteral("blogTitle"))),
                detail::optionalText(args.value(QStringLiteral("blogImage"))),
                detail::optionalText(args.value(QStringLiteral("blogDiscription"))),
                detail::optionalText(args.value(QStringLiteral("blogStatus"))),
                detail::optionalText(args.value(QStringLiteral("createdAt")))};
    }
};

} // namespace courses::pages
