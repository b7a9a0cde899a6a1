/*
 * Maps the pane state held by MenueProveder (screen name, test type and video type) to the name of
 * the page that fills the content pane, using the shared name constants. "Test" and "Learn" each
 * pick one of two pages by mode, eight other names have fixed pages, and any other name yields an
 * empty text. argsFor supplies the construction arguments for a chosen page.
 */
#include "pane_choice.h"

#include "courses/page_names.h"
#include "drills/page_names.h"
#include "exams/page_names.h"
#include "lectures/page_names.h"
#include "shell/page_names.h"

#include <array>

namespace {

struct PaneRow {
    QLatin1String screenName;
    QLatin1String pane;
};

// The screen names with a single pane page; "Test" and "Learn" also look at the mode.
constexpr std::array<PaneRow, 8> singlePanes{{
    {shell::screens::Home, shell::pages::Dashboard},
    {shell::screens::Analysis, exams::pages::AnalysesScreen},
    {shell::screens::Blog, courses::pages::BlogScreen},
    {shell::screens::MyCourse, courses::pages::PopularCouresScreen},
    {shell::screens::CourseList, courses::pages::CoursesListScreen},
    {shell::screens::SpeedMath, drills::pages::SpeedMathTestScreen},
    {shell::screens::Vocabulary, drills::pages::VocabularyTestScreen},
    {shell::screens::Support, shell::pages::SupportScreen},
}};

} // namespace

QString PaneChoice::paneFor(const QString& screenName, const QString& testType, const QString& videoType)
{
    // Only the exact all-test mode picks AllTestScreen; any other test type, such as the initial
    // "Area Test", gives TestScreen.
    if (screenName == shell::screens::Test)
        return testType == shell::screens::allTestType ? QString(exams::pages::AllTestScreen)
                                                       : QString(exams::pages::TestScreen);
    // Only the play-video mode picks the player; an empty or any other mode shows the lecture
    // lists.
    if (screenName == shell::screens::Learn)
        return videoType == shell::screens::playVideoType ? QString(lectures::pages::LectureVideoScreen)
                                                          : QString(lectures::pages::AllLectureScreen);
    // Scanned in order; the first exact match wins.
    for (const PaneRow& row : singlePanes) {
        if (screenName == row.screenName)
            return row.pane;
    }
    return {};
}

QVariantMap PaneChoice::argsFor(const QString& paneName)
{
    // The speed-math drill gets its arguments from DrillArgs with a length of 0; every other page
    // gets an empty map.
    if (paneName == drills::pages::SpeedMathTestScreen)
        return drills::pages::DrillArgs{drills::pages::Drill::SpeedMath, 0}.toArgs();
    return {};
}
