/*
 * Declares the plain records read from and written to JSON for the dashboard and the notification
 * list. Each struct holds std::optional members and pairs each one with a snake_case key in
 * fields(), a constexpr tuple of json::field entries built from a key and a member pointer.
 * Records nest: Lectures holds a Topic and a Faculty, Blogs holds a Category, and HomeModel holds
 * lists of most of the others. PracticeTest is a template whose number only makes two distinct
 * types out of one member table.
 */
#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The dashboard record of "/index" and the notification list of "/notifications". Every field is
// absent until its key brings a value; lists keep the order of the reply. The records live in namespace
// shell because the lecture lists declare their own Topic and Faculty with the same names.
namespace shell {

// In every record the key string in fields() is what a reply's key must match; the member name may
// differ from it.
struct Testimonials {
    std::optional<int> id;
    // is_deleted is read as a bool in every record that has it, while PracticeTest reads
    // is_accessible as an int.
    std::optional<bool> isDeleted;
    std::optional<QString> name;
    std::optional<QString> course;
    std::optional<QString> image;
    std::optional<QString> review;
    std::optional<QString> status;
    // Timestamps stay strings as received; nothing in this file parses them.
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Testimonials::id),
                          json::field("is_deleted", &Testimonials::isDeleted),
                          json::field("name", &Testimonials::name),
                          json::field("course", &Testimonials::course),
                          json::field("image", &Testimonials::image),
                          json::field("review", &Testimonials::review),
                          json::field("status", &Testimonials::status),
                          json::field("created_at", &Testimonials::createdAt),
                          json::field("updated_at", &Testimonials::updatedAt)};
    }
    static Testimonials fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

struct Banners {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> bannerImage; // the picture's path on the media storage
    std::optional<QString> position;
    std::optional<QString> status;
    std::optional<QString> redirectUrl;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Banners::id),
                          json::field("is_deleted", &Banners::isDeleted),
                          json::field("banner_image", &Banners::bannerImage),
                          json::field("position", &Banners::position),
                          json::field("status", &Banners::status),
                          json::field("redirect_url", &Banners::redirectUrl),
                          json::field("created_at", &Banners::createdAt),
                          json::field("updated_at", &Banners::updatedAt)};
    }
    static Banners fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// Nested in Lectures under the topic key; it carries only an id and a name.
struct Topic {
    std::optional<int> id;
    std::optional<QString> topicName;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Topic::id), json::field("topic_name", &Topic::topicName)};
    }
    static Topic fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// Nested in Lectures under the faculty key.
struct Faculty {
    std::optional<int> id;
    std::optional<QString> facultyName;
    std::optional<QString> email;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Faculty::id), json::field("faculty_name", &Faculty::facultyName),
                          json::field("email", &Faculty::email)};
    }
    static Faculty fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// An upcoming live lecture.
struct Lectures {
    std::optional<int> id;
    // The topic and faculty keys hold nested objects described by Topic's and Faculty's own
    // fields(), not plain values.
    std::optional<Topic> topic;
    std::optional<Faculty> faculty;
    std::optional<bool> isDeleted;
    std::optional<QString> title;
    std::optional<QString> url; // the link that joins the lecture
    std::optional<QString> lectureType;
    std::optional<QString> subject;
    std::optional<QString> videos;
    std::optional<QString> lactureDate;
    std::optional<QString> startTime; // "HH:mm:ss"
    std::optional<QString> endTime;   // "HH:mm:ss"
    std::optional<QString> thumbnail;
    std::optional<QString> videoDescription;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        // Each nested record's table is separate, so a Topic's id and the lecture's own id never
        // clash.
        return std::tuple{json::field("id", &Lectures::id),
                          json::field("topic", &Lectures::topic),
                          json::field("faculty", &Lectures::faculty),
                          json::field("is_deleted", &Lectures::isDeleted),
                          json::field("title", &Lectures::title),
                          json::field("url", &Lectures::url),
                          json::field("lecture_type", &Lectures::lectureType),
                          json::field("subject", &Lectures::subject),
                          json::field("videos", &Lectures::videos),
                          json::field("lacture_date", &Lectures::lactureDate),
                          json::field("start_time", &Lectures::startTime),
                          json::field("end_time", &Lectures::endTime),
                          json::field("thumbnail", &Lectures::thumbnail),
                          json::field("video_description", &Lectures::videoDescription),
                          json::field("created_at", &Lectures::createdAt),
                          json::field("updated_at", &Lectures::updatedAt)};
    }
    static Lectures fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// Nested in Blogs under the category key.
