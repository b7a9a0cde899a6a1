#include "build_settings.h"
#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "courses/course_texts.h"
#include "courses/desktop/blog_card.h"
#include "courses/desktop/blog_screen.h"
#include "courses/desktop/courses_list_screen.h"
#include "courses/desktop/popular_coures_details.h"
#include "courses/desktop/popular_coures_screen.h"
#include "courses/mobile/blog_detail.h"
#include "courses/mobile/blog_list.h"
#include "courses/mobile/course_details.h"
#include "courses/mobile/courses_screen.h"
#include "courses/mobile/order_details.h"
#include "courses/mobile/order_list.h"
#include "courses/pages/course_card.h"
#include "shell/desktop/dashboard.h"
#include "shell/desktop/dashboard_content.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_content.h"
#include "shell/mobile/main_drawer.h"
#include "shell/pages/menue_row.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/page_view.h"
#include "widgets/side_sheet.h"
#include "widgets/text_button.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The client against the demo service, every holder and page registered, as the application runs.
struct DemoClient : DemoPagesApp {
    explicit DemoClient(const QString& deviceType)
        : DemoPagesApp(deviceType,
                       deviceType == QLatin1String("Windows") ? QSize(1400, 900) : QSize(400, 800))
    {}
    template<class T> T* top() { return qobject_cast<T*>(app.navigator.top()); }
    void back()
    {
        QAbstractButton* control = app.navigator.top()->backControl();
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // "Enroll Now" of the details page on top: the link it opens, and the page that the demo serves at
    // that link's path, which must name the course.
    void enrolAndReadThePage(const CourseCard* card)
    {
        auto* enroll = app.navigator.top()->findChild<QPushButton*>(QStringLiteral("enrollNow"));
        QVERIFY(enroll);
        const qsizetype before = app.openedLinks.size();
        QTest::mouseClick(enroll, Qt::LeftButton);
        QCOMPARE(app.openedLinks.size(), before + 1);
        const QUrl link(app.openedLinks.last());
        QVERIFY2(link.path().startsWith(QStringLiteral("/course-details/")), qPrintable(link.toString()));
        QCOMPARE(link.toString(),
                 *CourseTexts::enrolmentLink(link.path().section(QLatin1Char('/'), -1).toInt()));
        // The build's web site is the demo service on this machine, over plain HTTP: the link keeps it.
        const QUrl site(QString::fromUtf8(buildsettings::siteBaseUrl));
        QCOMPARE(link.scheme(), site.scheme());
        QCOMPARE(link.host(), site.host());
        QNetworkAccessManager network;
        const QUrl served(QStringLiteral("http://127.0.0.1:%1%2").arg(demo.port()).arg(link.path()));
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(served)));
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(QString::fromUtf8(reply->readAll()).contains(card->courseName().toHtmlEscaped()));
    }
};

// The ids of the articles the pane shows, in order.
QList<int> articleIds(const BlogScreen* blog)
{
    QList<int> ids;
    for (const BlogCard* card : blog->cards())
        ids << card->blog().id.value_or(-1);
    return ids;
}

} // namespace

