/*
 * Tests BlogListProvider against a fake service. It checks the JSON form of blog and category
 * records and the multipart page requests (category_id, page). It also checks that "View More"
 * asks for one page at a time in page order, and that clearing loads and chips drop replies meant
 * for the old list. Other tests cover categories loading on their own, failed loads keeping what
 * was shown, and logout leaving the blog in place. Answers queued with enqueueResponse are given
 * in order to the requests that come in, and setResponse sets the answer for the requests after
 * them.
 */
#include "blog_reply_orders.h"

#include "support/holder_run.h"
#include "support/json_fixtures.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/record_fields.h"
#include "support/test_app.h"

#include "core/session.h"
#include "courses/blog_list_provider.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// A category chip's record; absent fields stay absent.
courses::BlogCategoryModel category(const QString& name, std::optional<int> id = std::nullopt)
{
    // An empty name leaves categoryName unset, and a nullopt id stays absent, so chips lacking
    // either field can be built.
    courses::BlogCategoryModel model;
    if (!name.isEmpty())
        model.categoryName = name;
    model.id = id;
    return model;
}

const QString blogsPath = QStringLiteral("/api/blogs/");
const QString categoryPath = QStringLiteral("/api/blog_category");

// Two categories, ids 5 and 6; the second has no slug.
const QByteArray categories = R"([{"id": 5, "category_name": "Exam Tips", "slug": "exam-tips"},)"
                              R"({"id": 6, "category_name": "Study Plans"}])";

