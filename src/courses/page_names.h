#pragma once

#include "records.h"

#include "core/page_args.h"

#include <QLatin1String>
#include <QString>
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

// CoursesScreen: the text before " Courses" in its title bar.
struct CatalogueArgs {
    QString title;

    static constexpr auto fields() { return std::tuple{json::field("title", &CatalogueArgs::title)}; }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static CatalogueArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<CatalogueArgs>(args);
    }
};

// CoursesListDetails and CourseDetails: the title bar's text (absent: empty) and the course shown.
struct CourseArgs {
    std::optional<QString> courseName;
    CoursesListModel course;

    static constexpr auto fields()
    {
        return std::tuple{json::field("title", &CourseArgs::courseName),
                          json::field("course", &CourseArgs::course)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static CourseArgs fromArgs(const QVariantMap& args) { return page_args::fromArgs<CourseArgs>(args); }
};

// PopularCouresDetails and OrderDetails: the order's number and the order shown.
struct OrderArgs {
    std::optional<int> orderId;
    MyOrdersCoursesModel order;

    static constexpr auto fields()
    {
        return std::tuple{json::field("orderId", &OrderArgs::orderId),
                          json::field("order", &OrderArgs::order)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static OrderArgs fromArgs(const QVariantMap& args) { return page_args::fromArgs<OrderArgs>(args); }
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
        return {index, blog.blogTitle, blog.blogImage, blog.blogDiscription, blog.blogStatus, blog.createdAt};
    }
    static constexpr auto fields()
    {
        using M = BlogDetailArgs;
        return std::tuple{
            json::field("index", &M::index),           json::field("blogTitle", &M::blogTitle),
            json::field("blogImage", &M::blogImage),   json::field("blogDiscription", &M::blogDiscription),
            json::field("blogStatus", &M::blogStatus), json::field("createdAt", &M::createdAt)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static BlogDetailArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<BlogDetailArgs>(args);
    }
};

} // namespace courses::pages
