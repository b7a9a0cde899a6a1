/*
 * Turns a dashboard course offer into the catalogue's course record that the course details page
 * takes, copying every field one to one.
 */
#include "course_offer.h"

courses::CoursesListModel CourseOffer::toCourse(const shell::Courses& offer)
{
    // Designated initializers must name the fields in CoursesListModel's declaration order. Any
    // field left out keeps its default.
    return courses::CoursesListModel{.id = offer.id,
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
