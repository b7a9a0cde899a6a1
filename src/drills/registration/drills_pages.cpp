/*
 * Registers the drill pages with both shells: the two test screens as desktop panes in PaneTable
 * and as pages in Navigator, and the score screen as a Navigator page only. Each factory builds a
 * fresh widget from the route's argument map.
 */
#include "drills_pages.h"

#include "drills/pages/speed_math_test_screen.h"
#include "drills/pages/vocabulary_score_screen.h"
#include "drills/pages/vocabulary_test_screen.h"

#include "drills/page_names.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void DrillsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    namespace pages = drills::pages;
    // Shared by both speed-math factories so the pane and the page read testCount the same way,
    // through DrillArgs.
    const auto testCount = [](const QVariantMap& args) { return pages::DrillArgs::fromArgs(args).testCount; };
    // The drill pages fill the desktop pane and stand as pages of their own on phones.
    panes.registerPane(pages::SpeedMathTestScreen, [testCount](const QVariantMap& args) {
        return new SpeedMathTestScreen(testCount(args));
    });
    panes.registerPane(pages::VocabularyTestScreen,
                       [](const QVariantMap&) { return new VocabularyTestScreen; });
    navigator.registerPage(pages::SpeedMathTestScreen, [testCount](const QVariantMap& args) -> Page* {
        return new SpeedMathTestScreen(testCount(args));
    });
    navigator.registerPage(pages::VocabularyTestScreen,
                           [](const QVariantMap&) -> Page* { return new VocabularyTestScreen; });
    // The score page takes its three values from DrillResultArgs and reads nothing else from args.
    navigator.registerPage(pages::VocabularyScoreScreen, [](const QVariantMap& args) -> Page* {
        const pages::DrillResultArgs result = pages::DrillResultArgs::fromArgs(args);
        return new VocabularyScoreScreen(result.correctAnswers, result.total, result.title);
    });
}
