/*
 * Runs the client's list holders against the demo service on a loopback port, proving that its
 * sample data decodes into courses, orders and blog posts and that the pictures and course web
 * pages it serves load. Each test builds its own DemoRun, which starts the service, points the
 * global session's API and media base URLs at it and registers the three holders in the test app's
 * registry. The test then waits on a holder's load coroutine and checks the decoded records field
 * by field. The shown spy records every message the app displays, so an empty spy after a load
 * means no failure was reported to the user.
 */
#include "account_store.h"
#include "demo_service.h"
#include "support/test_app.h"

#include "core/session.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_list_provider.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QDateTime>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// The client's holders against the demo service on loopback, so the sample data is proven to decode.
struct DemoRun {
    // Members initialise in declaration order (app, demo, listening, origin, network, shown), so
    // demo exists before listen(0) runs. The port is read back from demo.port() rather than fixed.
    // The constructor goes on even if listening failed, so each test checks run.listening first.
    DemoRun()
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
        , listening(demo.listen(0))
    {
        origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        // The session is global, so every holder built afterwards sends its requests and picture
        // paths to this demo instance.
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
        app.registry.add<CoursesDetailsProveder>();
        app.registry.add<OrderListProvider>();
        app.registry.add<BlogListProvider>();
    }
    // Returns the instance held by the registry; T must be one of the three types added in the
    // constructor.
    template<class T> T& holder() { return app.registry.get<T>(); }

    // status stays 0 when the reply carries no HTTP status, because toInt on an empty attribute
    // gives 0.
    struct Answer {
        int status = 0;
        QString contentType;
        QByteArray body;
    };
    // A plain GET of the address, as a browser or the picture loader sends it.
    Answer get(const QUrl& url)
    {
        // The unique_ptr owns the reply and deletes it when get returns, which is why the body is
        // read inside the return expression.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        // waitFor runs the event loop until the reply finishes, so get behaves synchronously for
        // the tests.
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toString(), reply->readAll()};
    }
    // True when the picture at the record's image path is served and is an image.
    bool servesPicture(const QString& imagePath)
    {
        // Image paths are relative; for example courses/course4.png becomes
        // origin/media/courses/course4.png. A missing path passed as an empty string asks for the
        // bare media folder.
        const QUrl url(session().mediaBaseUrl + QLatin1Char('/') + imagePath);
        const Answer answer = get(url);
        // A 200 answer whose bytes are not a decodable image, such as an HTML page, still fails
        // because fromData gives a null image.
        const bool ok = answer.status == 200 && !QImage::fromData(answer.body).isNull();
        if (!ok)
            qWarning() << "no picture at" << url;
        return ok;
    }

    TestApp app;
    DemoService demo;
    bool listening;
    QString origin;
    QNetworkAccessManager network;
    // Declared after app because the spy needs app.messages to exist.
    QSignalSpy shown{&app.messages, &RecordingMessages::shown};
};

// False both when the text is absent and when it does not parse as an ISO date with milliseconds.
bool isDateTime(const std::optional<QString>& text)
{
    return text && QDateTime::fromString(*text, Qt::ISODateWithMs).isValid();
}

} // namespace

