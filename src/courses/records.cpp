#include "records.h"

// The readers and writers are instantiated here once, so the pages that include the records do not
// each compile the whole tables.
#define COURSES_RECORD_IO(Type)                                                                              \
    Type Type::fromJson(const QJsonObject& object)                                                           \
    {                                                                                                        \
        return json::fromJson<Type>(object);                                                                 \
    }                                                                                                        \
    QByteArray Type::toJson() const                                                                          \
    {                                                                                                        \
        return json::toJson(*this);                                                                          \
    }

namespace courses {

COURSES_RECORD_IO(CoursesListModel)
COURSES_RECORD_IO(Course)
COURSES_RECORD_IO(MyOrdersCoursesModel)
COURSES_RECORD_IO(BlogListModel)
COURSES_RECORD_IO(BlogCategoryModel)

CoursesListModel CoursesListModel::fromOffer(const shell::Courses& offer)
{
    return CoursesListModel{.id = offer.id,
                            .isDeleted = offer.isDeleted,
                            .courseName = offer.courseName,
                            .image = offer.image,
                            .subtitle = offer.subtitle,
                            .features = offer.features,
                            .examCategoryId = offer.examCategoryId,
                            .examMasterId = offer.examMasterId,
                            .duration = offer.duration,
                            .description = offer.description,
                            .areaPrice = offer.areaPrice,
                            .sectionalPrice = offer.sectionalPrice,
                            .minimockPrice = offer.minimockPrice,
                            .fullmockPrice = offer.fullmockPrice,
                            .lecturesPrice = offer.lecturesPrice,
                            .fullPrice = offer.fullPrice,
                            .status = offer.status,
                            .createdAt = offer.createdAt,
                            .updatedAt = offer.updatedAt};
}

} // namespace courses
