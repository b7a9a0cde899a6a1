#pragma once

#include <QLatin1String>

// The course, order and blog pages as the navigator and the pane table know them.
namespace courses::pages {

inline constexpr QLatin1String CoursesListScreen{"CoursesListScreen"};
inline constexpr QLatin1String CoursesListDetails{"CoursesListDetails"};
inline constexpr QLatin1String CoursesScreen{"CoursesScreen"};
inline constexpr QLatin1String CourseDetails{"CourseDetails"};
inline constexpr QLatin1String PopularCouresScreen{"PopularCouresScreen"};
inline constexpr QLatin1String PopularCouresDetails{"PopularCouresDetails"};
inline constexpr QLatin1String OrderList{"OrderList"};
inline constexpr QLatin1String OrderDetails{"OrderDetails"};
inline constexpr QLatin1String BlogScreen{"BlogScreen"};
inline constexpr QLatin1String BlogList{"BlogList"};
inline constexpr QLatin1String BlogDetail{"BlogDetail"};

} // namespace courses::pages
