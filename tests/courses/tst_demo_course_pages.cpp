#include "account_store.h"
#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/desktop/blog_card.h"
#include "courses/desktop/blog_screen.h"
#include "courses/desktop/courses_list_screen.h"
#include "courses/desktop/popular_coures_details.h"
#include "courses/desktop/popular_coures_screen.h"
#include "courses/mobile/blog_detail.h"
#include "courses/mobile/blog_feed_page.h"
#include "courses/mobile/blog_list.h"
#include "courses/mobile/course_details.h"
#include "courses/mobile/courses_screen.h"
#include "courses/mobile/order_details.h"
#include "courses/mobile/order_list.h"
#include "courses/order_list_provider.h"
#include "courses/pages/course_card.h"
#include "shell/desktop/dashboard_actions.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_row.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "widgets/page_view.h"
#include "widgets/pane_table.h"
#include "widgets/side_sheet.h"
#include "widgets/text_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// The client against the demo service, every holder and page registered, as the application runs.
struct DemoClient : DemoPagesApp {
    explicit DemoClient(const QString& deviceType)
        : DemoPagesApp(deviceType,
                       deviceType == QLatin1String("Windows") ? QSize(1400, 900) : QSize(400, 800))
    {}
    void signIn()
    {
        AccountStore accounts;
        const int id = accounts.byEmail(QStringLiteral("student@example.com"))->id;
        session().studentId = id;
        session().customersId = id;
    }
    template<class T> T* top() { return qobject_cast<T*>(app.navigator.top()); }
    void back()
    {
        QAbstractButton* control = app.navigator.top()->backControl();
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton);
    }
};

} // namespace

// The courses, orders and blog roads through the real pages of both sets, against the demo service:
// every sample reply is read without a failure message.
class TestDemoCoursePages : public QObject {
    Q_OBJECT

private slots:
    void desktopRoad()
    {
        DemoClient client(QStringLiteral("Windows"));
        QVERIFY(client.listening);
        client.signIn();
        client.app.navigator.open(QStringLiteral("LayoutScreen"));
        auto* layout = client.top<LayoutScreen>();
        QVERIFY(layout);

        // The dashboard's "View More": the catalogue, a course, "Enroll Now", back.
        DashboardActions::viewMoreCourses();
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("CoursesListScreen"));
        QTRY_VERIFY(qobject_cast<CoursesListScreen*>(layout->paneHost()->pane()));
        auto* catalogue = qobject_cast<CoursesListScreen*>(layout->paneHost()->pane());
        QTRY_VERIFY(!catalogue->cards().isEmpty());
        QTest::mouseClick(catalogue->cards().first()->viewDetailsButton(), Qt::LeftButton);
        auto* details = client.top<Page>();
        QCOMPARE(details->pageName(), QStringLiteral("CoursesListDetails"));
        QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("enrollNow")), Qt::LeftButton);
        QCOMPARE(client.app.openedLinks.size(), 1);
        QVERIFY(client.app.openedLinks.first().startsWith(QStringLiteral("https://")));
        client.back();
        QCOMPARE(client.top<LayoutScreen>(), layout);

        // "My Courses": an order, its details, back.
        QTest::mouseClick(layout->sideMenu()->row(QStringLiteral("My Courses")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<PopularCouresScreen*>(layout->paneHost()->pane()));
        auto* orders = qobject_cast<PopularCouresScreen*>(layout->paneHost()->pane());
        QTRY_COMPARE(orders->cards().size(), 4);
        QTest::mouseClick(orders->cards().first()->viewDetailsButton(), Qt::LeftButton);
        auto* order = client.top<PopularCouresDetails>();
        QVERIFY(order);
        QVERIFY(order->title()->text().startsWith(QStringLiteral("Order # ")));
        client.back();
        QCOMPARE(client.top<LayoutScreen>(), layout);

        // "Blogs": a chip, "View More", an article in the sheet, back.
        QTest::mouseClick(layout->sideMenu()->row(QStringLiteral("Blogs")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<BlogScreen*>(layout->paneHost()->pane()));
        auto* blog = qobject_cast<BlogScreen*>(layout->paneHost()->pane());
        QTRY_VERIFY(!blog->chips().isEmpty() && !blog->cards().isEmpty());
        QTest::mouseClick(blog->chips().first(), Qt::LeftButton);
        QTRY_VERIFY(!blog->cards().isEmpty());
        const int firstPage = int(blog->cards().size());
        QTest::mouseClick(blog->viewMoreButton(), Qt::LeftButton);
        QTRY_VERIFY(blog->cards().size() >= firstPage);
        QTest::mouseClick(blog->cards().first(), Qt::LeftButton);
        QTRY_VERIFY(blog->articleSheet() && blog->articleSheet()->isOpen());
        QTest::mouseClick(blog->articleSheet()->findChild<QToolButton*>(QStringLiteral("sheetBack")),
                          Qt::LeftButton);
        QTRY_VERIFY(!blog->articleSheet());
        QCOMPARE(client.shown.count(), 0);
    }

    void phoneRoad()
    {
        DemoClient client(QStringLiteral("Android"));
        QVERIFY(client.listening);
        client.signIn();

        // The catalogue as the home page opens it, a course, "Enroll Now", back.
        client.app.appRoutes.showCourseCatalogue();
        auto* catalogue = client.top<CoursesScreen>();
        QVERIFY(catalogue);
        QTRY_VERIFY(!catalogue->cards().isEmpty());
        CourseCard* card = catalogue->cards().first();
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() - 12, card->height() / 2));
        auto* course = client.top<CourseDetails>();
        QVERIFY(course);
        QTest::mouseClick(course->enrollButton(), Qt::LeftButton);
        QCOMPARE(client.app.openedLinks.size(), 1);
        client.back();
        client.back();

        // The drawer's "My Courses": an order, its details, back.
        client.app.registry.get<OrderListProvider>().loadAllOrderList();
        client.app.navigator.open(QStringLiteral("OrderList"));
        auto* orders = client.top<OrderList>();
        QTRY_COMPARE(orders->cards().size(), 3);
        QTest::mouseClick(orders->cards().first()->viewDetailsButton(), Qt::LeftButton);
        QVERIFY(client.top<OrderDetails>());
        client.back();
        client.back();

        // The drawer's "Blogs": the feed, a swipe, an article, back.
        client.app.registry.get<BlogListProvider>().loadBlogDetails(1, true);
        client.app.navigator.open(QStringLiteral("BlogList"));
        auto* feed = client.top<BlogList>();
        QVERIFY(feed);
        QTRY_VERIFY(!feed->showsRing());
        feed->pageView()->next();
        QTRY_VERIFY(!feed->pageView()->isAnimating());
        QCOMPARE(feed->pageView()->currentIndex(), 1);
        QWidget* page = feed->pageView()->currentPage();
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, 20));
        auto* article = client.top<BlogDetail>();
        QVERIFY(article);
        QCOMPARE(article->args().index, 1);
        client.back();
        QCOMPARE(client.top<BlogList>(), feed);
        QCOMPARE(client.shown.count(), 0);
    }
};

QTEST_MAIN(TestDemoCoursePages)
#include "tst_demo_course_pages.moc"
