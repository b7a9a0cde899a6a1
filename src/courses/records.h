/*
 * Declares plain records that mirror the service's JSON objects, plus a helper that decodes a bare
 * JSON array into any of them. Each record lists its fields in a static constexpr fields() table,
 * which pairs a JSON key with a member pointer through json::field. That table, not the member
 * names, decides which key fills which member. fromJson and toJson are declared for every record
 * except CoursesCategoryModel. MyOrdersCoursesModel nests a whole Course under "course".
 */
#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The records of the course catalogue ("/get-courses"), the student's orders ("/my-orders") and the
// blog ("/blog_category", "/blogs/"). Every field is absent until its key brings a value; toJson()
// writes the keys in table order. They live in namespace courses because the order's `Course` is a
// name other features may use too.
namespace courses {

// One course of the catalogue. Prices are texts as the service sends them.
struct CoursesListModel {
    // Every member is a std::optional, so a record can hold a partial object and a
    // default-constructed one is all absent; readers pick a fallback with value_or, as the order
    // pages do.
    std::optional<int> id;
    // isDeleted is a bool in every record here; it is carried as sent, and nothing in these
    // records filters on it.
    std::optional<bool> isDeleted;
    std::optional<QString> courseName;
    std::optional<QString> image;    // the picture's path on the media storage
    std::optional<QString> subtitle; // HTML
    std::optional<QString> features; // HTML
    std::optional<int> examCategoryId;
    std::optional<int> examMasterId;
    std::optional<int> duration;
    std::optional<QString> description; // HTML
    std::optional<QString> areaPrice;
    std::optional<QString> sectionalPrice;
    std::optional<QString> minimockPrice;
    std::optional<QString> fullmockPrice;
    std::optional<QString> lecturesPrice;
    std::optional<QString> fullPrice;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // Adding a field means adding both the member and its entry here; a member without an entry is
    // tied to no key. The key strings are the service's snake_case names, matched as written.
    static constexpr auto fields()
    {
        using M = CoursesListModel;
        // The alias M shortens each member pointer; the tuple's element types are deduced from
        // each json::field call, so entries may differ in member type.
        return std::tuple{json::field("id", &M::id),
                          json::field("is_deleted", &M::isDeleted),
                          json::field("course_name", &M::courseName),
                          json::field("image", &M::image),
                          json::field("subtitle", &M::subtitle),
                          json::field("features", &M::features),
                          json::field("exam_category_id", &M::examCategoryId),
                          json::field("exam_master_id", &M::examMasterId),
                          json::field("duration", &M::duration),
                          json::field("description", &M::description),
                          json::field("area_price", &M::areaPrice),
                          json::field("sectional_price", &M::sectionalPrice),
                          json::field("minimock_price", &M::minimockPrice),
                          json::field("fullmock_price", &M::fullmockPrice),
                          json::field("lectures_price", &M::lecturesPrice),
                          json::field("full_price", &M::fullPrice),
                          json::field("status", &M::status),
                          json::field("created_at", &M::createdAt),
                          json::field("updated_at", &M::updatedAt)};
    }
    static CoursesListModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// The element type of a list the catalogue holder keeps empty; the service sends no such records.
struct CoursesCategoryModel {
    // An empty table: the record has no members, declares no fromJson or toJson, and records.cpp
    // expands no macro for it.
    static constexpr auto fields() { return std::tuple{}; }
};

// The course of an order. Its exam keys are "exam_category" and "exam_master", unlike the catalogue's.
struct Course {
    // Course repeats most catalogue fields but not in the same order: here image follows features,
    // and the exam keys come last, so its key order differs from that of CoursesListModel.
    std::optional<int> id;
    std::optional<bool> isDeleted;
    // The cards fall back to an empty string for courseName, so an absent name shows no text.
    std::optional<QString> courseName;
    std::optional<QString> subtitle; // HTML
    std::optional<QString> features;
    std::optional<QString> image;
    std::optional<int> duration;
    std::optional<QString> description;
    std::optional<QString> areaPrice;
    std::optional<QString> sectionalPrice;
    std::optional<QString> minimockPrice;
    std::optional<QString> fullmockPrice;
    std::optional<QString> lecturesPrice;
    // This text fullPrice is what courseCard passes to CourseTexts::money on an order page, while
    // the order's own fullPrice further down is an integer.
    std::optional<QString> fullPrice;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<int> examCategory;
    std::optional<int> examMaster;

