#pragma once

#include <QLatin1String>

// The lecture pages as the navigator and the pane table know them.
namespace lectures::pages {

inline constexpr QLatin1String AllLectureScreen{"AllLectureScreen"};
inline constexpr QLatin1String LectureVideoScreen{"LectureVideoScreen"};
inline constexpr QLatin1String LearnScreen{"LearnScreen"};
inline constexpr QLatin1String RecordedLecturesScreen{"RecordedLecturesScreen"};
inline constexpr QLatin1String LearnPlaylist{"LearnPlaylist"};
inline constexpr QLatin1String NewCheck{"NewCheck"};

} // namespace lectures::pages
