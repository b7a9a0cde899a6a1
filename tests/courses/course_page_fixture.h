/*
 * Builds a test client with the course-details, order-list, order-details and blog holders and the
 * course pages registered, its navigator at a chosen size, and gives tests a way to open pages and
 * panes and resize the window. Each helper that opens a page or resizes calls PageDriver::settle()
 * before returning, so tests check a page whose layout has been applied. The fixtures namespace
 * builds JSON course and order records for fake service answers. It also checks that a label wraps
 * within a phone-width page.
 */
#pragma once

#include "support/pages/page_driver.h"

#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_details_provider.h"
#include "courses/order_list_provider.h"
#include "courses/registration/courses_pages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

// A client with the course, order and blog holders and pages registered, its window at a given size. A
// pane page stands in a page of its own, as it stands in the layout's content pane.
struct CoursePagesRun {
    // By default the window is 1400×900 and the device type is "Windows"; the driver uses the
    // service's default timeout.
    explicit CoursePagesRun(QSize window = {1400, 900}, const QString& deviceType = QStringLiteral("Windows"))
        : driver(WebService::defaultTimeout, window)
    {
        // The session's device type is set before any holder or page is registered.
        session().deviceType = deviceType;
        driver.app.registry.add<CoursesDetailsProveder>();
        driver.app.registry.add<OrderListProvider>();
        driver.app.registry.add<OrderDetailsProvider>();
        driver.app.registry.add<BlogListProvider>();
        driver.app.registerPages<CoursesPages>();
    }

    template<class T> T& holder() { return driver.app.registry.get<T>(); }
    FakeService& service() { return driver.app.service; }

    // The pane page of that name inside a page of its own, on top of the navigator.
    template<class P> P* openPane(const QString& name) { return driver.openPane<P>(name); }
    template<class P> P* openPage(const QString& name, const QVariantMap& args = {})
    {
        // qobject_cast gives null when the page opened under that name is not a P, so callers
        // should check the pointer.
        auto* page = qobject_cast<P*>(driver.open(name, args));
        PageDriver::settle();
        return page;
    }
    void resize(QSize size)
    {
        // The navigator is resized and the layout is settled before returning, so size checks see
        // the new layout.
        driver.app.navigator.resize(size);
        PageDriver::settle();
    }
    PageDriver driver;
};

namespace fixtures {

// Compact JSON bytes, ready to be a fake service answer body.
inline QByteArray jsonText(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The subtitle is long HTML, so pages that show it have to wrap it.
inline QJsonObject course(int id, const QString& name)
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("course_name"), name},
        {QStringLiteral("image"), QStringLiteral("courses/course1.png")},
        {QStringLiteral("subtitle"),
         QStringLiteral("<p><b>120+</b> mock tests with <b>live</b> doubt sessions, every day of the week, "
                        "for every section of the exam, with answers explained</p>")},
        {QStringLiteral("features"), QStringLiteral("<ul><li>60 full mocks</li></ul>")},
        {QStringLiteral("description"), QStringLiteral("<p>Everything you need.</p>")},
        {QStringLiteral("full_price"), QStringLiteral("4999")}};
}

inline QJsonObject orderCourse(const QString& name)
{
    // The id is always 1; only the name changes between orders.
    return {{QStringLiteral("id"), 1},
            {QStringLiteral("course_name"), name},
            {QStringLiteral("subtitle"), QStringLiteral("<p>Two lines at most</p>")},
            {QStringLiteral("image"), QStringLiteral("courses/course1.png")},
            {QStringLiteral("full_price"), QStringLiteral("9999.00")}};
}

// The money fields agree with each other: subtotal 10000 plus tax 1800 gives total 11800, with no
// coupon discount.
inline QJsonObject order(int id, std::optional<QJsonObject> course = std::nullopt)
{
    QJsonObject order{{QStringLiteral("id"), id},
                      {QStringLiteral("subtotal"), 10000},
                      {QStringLiteral("total_price"), 11800},
                      {QStringLiteral("tax_price"), 1800},
                      {QStringLiteral("coupon_discount"), 0},
                      {QStringLiteral("address"), QStringLiteral("5 Hill Street")},
                      {QStringLiteral("landmark"), QStringLiteral("Old Mill")},
                      {QStringLiteral("city"), QStringLiteral("Riverton")},
                      {QStringLiteral("state"), QStringLiteral("Eastshire")},
                      {QStringLiteral("pincode"), QStringLiteral("123")},
                      {QStringLiteral("payment_method"), QStringLiteral("UPI")},
                      {QStringLiteral("created_at"), QStringLiteral("2023-05-10T09:30:00.000000Z")}};
    // Without a course the "course" key stays absent rather than null.
    if (course)
        order.insert(QStringLiteral("course"), *course);
    return order;
}

// The page keeps the phone's width, and its label of that name, showing the text, stands inside it
// with all its lines (at least two).
inline void wrapsOnThePhone(QWidget* page, const QString& label, const QString& text, int width)
{
    // On failure the message gives the page's actual minimum width.
    QVERIFY2(page->minimumSizeHint().width() <= width,
             qPrintable(QString::number(page->minimumSizeHint().width())));
    QCOMPARE(page->width(), width);
    auto* shown = page->findChild<QLabel*>(label);
    QVERIFY2(shown, qPrintable(label));
    QCOMPARE(shown->text(), text);
    // The label's top-right corner, in page coordinates, must lie within the phone width, so no
    // part of it is cut off on the right.
    QVERIFY(shown->mapTo(page, QPoint(shown->width(), 0)).x() <= width);
    // A height below heightForWidth would clip the last lines; the two-line check below shows that
    // the text really wrapped.
    QVERIFY(shown->height() >= shown->heightForWidth(shown->width()));
    QVERIFY(shown->height() >= 2 * shown->fontMetrics().height());
}

} // namespace fixtures