    // Keep these keys apart from the catalogue's table: a catalogue object's exam_category_id
    // would not fill examCategory here.
    static constexpr auto fields()
    {
        using M = Course;
        return std::tuple{json::field("id", &M::id),
                          json::field("is_deleted", &M::isDeleted),
                          json::field("course_name", &M::courseName),
                          json::field("subtitle", &M::subtitle),
                          json::field("features", &M::features),
                          json::field("image", &M::image),
                          json::field("duration", &M::duration),
                          json::field("description", &M::description),
                          json::field("area_price", &M::areaPrice),
                          json::field("sectional_price", &M::sectionalPrice),
                          json::field("minimock_price", &M::minimockPrice),
                          json::field("fullmock_price", &M::fullmockPrice),
                          json::field("lectures_price", &M::lecturesPrice),
                          json::field("full_price", &M::fullPrice),
                          json::field("status", &M::status),
                          json::field("created_at", &M::createdAt),
                          json::field("updated_at", &M::updatedAt),
                          json::field("exam_category", &M::examCategory),
                          json::field("exam_master", &M::examMaster)};
    }
    static Course fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One order of the student. Its amounts are integers; "course" is absent when the order has none.
struct MyOrdersCoursesModel {
    std::optional<int> id;
    // The nested course is a whole Course record with its own table; OrderParts replaces an absent
    // one with an empty Course.
    std::optional<Course> course;
    std::optional<bool> isDeleted;
    std::optional<int> subtotal;
    // totalPrice is both the Final Amount and the list card's price; subtotal, taxPrice and
    // couponDiscount are the other rows OrderParts shows.
    std::optional<int> totalPrice;
    std::optional<int> taxPrice;
    std::optional<int> orderPrice;
    std::optional<QString> couponCode;
    // The Discount row shows couponDiscount only when CourseTexts::showsDiscount accepts the
    // order; couponCode is kept beside it as text.
    std::optional<int> couponDiscount;
    std::optional<int> areaPrice;
    std::optional<int> sectionalPrice;
    std::optional<int> minimockPrice;
    std::optional<int> fullmockPrice;
    std::optional<int> lecturesPrice;
    std::optional<int> fullPrice;
    std::optional<int> areaMocks;
    std::optional<int> sectionalMocks;
    std::optional<int> miniMocks;
    std::optional<int> fullMocks;
    std::optional<int> lectures;
    std::optional<QString> address;
    std::optional<QString> landmark;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> pincode;
    std::optional<QString> transactionId;
    // paymentMethod is the text addPaymentMethod shows, and it becomes empty when absent.
    std::optional<QString> paymentMethod;
    std::optional<QString> paymentStatus;
    std::optional<int> isOrder;
    std::optional<QString> createdAt; // ISO 8601 date and time
    std::optional<QString> updatedAt;
    std::optional<int> student;

