#pragma once

#include "core/json_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <tuple>

// The records of the lecture lists: a live lecture, a recorded lecture and a subject. Every field is
// absent until its key brings a value. They live in namespace lectures because the dashboard declares
// its own Topic and Faculty with the same names.
namespace lectures {

struct Topic {
    std::optional<int> id;
    std::optional<QString> topicName;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Topic::id), json::field("topic_name", &Topic::topicName)};
    }
    QUORVIA_JSON_RECORD(Topic)
};

struct Faculty {
    std::optional<int> id;
    std::optional<QString> facultyName;
    std::optional<QString> email;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Faculty::id), json::field("faculty_name", &Faculty::facultyName),
                          json::field("email", &Faculty::email)};
    }
    QUORVIA_JSON_RECORD(Faculty)
};

enum class LectureKind { Live, Recorded };

// A live and a recorded lecture read the same keys but are distinct record types.
template<LectureKind Kind> struct LectureRecord {
    std::optional<int> id; // sent as "lecture_id" when joining
    std::optional<Topic> topic;
    std::optional<Faculty> faculty;
    std::optional<bool> isDeleted;
    std::optional<QString> title;
    std::optional<QString> url; // the live lecture's link, opened after a granted join
    std::optional<QString> lectureType;
    std::optional<QString> subject;
    std::optional<QString> image;
    std::optional<QString> videos; // the recorded lecture's video, a full URL
    std::optional<QString> lactureDate;
    std::optional<QString> startTime; // "HH:mm:ss"
    std::optional<QString> endTime;
    std::optional<QString> thumbnail;
    std::optional<QString> videoDescription;
    std::optional<QString> createdAt; // its date is the date the lecture rows show
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &LectureRecord::id),
                          json::field("topic", &LectureRecord::topic),
                          json::field("faculty", &LectureRecord::faculty),
                          json::field("is_deleted", &LectureRecord::isDeleted),
                          json::field("title", &LectureRecord::title),
                          json::field("url", &LectureRecord::url),
                          json::field("lecture_type", &LectureRecord::lectureType),
                          json::field("subject", &LectureRecord::subject),
                          json::field("image", &LectureRecord::image),
                          json::field("videos", &LectureRecord::videos),
                          json::field("lacture_date", &LectureRecord::lactureDate),
                          json::field("start_time", &LectureRecord::startTime),
                          json::field("end_time", &LectureRecord::endTime),
                          json::field("thumbnail", &LectureRecord::thumbnail),
                          json::field("video_description", &LectureRecord::videoDescription),
                          json::field("created_at", &LectureRecord::createdAt),
                          json::field("updated_at", &LectureRecord::updatedAt)};
    }
    QUORVIA_JSON_RECORD(LectureRecord)
};

// An upcoming live lecture of "/live_lectures".
using Data = LectureRecord<LectureKind::Live>;
// A recorded lecture of "/recorded_lectures".
using RecordedListData = LectureRecord<LectureKind::Recorded>;

// A subject under which recorded lectures are filed; tiles keep the reply's order.
struct SubjectListModel {
    std::optional<int> id; // sent as "subject_id"
    std::optional<bool> isDeleted;
    std::optional<QString> sectionName; // the tile's label
    std::optional<QString> displayOrder;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &SubjectListModel::id),
                          json::field("is_deleted", &SubjectListModel::isDeleted),
                          json::field("section_name", &SubjectListModel::sectionName),
                          json::field("display_order", &SubjectListModel::displayOrder),
                          json::field("status", &SubjectListModel::status),
                          json::field("created_at", &SubjectListModel::createdAt),
                          json::field("updated_at", &SubjectListModel::updatedAt)};
    }
    QUORVIA_JSON_RECORD(SubjectListModel)
};

} // namespace lectures
