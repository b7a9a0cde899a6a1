#pragma once

#include <QLatin1String>

// The shell's pages as the navigator opens them, and the screen names of the desktop content pane.
namespace shell::pages {

inline constexpr QLatin1String ConstentSplashScreen{"ConstentSplashScreen"};
inline constexpr QLatin1String LayoutScreen{"LayoutScreen"};
inline constexpr QLatin1String Home{"Home"};
inline constexpr QLatin1String NotificationScreen{"NotificationScreen"};
inline constexpr QLatin1String HelpScreen{"HelpScreen"};

// The pane pages of the shell itself.
inline constexpr QLatin1String Dashboard{"Dashboard"};
inline constexpr QLatin1String SupportScreen{"SupportScreen"};

} // namespace shell::pages

// The screen names that MenueProveder::updateScreen takes; each chooses the desktop pane's page.
namespace shell::screens {

inline constexpr QLatin1String Home{"Home"};
inline constexpr QLatin1String Test{"Test"};
inline constexpr QLatin1String Learn{"Learn"};
inline constexpr QLatin1String Analysis{"Analysis"};
inline constexpr QLatin1String Blog{"Blog"};
inline constexpr QLatin1String MyCourse{"My Course"};
inline constexpr QLatin1String CourseList{"CourseList"};
inline constexpr QLatin1String SpeedMath{"speed-math"};
inline constexpr QLatin1String Vocabulary{"vocabulary-questions"};
inline constexpr QLatin1String Support{"support"};

// The modes within "Test" and "Learn".
inline constexpr QLatin1String allTestType{"all_test_screen"};
inline constexpr QLatin1String playVideoType{"play_video"};

} // namespace shell::screens
