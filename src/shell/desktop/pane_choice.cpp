#include "pane_choice.h"

#include "drills/pages.h"
#include "exams/pages.h"
#include "lectures/pages.h"
#include "shell/pages.h"

#include <array>

namespace {

struct PaneRow {
    const char* screenName;
    const char* pane;
};

// The screen names with a single pane page; "Test" and "Learn" also look at the mode.
constexpr std::array<PaneRow, 8> singlePanes{{
    {"Home", "Dashboard"},
    {"Analysis", "AnalysesScreen"},
    {"Blog", "BlogScreen"},
    {"My Course", "PopularCouresScreen"},
    {"CourseList", "CoursesListScreen"},
    {"speed-math", "SpeedMathTestScreen"},
    {"vocabulary-questions", "VocabularyTestScreen"},
    {"support", "SupportScreen"},
}};

} // namespace

QString PaneChoice::paneFor(const QString& screenName, const QString& testType, const QString& videoType)
{
    if (screenName == shell::screens::Test)
        return testType == shell::screens::allTestType ? QString(exams::pages::AllTestScreen)
                                                       : QString(exams::pages::TestScreen);
    if (screenName == shell::screens::Learn)
        return videoType == shell::screens::playVideoType ? QString(lectures::pages::LectureVideoScreen)
                                                          : QString(lectures::pages::AllLectureScreen);
    for (const PaneRow& row : singlePanes) {
        if (screenName == QLatin1String(row.screenName))
            return QString::fromLatin1(row.pane);
    }
    return {};
}

QVariantMap PaneChoice::argsFor(const QString& paneName)
{
    if (paneName == drills::pages::SpeedMathTestScreen)
        return {{QStringLiteral("testCount"), 0}};
    return {};
}
