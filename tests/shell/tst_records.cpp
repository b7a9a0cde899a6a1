/*
 * Tests the shell's reply records. `HomeModel` and its nested row types are read from JSON objects
 * with `fromJson` and written back with `toJson`. Lists and nested records are optionals, so a
 * missing or null key stays distinct from an empty list. The reader is strict about types and
 * throws `DecodeError` carrying the innermost key it refused. The writer emits keys in a fixed
 * order, writes unset scalars as null, and leaves out absent lists and nested records. A full
 * reply is decoded, written, read again and written again to check that the written form is
 * stable.
 */
#include "support/json_fixtures.h"

#include "core/web_reply.h"
#include "shell/records.h"

#include <QJsonDocument>
#include <QtTest>

#include <type_traits>

using namespace shell;

namespace {

using jsonfixtures::object;

// The key a reader names when it refuses the object, or "" when it accepts it.
QString refusedKey(const QJsonObject& reply)
{
    try {
        // The decoded model is discarded; only whether the call throws matters here.
        HomeModel::fromJson(reply);
    } catch (const DecodeError& error) {
        return error.key();
    }
    return {};
}

} // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void emptyBannersLeaveEverythingElseAbsent()
    {
        // An empty array decodes to a present, empty list rather than to an absent one.
        const HomeModel model = HomeModel::fromJson(object(R"({"banners": []})"));
        QVERIFY(model.banners.has_value());
        QVERIFY(model.banners->isEmpty());
        // Absent lists are left out of the text and absent values written as null, so the text shows
        // every field at once.
        QCOMPARE(model.toJson(), QByteArray(R"({"today":null,"access":null,"success":null,"banners":[]})"));
    }

    void purchaseAbsentIsNotEmpty_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("count"); // -1: absent
        // A missing key and an explicit null both leave the list absent. Only [] gives a present
        // list with no elements.
        QTest::newRow("missing") << QByteArray("{}") << -1;
        QTest::newRow("null") << QByteArray(R"({"purchase": null})") << -1;
        QTest::newRow("empty") << QByteArray(R"({"purchase": []})") << 0;
        QTest::newRow("two") << QByteArray(R"({"purchase": [{"id": 4}, {"id": 9}]})") << 2;
    }
    void purchaseAbsentIsNotEmpty()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, count);
        const HomeModel model = HomeModel::fromJson(object(reply));
        // The size is checked only when the list is present, so a -1 row never dereferences an
        // empty optional.
        QCOMPARE(model.purchase.has_value(), count >= 0);
        if (count >= 0)
            QCOMPARE(int(model.purchase->size()), count);
    }

    void lectureWithoutFacultyKeepsItsOtherFields_data()
    {
        QTest::addColumn<QByteArray>("faculty");
        QTest::newRow("missing") << QByteArray();
        // The empty value inserts nothing, so the key is missing. The other value adds a null
        // faculty with a trailing comma so the next key still follows.
        QTest::newRow("null") << QByteArray(R"("faculty": null,)");
    }
    void lectureWithoutFacultyKeepsItsOtherFields()
    {
        QFETCH(QByteArray, faculty);
        const HomeModel model = HomeModel::fromJson(
            object(R"({"lectures": [{)" + faculty +
                   R"("id": 7, "topic": {"id": 2, "topic_name": "Algebra"}, "title": "Ratios",)"
                   "\"url\": \"https://meet.example.com/r\", \"start_time\": \"18:30:00\", \"is_deleted\": "
                   "false}]}"));
        QCOMPARE(model.lectures->size(), 1);
        const Lectures& lecture = model.lectures->first();
        QVERIFY(!lecture.faculty.has_value());
        QCOMPARE(lecture.id, 7);
        QCOMPARE(lecture.topic->topicName, QStringLiteral("Algebra"));
        QCOMPARE(lecture.title, QStringLiteral("Ratios"));
        QCOMPARE(lecture.startTime, QStringLiteral("18:30:00"));
        QCOMPARE(lecture.isDeleted, false);
    }

    void wrongTypeFailsNamingTheKey_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("key");
        // Each row breaks one type rule: text or 1.5 for an int, 0 or 1 for a bool, an object
        // where a list belongs, a number where an element object belongs, or a string for a nested
        // record.
        QTest::newRow("access as text") << QByteArray(R"({"access": "1"})") << "access";
        QTest::newRow("access with a fraction") << QByteArray(R"({"access": 1.5})") << "access";
        QTest::newRow("is_deleted as 0")
            << QByteArray(R"({"banners": [{"id": 1, "is_deleted": 0}]})") << "is_deleted";
        // The reported key is the innermost one that failed: "id" inside the category, not
        // "blogs".
        QTest::newRow("category id as text")
            << QByteArray(R"({"blogs": [{"id": 1, "category": {"id": "2"}}]})") << "id";
        QTest::newRow("today as a number") << QByteArray(R"({"today": 20240305})") << "today";
        QTest::newRow("success as 1") << QByteArray(R"({"success": 1})") << "success";
        QTest::newRow("list is an object") << QByteArray(R"({"courses": {"id": 1}})") << "courses";
        QTest::newRow("element not an object") << QByteArray(R"({"notifications": [1]})") << "notifications";
        QTest::newRow("faculty as text") << QByteArray(R"({"lectures": [{"faculty": "Mr X"}]})") << "faculty";
        // 99999999999 is larger than the int maximum of 2147483647, so it is refused even though
        // it is a whole number.
        QTest::newRow("id too large for int") << QByteArray(R"({"purchase": [{"id": 99999999999}]})") << "id";
    }
    void wrongTypeFailsNamingTheKey()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, key);
        QCOMPARE(refusedKey(object(reply)), key);
    }

    void replyThatIsNoObjectFails_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("json array") << QByteArray(R"([{"banners": []}])");
        QTest::newRow("html error page") << QByteArray("<html><body><h1>502 Bad Gateway</h1></body></html>");
        QTest::newRow("empty body") << QByteArray();
    }
    void replyThatIsNoObjectFails()
    {
        QFETCH(QByteArray, body);
        WebReply reply;
        reply.status = 200;
        reply.body = body;
        reply.text = QString::fromUtf8(body);
        // None of these bodies is a JSON object, so decoding a `HomeModel` from the reply throws
        // even though the status is 200.
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::fromJsonValue<HomeModel>(reply.json(), "index"));
    }

    void arrayOrderIsKept()
    {
        const HomeModel model = HomeModel::fromJson(
            object(R"({"banners": [{"id": 3, "banner_image": "c.jpg"}, {"id": 1}, {"id": 2}],)"
                   R"("notifications": [{"message": "b"}, {"message": "a"}]})"));
        QList<int> ids;
        for (const Banners& banner : *model.banners)
            ids << banner.id.value_or(-1);
        QCOMPARE(ids, QList<int>({3, 1, 2}));
        QCOMPARE(model.banners->first().bannerImage, QStringLiteral("c.jpg"));
        QCOMPARE(model.notifications->at(0).message, QStringLiteral("b"));
    }

    void practiceTestListsHaveTheirOwnTypes()
    {
        static_assert(!std::is_same_v<PracticeTest1, PracticeTest2>);
        // `practiceTest2` is an optional of a list, so two `value_type` steps reach the element
        // type, which must be `PracticeTest2` and not the first list's type.
        static_assert(
            std::is_same_v<decltype(HomeModel::practiceTest2)::value_type::value_type, PracticeTest2>);
        const HomeModel model = HomeModel::fromJson(
            object(R"({"practice_test_1": [{"id": 1, "mock_title": "One"}],)"
                   R"("practice_test_2": [{"id": 2, "mock_title": "Two", "mock_type": 3, "series_id": 8,)"
                   R"("total_questions": 25, "total_marks": 50, "is_accessible": 1,)"
                   R"("pass_per": "40", "test_date": "2024-03-05"}]})"));
        const PracticeTest2& second = model.practiceTest2->first();
        QCOMPARE(second.mockTitle, QStringLiteral("Two"));
        QCOMPARE(second.mockType, 3);
        QCOMPARE(second.seriesId, 8);
        QCOMPARE(second.totalQuestions, 25);
        QCOMPARE(second.isAccessible, 1);
        QCOMPARE(second.passPer, QStringLiteral("40"));
        QCOMPARE(model.practiceTest1->first().mockTitle, QStringLiteral("One"));
    }

    void homeModelWritesKeysInItsOrder()
    {
        HomeModel model;
        model.notifications = QList<Notifications>{};
        model.purchase = QList<Purchase>{Purchase{5}};
        model.success = true;
        model.access = 1;
        model.today = QStringLiteral("2024-03-05");
        model.testimonials = QList<Testimonials>{};
        model.banners = QList<Banners>{};
        model.lectures = QList<Lectures>{};
        model.blogs = QList<Blogs>{};
        model.practiceTest1 = QList<PracticeTest1>{};
        model.practiceTest2 = QList<PracticeTest2>{};
        model.courses = QList<Courses>{};
        // The fields were assigned in a different order from the output, so the key order comes
        // from the writer: testimonials first and notifications last.
        QCOMPARE(
            model.toJson(),
            QByteArray(R"({"testimonials":[],"today":"2024-03-05","access":1,"success":true,"banners":[],)"
                       R"("lectures":[],"blogs":[],"practice_test_1":[],"practice_test_2":[],"courses":[],)"
                       R"("purchase":[{"id":5}],"notifications":[]})"));
    }

    void nestedRecordWrittenOnlyWhenPresent()
    {
        Lectures lecture;
        lecture.id = 1;
        lecture.topic = Topic{2, QStringLiteral("Algebra")};
        lecture.title = QStringLiteral("Ratios");
        // The unset faculty, a nested record, has no key at all, while every unset scalar is
        // written as null.
        QCOMPARE(lecture.toJson(),
                 QByteArray(
                     R"({"id":1,"topic":{"id":2,"topic_name":"Algebra"},"is_deleted":null,"title":"Ratios",)"
                     R"("url":null,"lecture_type":null,"subject":null,"videos":null,"lacture_date":null,)"
                     R"("start_time":null,"end_time":null,"thumbnail":null,"video_description":null,)"
                     R"("created_at":null,"updated_at":null})"));
        Blogs blog;
        blog.category = Category{3, QStringLiteral("Tips"), std::nullopt};
        // Inside a nested record, an unset scalar such as the category image is still written as
        // null.
        QVERIFY(blog.toJson().contains(
            R"("category":{"id":3,"category_name":"Tips","blog_category_image":null})"));
    }

    void fullReplyRoundTrips()
    {
        const QByteArray reply =
            R"({)"
            R"("testimonials": [{"id": 1, "is_deleted": false, "name": "Asha", "course": "CAT", "image": "t.jpg",)"
            R"("review": "Great", "status": "1", "created_at": "2024-01-01", "updated_at": "x"}],)"
            R"("today": "2024-03-05", "success": true, "access": 1,)"
            R"("banners": [{"id": 1, "is_deleted": false, "banner_image": "b.jpg", "position": "1", "status": "1",)"
            "\"redirect_url\": \"https://example.com\", \"created_at\": \"c\", \"updated_at\": \"u\"}],"
            R"("lectures": [{"id": 2, "topic": {"id": 3, "topic_name": "T"},)"
            R"("faculty": {"id": 4, "faculty_name": "F", "email": "f@example.com"},)"
            R"("lacture_date": "2024-03-06", "end_time": "19:30:00"}],)"
            R"("blogs": [{"id": 5, "category": {"id": 6, "category_name": "C", "blog_category_image": "c.png"},)"
            R"("blog_title": "B", "blog_discription": "<p>d</p>", "meta_discription": "m", "slug": "b"}],)"
            R"("practice_test_1": [], "practice_test_2": [],)"
            R"("courses": [{"id": 7, "course_name": "Full", "subtitle": "<b>s</b>", "exam_category_id": 1,)"
            R"("exam_master_id": 2, "duration": 12, "full_price": "11800", "minimock_price": "0"}],)"
            R"("purchase": [], "notifications": [{"id": 8, "message": "m", "redirect_url": null}],)"
            R"("unknown_key": {"ignored": true}})";
        const HomeModel model = HomeModel::fromJson(object(reply));
        QCOMPARE(model.testimonials->first().review, QStringLiteral("Great"));
        QCOMPARE(model.banners->first().redirectUrl, QStringLiteral("https://example.com"));
        QCOMPARE(model.lectures->first().faculty->email, QStringLiteral("f@example.com"));
        QCOMPARE(model.lectures->first().lactureDate, QStringLiteral("2024-03-06"));
        QCOMPARE(model.blogs->first().category->blogCategoryImage, QStringLiteral("c.png"));
        QCOMPARE(model.blogs->first().blogDiscription, QStringLiteral("<p>d</p>"));
        QCOMPARE(model.courses->first().duration, 12);
        QCOMPARE(model.courses->first().fullPrice, QStringLiteral("11800"));
        // An explicit null redirect URL decodes to an empty optional.
        QVERIFY(!model.notifications->first().redirectUrl.has_value());
        // What the writer gives back reads to the same record.
        const QByteArray written = model.toJson();
        // The check compares the second write with the first, not with the input, since the input
        // has an unknown key, spaces and a different key order.
        QCOMPARE(HomeModel::fromJson(object(written)).toJson(), written);
    }

    void notificationsModelWritesItsSixKeys()
    {
        const NotificationsModel row = NotificationsModel::fromJson(
            object(R"({"id": 3, "message": "Mock 4 is out", "created_at": "2024-03-05T09:00:00Z", "x": 1})"));
        // The extra "x" is dropped, and the three keys missing from the input are written as null,
        // giving exactly six keys.
        QCOMPARE(row.toJson(), QByteArray(R"({"id":3,"is_deleted":null,"message":"Mock 4 is out",)"
                                          R"("redirect_url":null,"created_at":"2024-03-05T09:00:00Z",)"
                                          R"("updated_at":null})"));
        // `is_deleted` must be a JSON bool, so 0 is refused here too.
        QVERIFY_THROWS_EXCEPTION(DecodeError, NotificationsModel::fromJson(object(R"({"is_deleted": 0})")));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