struct Category {
    std::optional<int> id;
    std::optional<QString> categoryName;
    std::optional<QString> blogCategoryImage;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Category::id),
                          json::field("category_name", &Category::categoryName),
                          json::field("blog_category_image", &Category::blogCategoryImage)};
    }
    static Category fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

struct Blogs {
    std::optional<int> id;
    // The category key holds a nested object described by Category::fields().
    std::optional<Category> category;
    std::optional<bool> isDeleted;
    std::optional<QString> blogTitle;
    std::optional<QString> blogImage;
    std::optional<QString> blogDiscription;
    std::optional<QString> blogStatus;
    std::optional<QString> metaTitle;
    std::optional<QString> metaDiscription;
    std::optional<QString> slug;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Blogs::id),
                          json::field("category", &Blogs::category),
                          json::field("is_deleted", &Blogs::isDeleted),
                          json::field("blog_title", &Blogs::blogTitle),
                          json::field("blog_image", &Blogs::blogImage),
                          json::field("blog_discription", &Blogs::blogDiscription),
                          json::field("blog_status", &Blogs::blogStatus),
                          json::field("meta_title", &Blogs::metaTitle),
                          json::field("meta_discription", &Blogs::metaDiscription),
                          json::field("slug", &Blogs::slug),
                          json::field("status", &Blogs::status),
                          json::field("created_at", &Blogs::createdAt),
                          json::field("updated_at", &Blogs::updatedAt)};
    }
    static Blogs fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The two practice-test lists of the dashboard share one table but are distinct record types.
template<int ListNumber> struct PracticeTest {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> mockTitle;
    // The key types differ within one record: mock_type, series_id and the totals are ints, while
    // the duration, pass_per and negative_marks are strings.
    std::optional<int> mockType;
    std::optional<int> seriesId;
    std::optional<QString> mockLevel;
    std::optional<QString> mockDuration;
    std::optional<QString> passPer;
    std::optional<QString> negativeMarks;
    // question_ids is one string, not a list of numbers.
    std::optional<QString> questionIds;
    std::optional<int> totalQuestions;
    std::optional<int> totalMarks;
    std::optional<QString> testDate;
    std::optional<int> isAccessible;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        // Inside the template, PracticeTest names the current specialisation, so both list numbers
        // share this one table while the member pointers keep their own types.
        return std::tuple{json::field("id", &PracticeTest::id),
                          json::field("is_deleted", &PracticeTest::isDeleted),
                          json::field("mock_title", &PracticeTest::mockTitle),
                          json::field("mock_type", &PracticeTest::mockType),
                          json::field("series_id", &PracticeTest::seriesId),
                          json::field("mock_level", &PracticeTest::mockLevel),
                          json::field("mock_duration", &PracticeTest::mockDuration),
                          json::field("pass_per", &PracticeTest::passPer),
                          json::field("negative_marks", &PracticeTest::negativeMarks),
                          json::field("question_ids", &PracticeTest::questionIds),
                          json::field("total_questions", &PracticeTest::totalQuestions),
                          json::field("total_marks", &PracticeTest::totalMarks),
                          json::field("test_date", &PracticeTest::testDate),
                          json::field("is_accessible", &PracticeTest::isAccessible),
                          json::field("status", &PracticeTest::status),
                          json::field("created_at", &PracticeTest::createdAt),
                          json::field("updated_at", &PracticeTest::updatedAt)};
    }
    static PracticeTest fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

using PracticeTest1 = PracticeTest<1>;
using PracticeTest2 = PracticeTest<2>;
// These stop each file that includes this header from instantiating the members itself;
// records.cpp instantiates just 1 and 2, so any other ListNumber has no fromJson or toJson to link
// against.
extern template struct PracticeTest<1>;
extern template struct PracticeTest<2>;

// A notification inside the dashboard record.
struct Notifications {
    // Same keys and member types as NotificationsModel, but a separate type: this one fills
    // HomeModel's notifications list, while NotificationListModel takes only NotificationsModel.
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> message;
    std::optional<QString> redirectUrl;
    std::optional<QString> createdAt; // the time of the notification
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Notifications::id),
                          json::field("is_deleted", &Notifications::isDeleted),
                          json::field("message", &Notifications::message),
                          json::field("redirect_url", &Notifications::redirectUrl),
                          json::field("created_at", &Notifications::createdAt),
                          json::field("updated_at", &Notifications::updatedAt)};
    }
    static Notifications fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// A course offer of the dashboard.
