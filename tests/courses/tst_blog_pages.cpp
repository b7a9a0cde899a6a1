#include "blog_reply_orders.h"
#include "course_page_fixture.h"
#include "support/log_capture.h"

#include "core/messages.h"
#include "courses/course_texts.h"
#include "courses/desktop/blog_card.h"
#include "courses/desktop/blog_screen.h"
#include "courses/mobile/blog_detail.h"
#include "courses/mobile/blog_feed_page.h"
#include "courses/mobile/blog_list.h"
#include "courses/page_names.h"
#include "widgets/page_view.h"
#include "widgets/progress_ring.h"
#include "widgets/remote_image.h"
#include "widgets/side_sheet.h"

#include <QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace fixtures;

namespace {

using blogorders::blogsPath;
const QString categoryPath = QStringLiteral("/api/blog_category");

QByteArray categories()
{
    return jsonText({QJsonObject{{QStringLiteral("id"), 5},
                                 {QStringLiteral("category_name"), QStringLiteral("Exam Tips")}},
                     QJsonObject{{QStringLiteral("id"), 6},
                                 {QStringLiteral("category_name"), QStringLiteral("Study Plans")}},
                     QJsonObject{{QStringLiteral("category_name"), QStringLiteral("No id")}}});
}

using blogorders::articles;

QStringList titles(const BlogScreen* pane)
{
    QStringList out;
    for (const BlogCard* card : pane->cards())
        out << card->title()->text();
    return out;
}

QList<std::pair<QString, QString>> pageRequests(FakeService& service)
{
    QList<std::pair<QString, QString>> out;
    for (const FakeService::Request& request : service.requestsTo(blogsPath))
        out.append({request.fields.value(0).second, request.fields.value(1).second});
    return out;
}

// The desktop pane as the side menu's "Blogs" leaves it: categories and page 1 of category 0.
struct BlogPane {
    BlogPane(QSize window = {1400, 900})
        : run(window)
    {
        run.service().setResponse(categoryPath, HttpResponse::json(categories()));
        run.service().setResponse(blogsPath, HttpResponse::json(articles(0, 1)));
        BlogListProvider& blog = run.holder<BlogListProvider>();
        QCoro::waitFor(blog.loadBlogCategory());
        pane = run.openPane<BlogScreen>(courses::pages::BlogScreen);
        QCoro::waitFor(blog.loadBlogDetails(1, true));
        PageDriver::settle();
    }
    BlogListProvider& holder() { return run.holder<BlogListProvider>(); }

    CoursePagesRun run;
    BlogScreen* pane = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(HttpResponse)

// The desktop blog pane with its chips, counter and side sheet, the phone feed with its looping page
// view and header, and the phone article page.
class TestBlogPages : public QObject {
    Q_OBJECT

private slots:
    void chipsMarkTheChosenCategoryAndCardsShowTheArticles()
    {
        BlogPane blog;
        QCOMPARE(blog.pane->heading()->text(), QStringLiteral("Blog"));
        QCOMPARE(blog.pane->chips().size(), 3);
        QCOMPARE(blog.pane->chips()[0]->text(), QStringLiteral("Exam Tips"));
        for (QPushButton* chip : blog.pane->chips())
            QVERIFY(!chip->property("chosen").toBool());
        QCOMPARE(titles(blog.pane), (QStringList{QStringLiteral("c0 p1 #1"), QStringLiteral("c0 p1 #2")}));
        BlogCard* card = blog.pane->cards().first();
        QCOMPARE(card->width(), 300 + 2 * CardFrame::shadowSpace);
        // 23:30 UTC is the next day in local time; the card shows the day as written.
        QCOMPARE(card->date()->text(), QStringLiteral("May 10, 2023"));
        QCOMPARE(card->picture()->height(), int(900 * 0.3));
        QVERIFY(blog.pane->viewMoreButton()->isVisible());
    }

