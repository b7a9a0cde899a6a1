/*
 * Expands QUORVIA_JSON_RECORD_IO once for each record whose fromJson and toJson the header
 * declares.
 */
#include "records.h"

namespace courses {

QUORVIA_JSON_RECORD_IO(CoursesListModel)
QUORVIA_JSON_RECORD_IO(Course)
QUORVIA_JSON_RECORD_IO(MyOrdersCoursesModel)
QUORVIA_JSON_RECORD_IO(BlogListModel)
QUORVIA_JSON_RECORD_IO(BlogCategoryModel)

} // namespace courses
