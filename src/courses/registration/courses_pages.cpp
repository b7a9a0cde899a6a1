/*
 * Connects each course, order and blog page name to a factory. The three desktop screens go to the
 * pane table, and their arguments are ignored. The other pages go to the navigator, where each
 * factory decodes its QVariantMap through one of four argument types and builds the page from the
 * result. registerAll has to run before any of these names is opened.
 */
#include "courses_pages.h"

#include "courses/desktop/blog_screen.h"
#include "courses/desktop/courses_list_details.h"
#include "courses/desktop/courses_list_screen.h"
#include "courses/desktop/popular_coures_details.h"
#include "courses/desktop/popular_coures_screen.h"
#include "courses/mobile/blog_detail.h"
#include "courses/mobile/blog_list.h"
#include "courses/mobile/course_details.h"
#include "courses/mobile/courses_screen.h"
#include "courses/mobile/order_details.h"
#include "courses/mobile/order_list.h"
#include "courses/page_names.h"

#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void CoursesPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    namespace pages = courses::pages;
    using pages::BlogDetailArgs;
    using pages::CatalogueArgs;
    using pages::CourseArgs;
    using pages::OrderArgs;
    // pages:: names the page-name constants, and the leading :: names the global widget classes
    // that share those names.
    panes.registerPane(pages::CoursesListScreen, [](const QVariantMap&) { return new ::CoursesListScreen; });
    panes.registerPane(pages::PopularCouresScreen,
                       [](const QVariantMap&) { return new ::PopularCouresScreen; });
    panes.registerPane(pages::BlogScreen, [](const QVariantMap&) { return new ::BlogScreen; });

    // The explicit Page* return type gives every navigator factory the same result type, whatever
    // class it builds.
    navigator.registerPage(pages::CoursesListDetails, [](const QVariantMap& args) -> Page* {
        CourseArgs course = CourseArgs::fromArgs(args);
        // The decoded course is moved into the page, because the local argument value ends with
        // the lambda.
        return new ::CoursesListDetails(course.courseName, std::move(course.course));
    });
    navigator.registerPage(pages::CoursesScreen, [](const QVariantMap& args) -> Page* {
        return new ::CoursesScreen(CatalogueArgs::fromArgs(args).title);
    });
    navigator.registerPage(pages::CourseDetails, [](const QVariantMap& args) -> Page* {
        CourseArgs course = CourseArgs::fromArgs(args);
        return new ::CourseDetails(course.courseName, std::move(course.course));
    });
    navigator.registerPage(pages::PopularCouresDetails, [](const QVariantMap& args) -> Page* {
        OrderArgs order = OrderArgs::fromArgs(args);
        // The desktop details screen is built from OrderArgs, taking the same order id and record
        // as the phone's OrderDetails.
        return new ::PopularCouresDetails(order.orderId, std::move(order.order));
    });
    navigator.registerPage(pages::OrderList, [](const QVariantMap&) -> Page* { return new ::OrderList; });
    navigator.registerPage(pages::OrderDetails, [](const QVariantMap& args) -> Page* {
        OrderArgs order = OrderArgs::fromArgs(args);
        return new ::OrderDetails(order.orderId, std::move(order.order));
    });
    navigator.registerPage(pages::BlogList, [](const QVariantMap&) -> Page* { return new ::BlogList; });
    navigator.registerPage(pages::BlogDetail, [](const QVariantMap& args) -> Page* {
        return new ::BlogDetail(BlogDetailArgs::fromArgs(args));
    });
}