struct Courses {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> courseName;
    std::optional<QString> subtitle; // HTML
    std::optional<QString> features;
    std::optional<QString> image; // the picture's path on the media storage
    std::optional<int> examCategoryId;
    std::optional<int> examMasterId;
    // duration and both exam ids are ints, unlike the price fields below.
    std::optional<int> duration;
    std::optional<QString> description;
    // Every price is held as a string in the form the reply gives it; no number is parsed from it
    // here.
    std::optional<QString> areaPrice;
    std::optional<QString> sectionalPrice;
    std::optional<QString> minimockPrice;
    std::optional<QString> fullmockPrice;
    std::optional<QString> lecturesPrice;
    std::optional<QString> fullPrice;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Courses::id),
                          json::field("is_deleted", &Courses::isDeleted),
                          json::field("course_name", &Courses::courseName),
                          json::field("subtitle", &Courses::subtitle),
                          json::field("features", &Courses::features),
                          json::field("image", &Courses::image),
                          json::field("exam_category_id", &Courses::examCategoryId),
                          json::field("exam_master_id", &Courses::examMasterId),
                          json::field("duration", &Courses::duration),
                          json::field("description", &Courses::description),
                          json::field("area_price", &Courses::areaPrice),
                          json::field("sectional_price", &Courses::sectionalPrice),
                          json::field("minimock_price", &Courses::minimockPrice),
                          json::field("fullmock_price", &Courses::fullmockPrice),
                          json::field("lectures_price", &Courses::lecturesPrice),
                          json::field("full_price", &Courses::fullPrice),
                          json::field("status", &Courses::status),
                          json::field("created_at", &Courses::createdAt),
                          json::field("updated_at", &Courses::updatedAt)};
    }
    static Courses fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One purchase of the student; only the number of purchases matters.
struct Purchase {
    std::optional<int> id;

    // A table with the single id key.
    static constexpr auto fields() { return std::tuple{json::field("id", &Purchase::id)}; }
    static Purchase fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The whole "/index" reply. The members follow the service's declaration order; the table follows the
// order in which toJson writes the keys ("access" before "success").
struct HomeModel {
    // Each list is optional as a whole, so the type keeps a missing key apart from a present but
    // empty list.
    std::optional<QList<Testimonials>> testimonials;
    std::optional<QString> today;
    // success is a bool and access an int; in the table below access comes first.
    std::optional<bool> success;
    std::optional<int> access;
    std::optional<QList<Banners>> banners;
    std::optional<QList<Lectures>> lectures;
    std::optional<QList<Blogs>> blogs;
    // practice_test_1 and practice_test_2 fill the distinct types PracticeTest1 and PracticeTest2,
    // so the two lists cannot be swapped without a type error.
    std::optional<QList<PracticeTest1>> practiceTest1;
    std::optional<QList<PracticeTest2>> practiceTest2;
    std::optional<QList<Courses>> courses;
    std::optional<QList<Purchase>> purchase;
    // The dashboard's notifications use Notifications, not NotificationsModel.
    std::optional<QList<Notifications>> notifications;

    static constexpr auto fields()
    {
        return std::tuple{json::field("testimonials", &HomeModel::testimonials),
                          json::field("today", &HomeModel::today),
                          json::field("access", &HomeModel::access),
                          json::field("success", &HomeModel::success),
                          json::field("banners", &HomeModel::banners),
                          json::field("lectures", &HomeModel::lectures),
                          json::field("blogs", &HomeModel::blogs),
                          json::field("practice_test_1", &HomeModel::practiceTest1),
                          json::field("practice_test_2", &HomeModel::practiceTest2),
                          json::field("courses", &HomeModel::courses),
                          json::field("purchase", &HomeModel::purchase),
                          json::field("notifications", &HomeModel::notifications)};
    }
    static HomeModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One record of the "/notifications" list (the same for every student).
struct NotificationsModel {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    // NotificationListModel shows message as the row title, with "null" in its place when absent.
    std::optional<QString> message;
    std::optional<QString> redirectUrl;
    // Kept as received; NotificationListModel::dateOf passes it to DateFormats::notificationDate
    // only when it is present.
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &NotificationsModel::id),
                          json::field("is_deleted", &NotificationsModel::isDeleted),
                          json::field("message", &NotificationsModel::message),
                          json::field("redirect_url", &NotificationsModel::redirectUrl),
                          json::field("created_at", &NotificationsModel::createdAt),
                          json::field("updated_at", &NotificationsModel::updatedAt)};
    }
    static NotificationsModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

} // namespace shell