    void twoViewMoreAfterAChipAskForPagesTwoAndThreeOfThatChip()
    {
        BlogPane blog;
        FakeService& service = blog.run.service();
        service.clearRequests();
        service.enqueueResponse(blogsPath, HttpResponse::json(articles(5, 1)));
        service.enqueueResponse(blogsPath, HttpResponse::json(articles(5, 2)));
        service.enqueueResponse(blogsPath, HttpResponse::json(articles(5, 3)));
        QTest::mouseClick(blog.pane->chips()[0], Qt::LeftButton);
        QCOMPARE(blog.pane->pageCounter(), 0); // the pages shown: none until the chip's first lands
        PageDriver::settle();
        QVERIFY(blog.pane->chips()[0]->property("chosen").toBool());
        QVERIFY(blog.pane->cards().isEmpty());
        QTRY_COMPARE(blog.pane->cards().size(), 2);
        QCOMPARE(blog.pane->pageCounter(), 1);
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(blog.pane->cards().size(), 4);
        // A larger window between the two taps changes nothing of the counting.
        blog.run.resize({1600, 1000});
        QCOMPARE(blog.pane->pageCounter(), 2);
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(blog.pane->cards().size(), 6);
        QCOMPARE(pageRequests(service),
                 (QList<std::pair<QString, QString>>{{QStringLiteral("5"), QStringLiteral("1")},
                                                     {QStringLiteral("5"), QStringLiteral("2")},
                                                     {QStringLiteral("5"), QStringLiteral("3")}}));
        QCOMPARE(titles(blog.pane).first(), QStringLiteral("c5 p1 #1"));
        QCOMPARE(titles(blog.pane).last(), QStringLiteral("c5 p3 #2"));
        QCOMPARE(blog.pane->cards().first()->picture()->height(), int(1000 * 0.3));
    }

    void aChipOrViewMoreWhileALoadRunsNeverMixesCategoriesOrPages()
    {
        BlogPane blog;
        FakeService& service = blog.run.service();
        service.clearRequests();
        // Page 2 of category 0 is slow; a chip is tapped before it arrives.
        service.enqueueResponse(blogsPath, FakeService::jsonAfter(articles(0, 2), 400));
        service.enqueueResponse(blogsPath, FakeService::jsonAfter(articles(6, 1), 50));
        service.enqueueResponse(blogsPath, FakeService::jsonAfter(articles(6, 2), 300));
        service.enqueueResponse(blogsPath, FakeService::jsonAfter(articles(6, 3), 10));
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTest::qWait(50);
        QTest::mouseClick(blog.pane->chips()[1], Qt::LeftButton);
        QTRY_COMPARE(blog.pane->cards().size(), 2);
        // Two quick taps: page 3 is asked for once the slower page 2 has landed, and stands after it.
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(blog.pane->cards().size(), 6);
        QTest::qWait(500); // the slow page of category 0 has come and gone
        QCOMPARE(titles(blog.pane), (QStringList{QStringLiteral("c6 p1 #1"), QStringLiteral("c6 p1 #2"),
                                                 QStringLiteral("c6 p2 #1"), QStringLiteral("c6 p2 #2"),
                                                 QStringLiteral("c6 p3 #1"), QStringLiteral("c6 p3 #2")}));
    }

    void aFreshFirstPageStartsTheCounterAgainAndAChipWithoutIdChangesNothing()
    {
        BlogPane blog;
        FakeService& service = blog.run.service();
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(blog.pane->pageCounter(), 3);
        QTRY_COMPARE(service.requestsTo(blogsPath).size(), 3);
        // The chip without an id: category, counter and articles stay.
        QTest::mouseClick(blog.pane->chips()[2], Qt::LeftButton);
        QCOMPARE(blog.pane->pageCounter(), 3);
        QCOMPARE(blog.holder().categoryId(), 0);
        // The side menu's "Blogs" on the open pane loads page 1 afresh: the next "View More" asks for 2.
        QCoro::waitFor(blog.holder().loadBlogDetails(1, true));
        QCOMPARE(blog.pane->pageCounter(), 1);
        service.clearRequests();
        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(service.requestsTo(blogsPath).size(), 1);
        QCOMPARE(pageRequests(service).first().second, QStringLiteral("2"));
    }