    static constexpr auto fields()
    {
        using M = MyOrdersCoursesModel;
        // "course" is the only key here whose value is an object rather than a single value; its
        // entry ties that object to the nested Course.
        return std::tuple{json::field("id", &M::id),
                          json::field("course", &M::course),
                          json::field("is_deleted", &M::isDeleted),
                          json::field("subtotal", &M::subtotal),
                          json::field("total_price", &M::totalPrice),
                          json::field("tax_price", &M::taxPrice),
                          json::field("order_price", &M::orderPrice),
                          json::field("coupon_code", &M::couponCode),
                          json::field("coupon_discount", &M::couponDiscount),
                          json::field("area_price", &M::areaPrice),
                          json::field("sectional_price", &M::sectionalPrice),
                          json::field("minimock_price", &M::minimockPrice),
                          json::field("fullmock_price", &M::fullmockPrice),
                          json::field("lectures_price", &M::lecturesPrice),
                          json::field("full_price", &M::fullPrice),
                          json::field("area_mocks", &M::areaMocks),
                          json::field("sectional_mocks", &M::sectionalMocks),
                          json::field("mini_mocks", &M::miniMocks),
                          json::field("full_mocks", &M::fullMocks),
                          json::field("lectures", &M::lectures),
                          json::field("address", &M::address),
                          json::field("landmark", &M::landmark),
                          json::field("city", &M::city),
                          json::field("state", &M::state),
                          json::field("pincode", &M::pincode),
                          json::field("transaction_id", &M::transactionId),
                          json::field("payment_method", &M::paymentMethod),
                          json::field("payment_status", &M::paymentStatus),
                          json::field("is_order", &M::isOrder),
                          json::field("created_at", &M::createdAt),
                          json::field("updated_at", &M::updatedAt),
                          json::field("student", &M::student)};
    }
    static MyOrdersCoursesModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One blog article; its text is plain text, not HTML.
struct BlogListModel {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<int> categoryId;
    std::optional<QString> blogTitle;
    std::optional<QString> blogImage; // the picture's path on the media storage
    // The member keeps the key's spelling "discription"; the key string is what is matched, so
    // renaming the member alone changes nothing on the wire, while changing the key would miss the
    // service's value.
    std::optional<QString> blogDiscription;
    std::optional<QString> blogStatus;
    std::optional<QString> metaTitle;
    std::optional<QString> metaDiscription;
    std::optional<QString> slug;
    std::optional<QString> createdAt; // ISO 8601 date and time
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        using M = BlogListModel;
        // Articles and categories share the keys meta_title, meta_discription and slug, but each
        // has its own table.
        return std::tuple{json::field("id", &M::id),
                          json::field("is_deleted", &M::isDeleted),
                          json::field("category_id", &M::categoryId),
                          json::field("blog_title", &M::blogTitle),
                          json::field("blog_image", &M::blogImage),
                          json::field("blog_discription", &M::blogDiscription),
                          json::field("blog_status", &M::blogStatus),
                          json::field("meta_title", &M::metaTitle),
                          json::field("meta_discription", &M::metaDiscription),
                          json::field("slug", &M::slug),
                          json::field("created_at", &M::createdAt),
                          json::field("updated_at", &M::updatedAt)};
    }
    static BlogListModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// One blog category, shown as a chip of the desktop blog pane.
struct BlogCategoryModel {
    std::optional<int> id;
    std::optional<bool> isDeleted;
    std::optional<QString> categoryName;
    // The category picture has its own key, blog_category_image, distinct from the article's
    // blog_image.
    std::optional<QString> blogCategoryImage;
    std::optional<QString> metaTitle;
    std::optional<QString> metaDiscription;
    std::optional<QString> slug;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        using M = BlogCategoryModel;
        return std::tuple{json::field("id", &M::id),
                          json::field("is_deleted", &M::isDeleted),
                          json::field("category_name", &M::categoryName),
                          json::field("blog_category_image", &M::blogCategoryImage),
                          json::field("meta_title", &M::metaTitle),
                          json::field("meta_discription", &M::metaDiscription),
                          json::field("slug", &M::slug),
                          json::field("status", &M::status),
                          json::field("created_at", &M::createdAt),
                          json::field("updated_at", &M::updatedAt)};
    }
    static BlogCategoryModel fromJson(const QJsonObject& object);
    QByteArray toJson() const;
};

// Appends one record per element of a bare JSON array, in order. A reply that is not an array, or an
// element that does not decode, throws DecodeError after the records before it were appended.
template<class R> void appendEach(const QJsonValue& reply, QList<R>& list, const char* what)
{
    // An object reply is rejected here even when it wraps a list; only a bare array is accepted.
    if (!reply.isArray())
        throw DecodeError(QStringLiteral("expected a list"), QLatin1String(what));
    // The list is appended to and never cleared, so a caller that wants only this reply's records
    // must clear it first; what names the reply in any DecodeError.
    const QJsonArray array = reply.toArray();
    for (const auto& element : array)
        list.append(json::fromJsonValue<R>(element, what));
}

} // namespace courses