// A page of articles whose titles are the given names.
QByteArray page(const QStringList& titles)
{
    // Ids count up from 1 because each one is read before its object is appended; every article is
    // in category 5.
    QJsonArray array;
    for (const QString& title : titles)
        array.append(
            QJsonObject{{QStringLiteral("id"), int(array.size()) + 1},
                        {QStringLiteral("category_id"), 5},
                        {QStringLiteral("blog_title"), title},
                        {QStringLiteral("blog_image"), QStringLiteral("blog/blog1.png")},
                        {QStringLiteral("created_at"), QStringLiteral("2026-12-06T09:00:00.000000Z")}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

using jsonfixtures::object;

QStringList titles(const BlogListProvider& holder)
{
    return recordfields::texts(holder.blogs(), &courses::BlogListModel::blogTitle);
}

QStringList chips(const BlogListProvider& holder)
{
    return recordfields::texts(holder.categories(), &courses::BlogCategoryModel::categoryName);
}

struct Run : HolderRun<BlogListProvider> {
    using HolderRun::HolderRun;
    BlogListProvider& holder() { return app.registry.get<BlogListProvider>(); }
    QList<QPair<QString, QString>> lastPageRequest() const
    {
        const auto requests = app.service.requestsTo(blogsPath);
        // Empty when the blog path has not been asked for yet.
        return requests.isEmpty() ? QList<QPair<QString, QString>>{} : requests.last().fields;
    }
    // Waits until the service has seen n page requests, so queued answers go to the loads in order.
    bool pageRequestsReach(int n)
    {
        // Five-second limit; false when fewer requests arrive.
        return QTest::qWaitFor([&] { return app.service.requestsTo(blogsPath).size() >= n; }, 5000);
    }
};

using Fields = QList<QPair<QString, QString>>;

} // namespace

class TestBlog : public QObject {
    Q_OBJECT
private slots:
    // toJson writes every key in a fixed order, with null for each field the input lacked.
    // fromJson throws DecodeError when a field has the wrong JSON type, such as category_id as a
    // string or status as a number.
    void recordsWriteEveryKeyInTableOrder()
    {
        const auto blog = courses::BlogListModel::fromJson(object(
            R"({"slug": "five-habits", "blog_discription": "Plan the week.", "id": 1, "category_id": 5})"));
        QCOMPARE(blog.toJson(),
                 QByteArray(
                     R"({"id":1,"is_deleted":null,"category_id":5,"blog_title":null,"blog_image":null,)"
                     R"("blog_discription":"Plan the week.","blog_status":null,"meta_title":null,)"
                     R"("meta_discription":null,"slug":"five-habits","created_at":null,"updated_at":null})"));
        const auto category = courses::BlogCategoryModel::fromJson(
            object(R"({"category_name": "Exam Tips", "id": 5, "status": "1"})"));
        QCOMPARE(
            category.toJson(),
            QByteArray(R"({"id":5,"is_deleted":null,"category_name":"Exam Tips","blog_category_image":null,)"
                       R"("meta_title":null,"meta_discription":null,"slug":null,"status":"1",)"
                       R"("created_at":null,"updated_at":null})"));
        QVERIFY_THROWS_EXCEPTION(DecodeError,
                                 courses::BlogListModel::fromJson(object(R"({"category_id": "5"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError,
                                 courses::BlogCategoryModel::fromJson(object(R"({"status": 1})")));
    }

    void firstPageAsksForCategoryZeroPageOne()
    {
        Run run;
        LogCapture log;
        run.app.service.setResponse(blogsPath,
                                    HttpResponse::json(page({QStringLiteral("One"), QStringLiteral("Two")})));
        QSignalSpy changed(&run.holder(), &Holder::changed);
        QCoro::Task<> load = run.holder().loadBlogDetails(1, true);
        // Two changed signals come before the load first waits for its answer, and a third once it
        // finishes.
        QCOMPARE(changed.count(), 2);
        QCoro::waitFor(std::move(load));
        QCOMPARE(changed.count(), 3);

        const auto requests = run.app.service.requestsTo(blogsPath);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        QCOMPARE(requests.first().fields, (Fields{{QStringLiteral("category_id"), QStringLiteral("0")},
                                                  {QStringLiteral("page"), QStringLiteral("1")}}));
        QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
        // The URL is logged twice for one load, and the body is logged after the request.
        QCOMPARE(log.lines().count(session().apiBaseUrl + QStringLiteral("/blogs/")), 2);
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: ")) >
                log.indexOf(QStringLiteral("requestBody: ")));
    }

    void viewMoreAsksForOnePageAtATimeInPageOrder()
    {
        Run run;
        // Page 2 is answered after 300 ms; page 3 gets the five-article page, and every later
        // request gets an empty list.
        run.app.service.enqueueResponse(
            blogsPath, HttpResponse::json(page({QStringLiteral("One"), QStringLiteral("Two")})));
        run.app.service.enqueueResponse(
            blogsPath, FakeService::jsonAfter(page({QStringLiteral("Three"), QStringLiteral("Four")}), 300));
        run.app.service.enqueueResponse(blogsPath, HttpResponse::json(page({QStringLiteral("Five")})));
        run.app.service.setResponse(blogsPath, HttpResponse::json("[]"));
        QCoro::waitFor(run.holder().loadBlogDetails(1, true));

        // Two quick taps: page 3 is asked for once page 2 has landed, and goes after it.
        QCoro::Task<> second = run.holder().loadBlogDetails(2, false);
        QCoro::Task<> third = run.holder().loadBlogDetails(3, false);
        // Page 2 is held back 300 ms, so only two requests exist: the third tap has not asked for
        // page 3 yet.
        QVERIFY(run.pageRequestsReach(2));
        QCOMPARE(run.app.service.requestsTo(blogsPath).size(), 2);
        // Waiting for page 3 before page 2 still gives the articles in page order.
        QCoro::waitFor(std::move(third));
        QCoro::waitFor(std::move(second));
        QCOMPARE(titles(run.holder()),
                 (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                              QStringLiteral("Four"), QStringLiteral("Five")}));
        QCOMPARE(run.lastPageRequest(), (Fields{{QStringLiteral("category_id"), QStringLiteral("0")},
                                                {QStringLiteral("page"), QStringLiteral("3")}}));
        QCOMPARE(run.holder().lastPage(), 3);

        // A page past the end shows nothing and is the next one asked for again.
        QCoro::waitFor(run.holder().loadNextPage());
        QCoro::waitFor(run.holder().loadNextPage());
        QCOMPARE(run.holder().blogs().size(), 5);
        QCOMPARE(run.holder().lastPage(), 3);
        QCOMPARE(run.lastPageRequest(), (Fields{{QStringLiteral("category_id"), QStringLiteral("0")},
                                                {QStringLiteral("page"), QStringLiteral("4")}}));
        QCOMPARE(run.app.service.requestsTo(blogsPath).size(), 5);
    }

    // A chip and the "View More" pages asked for right after it, their answers in every order: at
    // every step the articles are pages 1…n of the chip's category, each once, in order, with no gap,
    // n is lastPage(), and no failure shows while the chip's first page is still coming. In the end n
    // is the pages before the first failed one, and the next "View More" asks for page n + 1, with no
    // failure shown while it comes.
    void viewMorePagesInEveryOrderOfReplies_data() { blogorders::addRows(); }
    // Each row lists the order in which the chip's page answers come. For "another: 2 fails, 1,
    // 3", pagesShown gives min(3, 2 − 1) = 1, so the list ends at c5 p1 and the next request is
    // for page 2. For "again: 1 fails, 2", shown is 0 and the row is a re-tap, so the two pages
    // shown earlier are expected to come back.
    void viewMorePagesInEveryOrderOfReplies()
    {
        QFETCH(blogorders::Order, order);
        QFETCH(bool, again);
        Run run;
        FakeService& service = run.app.service;
        BlogListProvider& blog = run.holder();
        const courses::BlogCategoryModel tips = category(QStringLiteral("Exam Tips"), 5);
        // Re-tap case: category 5's pages 1 and 2 are loaded and shown before the held loads
        // start; otherwise page 1 of category 0 is shown.
        if (again) {
            service.enqueueResponse(blogsPath, HttpResponse::json(blogorders::articles(5, 1)));
            service.enqueueResponse(blogsPath, HttpResponse::json(blogorders::articles(5, 2)));
            QCoro::waitFor(blog.selectCategory(tips));
            QCoro::waitFor(blog.loadBlogDetails(2, false));
            QCOMPARE(titles(blog), blogorders::titles(5, blogorders::pagesBefore));
        } else {
            service.enqueueResponse(blogsPath, HttpResponse::json(blogorders::articles(0, 1)));
            QCoro::waitFor(blog.loadBlogDetails(1, true));
        }

        // Built after the setup loads, so only the chip's requests and the ones after it are held.
        blogorders::HeldPages held(service);
        // Neither the chip nor the "View More" loads are awaited, so their requests all wait at
        // the service together.
        blog.selectCategory(tips);
        for (int page = 2; page <= order.size(); ++page)
            blog.loadBlogDetails(page, false);
        blogorders::Order pending = order;
        do {
            QVERIFY(held.allArrived());
            // After each answer is read, the list must be exactly pages 1…lastPage() of category
            // 5.
            QCOMPARE(titles(blog), blogorders::titles(5, blog.lastPage()));
            if (held.waits(5, 1))
                QVERIFY(!blog.lastLoadFailed());
        } while (held.answerNext(5, pending));

        const int shown = blogorders::pagesShown(order, again);
        QCOMPARE(titles(blog), blogorders::titles(5, shown));
        QCOMPARE(blog.lastPage(), shown);
        QCOMPARE(blog.lastLoadFailed(), blogorders::anyFails(order));
        // One failure message at most, however many pages failed.
        QCOMPARE(run.shown.count(), blogorders::anyFails(order) ? 1 : 0);
        // The next page asked for is lastPage() + 1, which is the first failed page when one
        // failed.
        blog.loadBlogDetails(blog.lastPage() + 1, false);
        QVERIFY(held.allArrived());
        QVERIFY(held.waits(5, shown + 1));
        // The next page (the failed one, when one failed) is on its way: no failure shows meanwhile.
        QVERIFY(!blog.lastLoadFailed());
    }

    void aPageLoadedTwiceIsNotDoubled()
    {
        // Page 1 loaded again without clearing is neither asked for nor added a second time.
        Run run;
        run.app.service.setResponse(blogsPath,
                                    HttpResponse::json(page({QStringLiteral("One"), QStringLiteral("Two")})));
        QCoro::waitFor(run.holder().loadBlogDetails(1, true));
        QCoro::waitFor(run.holder().loadBlogDetails(1, false));
        QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
        QCOMPARE(run.app.service.requestsTo(blogsPath).size(), 1); // a page shown is not asked again
    }

    // A fresh page 1 (a chip, the side menu) makes the pages still on their way belong to the old list.
    void aClearingLoadDropsTheRepliesBeforeIt()
    {
        // Page 1 answers "Old one", page 2 answers "Old two" after 300 ms, and every later request
        // gets "New one".
        Run run;
        run.app.service.enqueueResponse(blogsPath, HttpResponse::json(page({QStringLiteral("Old one")})));
        run.app.service.enqueueResponse(blogsPath,
                                        FakeService::jsonAfter(page({QStringLiteral("Old two")}), 300));
        run.app.service.setResponse(blogsPath, HttpResponse::json(page({QStringLiteral("New one")})));
        QCoro::waitFor(run.holder().loadBlogDetails(1, true));

        QCoro::Task<> more = run.holder().loadBlogDetails(2, false);
        QVERIFY(run.pageRequestsReach(2));
        // A clearing load empties the list before its answer comes.
        QCoro::Task<> fresh = run.holder().loadBlogDetails(1, true);
        QVERIFY(run.holder().blogs().isEmpty());
        QCoro::waitFor(std::move(fresh));
        // The old page 2 lands after the fresh page 1 and is dropped.
        QCoro::waitFor(std::move(more));
        QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("New one")}));
    }

    void chipChoosesTheCategoryForEveryLaterLoad()
    {
        Run run;
        LogCapture log;
        // The side menu's page 1 of category 0 answers after 300 ms; the chip's request gets the
        // Tips page.
        run.app.service.enqueueResponse(blogsPath,
                                        FakeService::jsonAfter(page({QStringLiteral("Category zero")}), 300));
        run.app.service.setResponse(
            blogsPath, HttpResponse::json(page({QStringLiteral("Tips one"), QStringLiteral("Tips two")})));
        QCoro::Task<> menu = run.holder().loadBlogDetails(1, true);
        QVERIFY(run.pageRequestsReach(1));

        const courses::BlogCategoryModel tips = category(QStringLiteral("Exam Tips"), 5);
        QCoro::Task<> chip = run.holder().selectCategory(tips);
        // Choosing the chip sets the category and clears the articles right away, before its page
        // arrives.
        QCOMPARE(run.holder().categoryId(), 5);
        QVERIFY(run.holder().blogs().isEmpty());
        QCoro::waitFor(std::move(chip));
        QCoro::waitFor(std::move(menu));
        // The late category-0 page is dropped because the chip has taken over.
        QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("Tips one"), QStringLiteral("Tips two")}));
        QCOMPARE(run.lastPageRequest(), (Fields{{QStringLiteral("category_id"), QStringLiteral("5")},
                                                {QStringLiteral("page"), QStringLiteral("1")}}));
        // The "object" log line comes before "NewUpdate: 5".
        QVERIFY(log.indexOf(QStringLiteral("object")) < log.indexOf(QStringLiteral("NewUpdate: 5")));

        // A clearing load after the chip keeps category 5 rather than going back to 0.
        QCoro::waitFor(run.holder().loadBlogDetails(1, true)); // the side menu again
        QCOMPARE(run.lastPageRequest(), (Fields{{QStringLiteral("category_id"), QStringLiteral("5")},
                                                {QStringLiteral("page"), QStringLiteral("1")}}));
    }

    void chipWithoutIdChangesNothing()
    {
        Run run;
        run.app.service.setResponse(blogsPath, HttpResponse::json(page({QStringLiteral("One")})));
        QCoro::waitFor(run.holder().loadBlogDetails(1, true));
        // A chip with no id leaves the category, the list and the request count as they were.
        QCoro::waitFor(run.holder().selectCategory(category(QStringLiteral("?"))));
        QCOMPARE(run.holder().categoryId(), 0);
        QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("One")}));
        QCOMPARE(run.app.service.requestsTo(blogsPath).size(), 1);
    }

    void categoriesLoadOnTheirOwn()
    {
        Run run;
        LogCapture log;
        // The first tap's request gets a stale list after 400 ms and the second tap's request gets
        // the real one after 200 ms. Only the second tap's categories are kept, although the first
        // tap's answer lands last.
        HttpResponse lateCategories = FakeService::jsonAfter(categories, 200);
        run.app.service.enqueueResponse(
            categoryPath, FakeService::jsonAfter(R"([{"id": 1, "category_name": "Stale"}])", 400));
        run.app.service.setResponse(categoryPath, lateCategories);
        run.app.service.setResponse(blogsPath, HttpResponse::json(page({QStringLiteral("One")})));

        // Two "Blogs" taps: the categories of the second, once; the first page loads meanwhile.
        QCoro::Task<> firstTap = run.holder().loadBlogCategory();
        QTRY_COMPARE(run.app.service.requestsTo(categoryPath).size(), 1);
        QCoro::Task<> secondTap = run.holder().loadBlogCategory();
        QCoro::Task<> firstPage = run.holder().loadBlogDetails(1, true);
        // Both category requests are still pending, so no chips are shown yet.
        QVERIFY(run.holder().categories().isEmpty());
        QCoro::waitFor(std::move(firstPage));
        QCoro::waitFor(std::move(secondTap));
        QCoro::waitFor(std::move(firstTap));
        QCOMPARE(chips(run.holder()),
                 (QStringList{QStringLiteral("Exam Tips"), QStringLiteral("Study Plans")}));
        QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("One")}));
        QVERIFY(run.app.service.requestsTo(categoryPath).last().fields.isEmpty());
        // Four lines: the URL is logged twice for each of the two taps, as it is for a page load.
        QCOMPARE(log.lines().count(session().apiBaseUrl + QStringLiteral("/blog_category")), 4);

        // clearData empties the articles but keeps the categories.
        run.holder().clearData();
        QVERIFY(run.holder().blogs().isEmpty());
        QCOMPARE(run.holder().categories().size(), 2);
    }

    void failureEndsTheLoadCleanly_data()
    {
        // The bodies are an object instead of a list, a list whose second record has a numeric
        // slug, and a list whose second element is not an object.
        LoadFailures::addListRows(R"({"data": []})", R"([{"id": 1}, {"id": 2, "slug": 5}])",
                                  R"([{"id": 1}, 2])");
    }
    void failureEndsTheLoadCleanly()
    {
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        QFETCH(int, kept);
        // A 500 ms timeout, so the time-out row ends quickly.
        Run run(500ms);
        LogCapture log;
        run.app.service.setResponse(blogsPath,
                                    HttpResponse::json(page({QStringLiteral("One"), QStringLiteral("Two")})));
        QCoro::waitFor(run.holder().loadBlogDetails(1, true));

        LoadFailures::breakFrom(run.app, blogsPath, failure, body);
        LoadFailures::breakFrom(run.app, categoryPath, failure, body);
        QSignalSpy changed(&run.holder(), &Holder::changed);
        QCoro::waitFor(run.holder().loadBlogDetails(2, false));
        // Records that decode before the failure are added after the two cards shown earlier.
        QCOMPARE(run.holder().blogs().size(), 2 + kept); // "View More" keeps the cards shown before
        QCOMPARE(run.holder().lastPage(), 1);            // the failed page, read in part or not, is next
        QCoro::waitFor(run.holder().loadBlogCategory());
        QCOMPARE(run.holder().categories().size(), kept);
        QCOMPARE(changed.count(), 4);
        QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
        // Both failed loads show a message, and each is the load-failed text.
        QCOMPARE(run.shown.count(), 2);
        QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        // A clearing load of the same category that reads nothing puts back the pages shown before it;
        // a chip of another category is left chosen with no articles.
        // The pager goes on from the last page shown.
        if (kept == 0) {
            // This page 1 fails as well, so the two articles shown before are put back and
            // lastPage() stays 1.
            QCoro::waitFor(run.holder().loadBlogDetails(1, true));
            QCOMPARE(titles(run.holder()), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
            QCOMPARE(run.holder().lastPage(), 1);
            // A chip of category 99 with no name also fails, leaving the new category chosen with
            // no articles and lastPage() at 0.
            QCoro::waitFor(run.holder().selectCategory(category({}, 99)));
            QVERIFY(run.holder().blogs().isEmpty());
            QCOMPARE(run.holder().categoryId(), 99);
            QVERIFY(run.holder().lastLoadFailed());
            QCOMPARE(run.holder().lastPage(), 0);
        }
    }

    // The blog is the same for every student: logout leaves it, and a page on its way still lands.
    void logoutKeepsTheBlog()
    {
        Run run;
        run.app.service.setResponse(categoryPath, HttpResponse::json(categories));
        run.app.service.setResponse(blogsPath, HttpResponse::json(page({QStringLiteral("One")})));
        QCoro::waitFor(run.holder().loadBlogCategory());
        // The first chip is "Exam Tips", id 5, which the check near the end relies on.
        QCoro::waitFor(run.holder().selectCategory(run.holder().categories().value(0)));

        run.app.service.setResponse(blogsPath, FakeService::jsonAfter(page({QStringLiteral("Late")}), 200));
        QCoro::Task<> more = run.holder().loadBlogDetails(2, false);
        QVERIFY(run.pageRequestsReach(2));
        // The session ends while page 2 is still 200 ms away.
        QCoro::waitFor(SessionEnder::endSession(false));
        QCOMPARE(run.holder().blogs().size(), 1);
        QVERIFY(!run.holder().categories().isEmpty());
        QCoro::waitFor(std::move(more));
        // The late page still lands after logout, in the same category, and no failure message is
        // shown.
        QCOMPARE(run.holder().blogs().size(), 2);
        QCOMPARE(run.holder().categoryId(), 5);
        QVERIFY(run.shown.isEmpty());
    }
};

QTEST_MAIN(TestBlog)
#include "tst_blog.moc"