    // A chip and two or three "View More" taps right after it, the answers in every order, each a
    // success or a failure: at every step the cards are pages 1…n of the chip's category, each once,
    // in order, with no gap, the counter is n, and no failure shows while the chip's first page is
    // still coming. In the end n is the pages before the first failed one (a first page that fails
    // puts back the chosen chip's own pages, and leaves another chip with none and the failure in
    // their place), the chip stays marked, and the next "View More" asks for page n + 1 of it, the
    // failure hidden while that page comes.
    void viewMoreInEveryOrderOfReplies_data() { blogorders::addRows(); }
    void viewMoreInEveryOrderOfReplies()
    {
        QFETCH(blogorders::Order, order);
        QFETCH(bool, again);
        BlogPane blog;
        FakeService& service = blog.run.service();
        if (again) {
            service.enqueueResponse(blogsPath, HttpResponse::json(articles(5, 1)));
            service.enqueueResponse(blogsPath, HttpResponse::json(articles(5, 2)));
            QTest::mouseClick(blog.pane->chips()[0], Qt::LeftButton);
            QTRY_COMPARE(blog.pane->cards().size(), 2);
            QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
            QTRY_COMPARE(blog.pane->cards().size(), 2 * blogorders::pagesBefore);
        }

        blogorders::HeldPages held(service);
        QTest::mouseClick(blog.pane->chips()[0], Qt::LeftButton);
        for (int page = 2; page <= order.size(); ++page)
            QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        blogorders::Order pending = order;
        do {
            QVERIFY(held.allArrived());
            PageDriver::settle();
            QCOMPARE(titles(blog.pane), blogorders::titles(5, blog.pane->pageCounter()));
            if (held.waits(5, 1))
                QVERIFY(!blog.pane->loadFailed()->isVisible());
        } while (held.answerNext(5, pending));
        PageDriver::settle();

        const int shown = blogorders::pagesShown(order, again);
        QCOMPARE(titles(blog.pane), blogorders::titles(5, shown));
        QCOMPARE(blog.pane->pageCounter(), shown);
        for (int i = 0; i < blog.pane->chips().size(); ++i)
            QCOMPARE(blog.pane->chips()[i]->property("chosen").toBool(), i == 0);
        const QString failure = QString::fromLatin1(Messages::loadFailedText);
        QCOMPARE(blog.pane->loadFailed()->isVisible(), shown == 0);
        QCOMPARE(blog.pane->loadFailed()->text(), failure);
        QCOMPARE(blog.run.driver.messages(),
                 blogorders::anyFails(order) ? QStringList{failure} : QStringList());

        QTest::mouseClick(blog.pane->viewMoreButton(), Qt::LeftButton);
        QVERIFY(held.allArrived());
        QVERIFY(held.waits(5, shown + 1));
        // The next page is on its way, a failed first page too: no failure shows meanwhile.
        PageDriver::settle();
        QVERIFY(!blog.pane->loadFailed()->isVisible());
    }