// The courses, orders and blog roads through the real pages of both sets, against the demo service,
// every page reached by taps from the signed-in start page: every sample reply is read without a
// failure message.
class TestDemoCoursePages : public QObject {
    Q_OBJECT

private slots:
    void desktopRoad()
    {
        DemoClient client(QStringLiteral("Windows"));
        QVERIFY(client.listening);
        QVERIFY(client.signInByTyping());
        QTRY_VERIFY(client.top<LayoutScreen>());
        auto* layout = client.top<LayoutScreen>();
        QTRY_VERIFY(qobject_cast<Dashboard*>(layout->paneHost()->pane()));
        auto* dashboard = qobject_cast<Dashboard*>(layout->paneHost()->pane());
        QTRY_VERIFY(dashboard->content() && dashboard->content()->coursesViewMore());
        const int afterSignIn = int(client.shown.count());

        // The dashboard's "View More": the catalogue, a course, "Enroll Now", back.
        QTest::mouseClick(dashboard->content()->coursesViewMore(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<CoursesListScreen*>(layout->paneHost()->pane()));
        auto* catalogue = qobject_cast<CoursesListScreen*>(layout->paneHost()->pane());
        QTRY_VERIFY(!catalogue->cards().isEmpty());
        CourseCard* course = catalogue->cards().first();
        QTest::mouseClick(course->viewDetailsButton(), Qt::LeftButton);
        QCOMPARE(client.app.navigator.top()->pageName(), QStringLiteral("CoursesListDetails"));
        client.enrolAndReadThePage(course);
        if (QTest::currentTestFailed())
            return;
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

        // "Blogs": the "Exam Tips" chip, "View More", an article in the sheet, back.
        QTest::mouseClick(layout->sideMenu()->row(QStringLiteral("Blogs")), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<BlogScreen*>(layout->paneHost()->pane()));
        auto* blog = qobject_cast<BlogScreen*>(layout->paneHost()->pane());
        QTRY_VERIFY(!blog->chips().isEmpty() && !blog->cards().isEmpty());
        QCOMPARE(blog->chips().first()->text(), QStringLiteral("Exam Tips"));
        QTest::mouseClick(blog->chips().first(), Qt::LeftButton);
        QTRY_COMPARE(articleIds(blog), (QList<int>{1, 4, 7, 9}));
        // The second page of the same category follows the first, nothing else.
        QTest::mouseClick(blog->viewMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(articleIds(blog), (QList<int>{1, 4, 7, 9, 11, 12}));
        QTest::mouseClick(blog->cards().first(), Qt::LeftButton);
        QTRY_VERIFY(blog->articleSheet() && blog->articleSheet()->isOpen());
        auto* sheetBack = blog->articleSheet()->findChild<QToolButton*>(QStringLiteral("sheetBack"));
        QVERIFY(sheetBack);
        QTest::mouseClick(sheetBack, Qt::LeftButton);
        QTRY_VERIFY(!blog->articleSheet());
        QCOMPARE(client.shown.count(), afterSignIn);
    }

    void phoneRoad()
    {
        DemoClient client(QStringLiteral("Android"));
        QVERIFY(client.listening);
        QVERIFY(client.signInByTyping());
        QTRY_VERIFY(client.top<Home>());
        auto* home = client.top<Home>();
        QTRY_VERIFY(home->content() && !home->showsSpinner());
        // The phone login says "Login successfully"; nothing after it may report a failure.
        const int afterSignIn = int(client.shown.count());

        // The home page's "Courses": the catalogue, a course, "Enroll Now", back.
        auto* courses = home->content()->findChild<QAbstractButton*>(QStringLiteral("Courses"));
        QVERIFY(courses);
        QTest::mouseClick(courses, Qt::LeftButton);
        auto* catalogue = client.top<CoursesScreen>();
        QVERIFY(catalogue);
        QTRY_VERIFY(!catalogue->cards().isEmpty());
        CourseCard* card = catalogue->cards().first();
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() - 12, card->height() / 2));
        QVERIFY(client.top<CourseDetails>());
        client.enrolAndReadThePage(card);
        if (QTest::currentTestFailed())
            return;
        client.back();
        client.back();
        QCOMPARE(client.top<Home>(), home);

        // The drawer's "My Courses": an order, its details, back.
        MainDrawer* drawer = home->openDrawer();
        QVERIFY(drawer);
        QTRY_VERIFY(drawer->shown() >= 1.0);
        const auto tapEntry = [drawer](const QString& text) {
            MenueRow* row = drawer->row(text);
            QVERIFY2(row && row->isVisible(), qPrintable(text));
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
        };
        tapEntry(QStringLiteral("My Courses"));
        auto* orders = client.top<OrderList>();
        QVERIFY(orders);
        QTRY_COMPARE(orders->cards().size(), 3);
        QTest::mouseClick(orders->cards().first()->viewDetailsButton(), Qt::LeftButton);
        QVERIFY(client.top<OrderDetails>());
        client.back();
        client.back();
        QCOMPARE(client.top<Home>(), home);

        // The drawer's "Blogs": the feed, a swipe, an article, back.
        tapEntry(QStringLiteral("Blogs"));
        auto* feed = client.top<BlogList>();
        QVERIFY(feed);
        QTRY_VERIFY(!feed->showsRing());
        // A swipe up, as a finger drags the article past a fifth of the feed's height.
        QWidget* first = feed->pageView()->currentPage();
        QVERIFY(first);
        const QPoint from(first->width() / 2, first->height() / 2);
        const QPoint to = from - QPoint(0, first->height() / 3);
        QTest::mousePress(first, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(first, from + (to - from) * step / 4);
        QTest::mouseRelease(first, Qt::LeftButton, {}, to);
        QTRY_VERIFY(!feed->pageView()->isAnimating());
        QCOMPARE(client.top<BlogList>(), feed);
        QCOMPARE(feed->pageView()->currentIndex(), 1);
        QWidget* page = feed->pageView()->currentPage();
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, 20));
        auto* article = client.top<BlogDetail>();
        QVERIFY(article);
        QCOMPARE(article->args().index, 1);
        client.back();
        QCOMPARE(client.top<BlogList>(), feed);
        QCOMPARE(client.shown.count(), afterSignIn);
    }
};

QTEST_MAIN(TestDemoCoursePages)
#include "tst_demo_course_pages.moc"