class TestDemoCourses : public QObject {
    Q_OBJECT
private slots:
    // Category 1 holds six demo courses and category 2 one; an unknown category must load an empty
    // list rather than fail.
    void catalogueOfEachCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("count");
        QTest::newRow("category 1") << 1 << 6;
        QTest::newRow("category 2") << 2 << 1;
        QTest::newRow("unknown category") << 99 << 0;
    }
    void catalogueOfEachCategory()
    {
        QFETCH(int, category);
        QFETCH(int, count);
        DemoRun run;
        QVERIFY(run.listening);
        auto& catalogue = run.holder<CoursesDetailsProveder>();
        QCoro::waitFor(catalogue.loadCoursesDetails(category));
        // No message may appear even for the unknown category, so an empty result is not treated
        // as an error.
        QVERIFY(run.shown.isEmpty());
        QCOMPARE(catalogue.courses().size(), count);
        for (const auto& course : catalogue.courses()) {
            QCOMPARE(course.examCategoryId, category);
            QVERIFY(course.courseName && course.fullPrice && course.id);
            // Subtitle, features and description are HTML fragments; each must be present and
            // begin with a tag.
            for (const auto& html : {course.subtitle, course.features, course.description})
                QVERIFY(html && html->startsWith(QLatin1Char('<')));
            // value_or(QString()) turns a missing image into an empty path, which servesPicture
            // then reports as not served.
            QVERIFY(run.servesPicture(course.image.value_or(QString())));
        }
        // The markup check is done on the first course of category 1 only.
        if (category == 1) {
            const QString texts =
                *catalogue.courses().at(0).features + *catalogue.courses().at(0).description;
            QVERIFY(texts.contains(QStringLiteral("<li>")) && texts.contains(QStringLiteral("<b>")));
        }
    }

    void ordersOfTheDemoStudent()
    {
        DemoRun run;
        QVERIFY(run.listening);
        AccountStore accounts;
        // The student id goes out with the order request, so the demo answers with this account's
        // orders.
        session().studentId = accounts.byEmail(QStringLiteral("student@example.com"))->id;
        auto& orders = run.holder<OrderListProvider>();
        QCoro::waitFor(orders.loadAllOrderList());
        QVERIFY(run.shown.isEmpty());
        QVERIFY(!orders.isLoading());
        QCOMPARE(orders.orders().size(), 4);

        int withoutCourse = 0;
        bool coupon = false;
        for (const auto& order : orders.orders()) {
            QCOMPARE(order.student, session().studentId);
            QVERIFY(isDateTime(order.createdAt));
            // An absent coupon counts as 0; for example 10000 − 250 + 1800 gives a total of 11550.
            QCOMPARE(*order.totalPrice, *order.subtotal - order.couponDiscount.value_or(0) + *order.taxPrice);
            coupon = coupon || order.couponDiscount.value_or(0) >= 1;
            if (!order.course) {
                ++withoutCourse;
                continue;
            }
            QVERIFY(order.course->courseName && order.course->subtitle && order.course->fullPrice);
            QVERIFY(run.servesPicture(order.course->image.value_or(QString())));
        }
        // Exactly one of the four demo orders has no course, and the loop above skips the course
        // checks for it.
        QCOMPARE(withoutCourse, 1);
        QVERIFY(coupon);

        // An id the demo does not know must give an empty list.
        session().studentId = 999;
        QCoro::waitFor(orders.loadAllOrderList());
        QVERIFY(orders.orders().isEmpty());
    }

    void blogPagesAndCategories()
    {
        DemoRun run;
        QVERIFY(run.listening);
        auto& blog = run.holder<BlogListProvider>();
        QCoro::waitFor(blog.loadBlogCategory());
        QCOMPARE(blog.categories().size(), 3);

        // Judging by the counts below, true starts the list afresh from page 1 and false appends
        // the requested page.
        QCoro::waitFor(blog.loadBlogDetails(1, true));
        QCOMPARE(blog.blogs().size(), 4);
        for (int page = 2; page <= 4; ++page)
            QCoro::waitFor(blog.loadBlogDetails(page, false));
        QVERIFY(run.shown.isEmpty());
        QCOMPARE(blog.blogs().size(), 12); // three pages, then an empty one
        QSet<int> ids;
        for (const auto& post : blog.blogs()) {
            ids.insert(post.id.value_or(-1));
            QVERIFY(post.blogTitle && post.blogDiscription && post.slug);
            QVERIFY(isDateTime(post.createdAt));
        }
        // Twelve distinct ids mean no post repeats across pages; any post without an id becomes -1
        // and would shrink the set.
        QCOMPARE(ids.size(), 12);
        // Posts 0 and 5 come from the first and second pages, so pictures from two pages are
        // checked.
        QVERIFY(run.servesPicture(blog.blogs().at(0).blogImage.value_or(QString())));
        QVERIFY(run.servesPicture(blog.blogs().at(5).blogImage.value_or(QString())));

        // Selecting a category reloads from its first page: 4 posts, and its second page adds 2
        // more. Every post must belong to the chosen category.
        QCoro::waitFor(blog.selectCategory(blog.categories().value(0)));
        QCOMPARE(blog.blogs().size(), 4);
        QCoro::waitFor(blog.loadBlogDetails(2, false));
        QCOMPARE(blog.blogs().size(), 6);
        for (const auto& post : blog.blogs())
            QCOMPARE(post.categoryId, blog.categoryId());
    }

    // "Enroll Now" leads to the web site's page of the course, which the demo serves itself.
    void coursePagesOfTheWebSite_data()
    {
        // Each row gives the id placed after /course-details/, the expected HTTP status and the
        // course name expected in the page's heading.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("a course") << "1" << 200 << "Banking Complete Pack";
        QTest::newRow("a course of category 2") << "7" << 200 << "Insurance Officer Pack";
        // Only an id spelled exactly as a known course number is found: a leading zero, letters or
        // an empty id all give 404.
        QTest::newRow("no such course") << "99" << 404 << "";
        QTest::newRow("not a number") << "abc" << 404 << "";
        QTest::newRow("a number in another form") << "01" << 404 << "";
        QTest::newRow("nothing after the path") << "" << 404 << "";
    }
    void coursePagesOfTheWebSite()
    {
        DemoRun run;
        QVERIFY(run.listening);
        QFETCH(QString, id);
        QFETCH(QString, name);
        const DemoRun::Answer answer = run.get(QUrl(run.origin + QStringLiteral("/course-details/") + id));
        QTEST(answer.status, "status");
        // Even a 404 must be answered as an HTML page that starts with the doctype.
        QVERIFY2(answer.contentType.startsWith(QStringLiteral("text/html")), qPrintable(answer.contentType));
        const QString page = QString::fromUtf8(answer.body);
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
        // The 404 rows carry an empty name, so heading and price are checked only for courses that
        // exist.
        if (!name.isEmpty()) {
            QVERIFY(page.contains(QStringLiteral("<h1>") + name + QStringLiteral("</h1>")));
            QVERIFY(page.contains(QStringLiteral("Rs. ")));
        }
    }
};

QTEST_MAIN(TestDemoCourses)
#include "tst_demo_courses.moc"