    void gapsFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("gap");
        QTest::newRow("599") << 599 << 0;
        QTest::newRow("600") << 600 << 27;
    }
    void gapsFollowTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, gap);
        BlogPane blog({width, 900});
        for (int i = 0; i < 3; ++i)
            QCOMPARE(blog.pane->gap(i)->height(), gap);
        QCOMPARE(blog.pane->gap(3)->height(), 36);
    }

    void aCardOpensTheArticleInASheetHalfTheWindowWide()
    {
        BlogPane blog({800, 700});
        BlogCard* card = blog.pane->cards()[1];
        QTest::mouseClick(card, Qt::LeftButton);
        SideSheet* sheet = blog.pane->articleSheet();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isOpen() && sheet->shown() == 1.0);
        QCOMPARE(sheet->panelWidth(), 400);
        QCOMPARE(sheet->panel()->height(), 700);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("sheetTitle"))->text(), QStringLiteral("c0 p1 #2"));
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("sheetDescription"))->text(),
                 QStringLiteral("Plain text, not <b>HTML</b>."));
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("sheetDate"))->text(),
                 QStringLiteral("May 10, 2023"));
        QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("sheetBack")), Qt::LeftButton);
        QTRY_VERIFY(!blog.pane->articleSheet());
        QCOMPARE(blog.pane->cards().size(), 2);
    }

    // A feed without articles shows the ring, or after a failed load the failure in its place; either
    // way with a back arrow.
    void phoneFeedWithoutArticlesShowsTheRingAndAWayBack_data()
    {
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no articles") << HttpResponse::json("[]") << false;
        QTest::newRow("failed load") << HttpResponse::text("<html>502 Bad Gateway</html>", 502) << true;
    }
    void phoneFeedWithoutArticlesShowsTheRingAndAWayBack()
    {
        QFETCH(HttpResponse, reply);
        QFETCH(bool, failed);
        CoursePagesRun run({400, 800}, QStringLiteral("Android"));
        run.service().setResponse(blogsPath, reply);
        auto* below = run.openPage<Page>(courses::pages::OrderList);
        auto* feed = run.openPage<BlogList>(courses::pages::BlogList);
        QCoro::waitFor(run.holder<BlogListProvider>().loadBlogDetails(1, true));
        PageDriver::settle();
        QCOMPARE(feed->showsRing(), !failed);
        QCOMPARE(feed->ring()->isVisible(), !failed);
        QCOMPARE(feed->showsFailure(), failed);
        QCOMPARE(run.driver.visibleTexts().contains(QString::fromLatin1(Messages::loadFailedText)), failed);
        QAbstractButton* back = feed->backControl();
        QVERIFY(back && back->isVisible());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(run.driver.app.navigator.top(), below);
    }

    void phoneFeedLoopsAndRevealsItsHeaderOnATapOfTheText()
    {
        CoursePagesRun run({400, 800}, QStringLiteral("Android"));
        run.service().setResponse(blogsPath, HttpResponse::json(articles(0, 1, 3)));
        LogCapture logs;
        auto* feed = run.openPage<BlogList>(courses::pages::BlogList);
        QCoro::waitFor(run.holder<BlogListProvider>().loadBlogDetails(1, true));
        PageDriver::settle();
        QVERIFY(!feed->showsRing());
        QVERIFY(feed->headerHidden());
        QVERIFY(!feed->header()->isVisible());
        PageView* view = feed->pageView();
        QCOMPARE(view->count(), 3);
        QCOMPARE(view->currentIndex(), 0);

        // Up from the first shows the last.
        view->previous();
        QTRY_VERIFY(!view->isAnimating());
        QCOMPARE(view->currentIndex(), 2);
        QVERIFY(logs.contains(QStringLiteral("data pased")));
        auto* page = qobject_cast<BlogFeedPage*>(view->currentPage());
        QCOMPARE(page->title()->text(), QStringLiteral("c0 p1 #3"));
        QCOMPARE(page->date()->text(), QStringLiteral("May 11, 2023 05:00 AM"));
        view->next();
        QTRY_VERIFY(!view->isAnimating());
        QCOMPARE(view->currentIndex(), 0);

        // A tap on the title does nothing; a tap on the text brings the header, which stays.
        page = qobject_cast<BlogFeedPage*>(view->currentPage());
        QTest::mouseClick(page->title(), Qt::LeftButton);
        QVERIFY(feed->headerHidden());
        QCOMPARE(run.driver.app.navigator.top(), feed);
        QTest::mouseClick(page->description(), Qt::LeftButton);
        QVERIFY(!feed->headerHidden());
        QVERIFY(feed->header()->isVisible());
        QCOMPARE(feed->header()->findChild<QLabel*>(QStringLiteral("feedTitle"))->text(),
                 QStringLiteral("  My Feed"));
        view->next();
        QTRY_VERIFY(!view->isAnimating());
        QVERIFY(feed->header()->isVisible());

        // A tap elsewhere opens the article; its page prints its index.
        page = qobject_cast<BlogFeedPage*>(view->currentPage());
        logs.clear();
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() / 2, 20));
        auto* detail = qobject_cast<BlogDetail*>(run.driver.app.navigator.top());
        QVERIFY(detail);
        QCOMPARE(detail->args().index, 1);
        QVERIFY(logs.lines().contains(QStringLiteral("1")));
        QCOMPARE(detail->title()->text(), QStringLiteral("c0 p1 #2"));
        QCOMPARE(detail->findChild<QLabel*>(QStringLiteral("blogStatus"))->text(),
                 QStringLiteral("published"));
        QCOMPARE(detail->findChild<QLabel*>(QStringLiteral("blogDate"))->text(),
                 QStringLiteral("May 11, 2023 05:00 AM"));

        // A new visit of the feed starts without the header.
        run.driver.app.navigator.pop();
        auto* again = run.openPage<BlogList>(courses::pages::BlogList);
        QVERIFY(again->headerHidden());
    }

    void aDragMovesOnePageAndASingleArticleFollowsItself()
    {
        CoursePagesRun run({400, 800}, QStringLiteral("Android"));
        run.service().setResponse(blogsPath, HttpResponse::json(articles(0, 1, 1)));
        auto* feed = run.openPage<BlogList>(courses::pages::BlogList);
        QCoro::waitFor(run.holder<BlogListProvider>().loadBlogDetails(1, true));
        PageDriver::settle();
        PageView* view = feed->pageView();
        QCOMPARE(view->count(), 1);
        QWidget* first = view->currentPage();
        // A drag up past a fifth of the height brings the next page, which is the same article.
        const QPoint start(view->width() / 2, view->height() - 50);
        QTest::mousePress(view, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, start - QPoint(0, view->height() / 2),
                         view->mapToGlobal(start - QPoint(0, view->height() / 2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, start - QPoint(0, view->height() / 2));
        QTRY_VERIFY(!view->isAnimating());
        QCOMPARE(view->currentIndex(), 0);
        QVERIFY(view->currentPage() != first);
        QCOMPARE(qobject_cast<BlogFeedPage*>(view->currentPage())->title()->text(),
                 QStringLiteral("c0 p1 #1"));
        // The drag opened nothing.
        QCOMPARE(run.driver.app.navigator.top(), feed);
    }

    void theEaseCurveIsTheWebsEase()
    {
        const QEasingCurve ease = PageView::easeCurve();
        // Points of cubic-bezier(0.25, 0.1, 0.25, 1.0).
        QVERIFY(qAbs(ease.valueForProgress(0.5) - 0.8024) < 0.01);
        QVERIFY(qAbs(ease.valueForProgress(0.25) - 0.4094) < 0.01);
        QCOMPARE(PageView::animationDuration, std::chrono::milliseconds(300));
    }
};

QTEST_MAIN(TestBlogPages)
#include "tst_blog_pages.moc"
