/*
 * Chooses the pane page name from string literals and keeps a hash of factories keyed by page
 * name. create refuses empty or unregistered names and otherwise calls the factory with what
 * argsFor gives for that name, so the speed-math page receives testCount 0.
 */
#include "pane_table.h"

#include <QWidget>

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

QString PaneTable::paneFor(const QString& screenName, const QString& testType, const QString& videoType)
{
    // "Test" and "Learn" pick by mode; every other name falls through to the table below.
    if (screenName == QLatin1String("Test"))
        return testType == QLatin1String("all_test_screen") ? QStringLiteral("AllTestScreen")
                                                            : QStringLiteral("TestScreen");
    if (screenName == QLatin1String("Learn"))
        return videoType == QLatin1String("play_video") ? QStringLiteral("LectureVideoScreen")
                                                        : QStringLiteral("AllLectureScreen");
    for (const PaneRow& row : singlePanes) {
        if (screenName == QLatin1String(row.screenName))
            return QString::fromLatin1(row.pane);
    }
    return {};
}

QVariantMap PaneTable::argsFor(const QString& paneName)
{
    // The only page with arguments: the speed-math drill with testCount 0.
    if (paneName == QLatin1String("SpeedMathTestScreen"))
        return {{QStringLiteral("testCount"), 0}};
    return {};
}

void PaneTable::registerPane(const QString& name, Factory factory)
{
    // QHash::insert replaces any factory already registered under the same name.
    m_factories.insert(name, std::move(factory));
}

bool PaneTable::hasPane(const QString& name) const
{
    const auto factory = m_factories.constFind(name);
    // A registered but empty std::function counts as no pane, so create never calls an empty
    // function.
    return factory != m_factories.constEnd() && bool(*factory);
}

QWidget* PaneTable::create(const QString& name) const
{
    // An unknown screen makes paneFor return an empty text, which ends here as nullptr.
    if (name.isEmpty() || !hasPane(name))
        return nullptr;
    return m_factories.value(name)(argsFor(name));
}
