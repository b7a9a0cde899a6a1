/*
 * Registers factories that build each exam page by name. Desktop pane pages and the argument-free
 * pages ignore the QVariantMap they are opened with. The phone list pages, the instruction page
 * and the score page decode their typed arguments from that map first. registerAll ends by calling
 * registerExamPages, so the start-exam and questions pages are registered with the rest.
 */
#include "exams_pages.h"

#include "exams/desktop/all_test_screen.h"
#include "exams/desktop/analyses_screen.h"
#include "exams/desktop/start_exam_screen.h"
#include "exams/desktop/test_screen.h"
#include "exams/mobile/mobile_all_test_screen.h"
#include "exams/mobile/questions_page.h"
#include "exams/mobile/test_category_screen.h"
#include "exams/mobile/test_series_screen.h"
#include "exams/page_names.h"
#include "exams/pages/analyze_screen.h"
#include "exams/pages/instruction_screen.h"
#include "exams/pages/test_score_screen.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void ExamsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    namespace pages = exams::pages;
    // Pane factories ignore their map; each call builds a new page.
    panes.registerPane(pages::TestScreen, [](const QVariantMap&) { return new TestScreen; });
    panes.registerPane(pages::AllTestScreen, [](const QVariantMap&) { return new AllTestScreen; });
    panes.registerPane(pages::AnalysesScreen, [](const QVariantMap&) { return new AnalysesScreen; });
    navigator.registerPage(pages::TestCategoryScreen,
                           [](const QVariantMap&) -> Page* { return new TestCategoryScreen; });
    // Only the title of the decoded list arguments reaches the page.
    navigator.registerPage(pages::TestSeriesScreen, [](const QVariantMap& args) -> Page* {
        return new TestSeriesScreen(pages::ListArgs::fromArgs(args).title);
    });
    navigator.registerPage(pages::MobileAllTestScreen, [](const QVariantMap& args) -> Page* {
        return new MobileAllTestScreen(pages::ListArgs::fromArgs(args).title);
    });
    navigator.registerPage(pages::InstructionScreen, [](const QVariantMap& args) -> Page* {
        // Only the mock field of the instruction arguments is passed on.
        return new InstructionScreen(pages::InstructionArgs::fromArgs(args).mock);
    });
    // The score page keeps the whole decoded argument set, not a single field.
    navigator.registerPage(pages::TestScoreScreen, [](const QVariantMap& args) -> Page* {
        return new TestScoreScreen(pages::ScoreArgs::fromArgs(args));
    });
    navigator.registerPage(pages::AnalyzeScreen,
                           [](const QVariantMap&) -> Page* { return new AnalyzeScreen; });
    registerExamPages(navigator);
}

void ExamsPages::registerExamPages(Navigator& navigator)
{
    navigator.registerPage(exams::pages::StartExamScreen,
                           [](const QVariantMap&) -> Page* { return new StartExamScreen; });
    navigator.registerPage(exams::pages::QuestionsPage,
                           [](const QVariantMap&) -> Page* { return new QuestionsPage; });
}
