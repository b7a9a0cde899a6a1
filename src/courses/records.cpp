#include "records.h"

namespace courses {

QUORVIA_JSON_RECORD_IO(CoursesListModel)
QUORVIA_JSON_RECORD_IO(Course)
QUORVIA_JSON_RECORD_IO(MyOrdersCoursesModel)
QUORVIA_JSON_RECORD_IO(BlogListModel)
QUORVIA_JSON_RECORD_IO(BlogCategoryModel)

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
