// The mock-test pictures: the catalogue of both sets (the desktop's series and test-list panes, the
// phone's groups, series and test list, loading, loaded and after a failed load), the instructions,
// the score page with its ring, its figures and a failed load, and the analysis notice.
#include "shots.h"

#include "exams/all_test_list_proveder.h"
#include "exams/desktop/analyses_screen.h"
#include "exams/page_names.h"
#include "exams/pages/test_score_screen.h"
#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"
#include "exams/test_series_proveder.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/menue_proveder.h"

#include <QCoroTask>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace shots;
namespace pages = exams::pages;

void save(const Shots& shots, ShotApp& app, const QString& name)
{
    wait(300);
    shots.save(app.navigator, name + QLatin1Char('-') + app.look.name);
}

void shootDesktopCatalogue(const Shots& shots, ShotApp& app)
{
    MenueProveder& menu = app.registry.get<MenueProveder>();
    menu.updateScreen(QStringLiteral("Test"));
    menu.testTypeData(QStringLiteral("Area Test"));
    QCoro::waitFor(app.registry.get<TestSeriesProveder>().loadTestSeriesList(1));
    auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
    if (!layout)
        qFatal("no layout page");
    save(shots, app, pages::TestScreen);
    menu.testTypeData(QStringLiteral("all_test_screen"));
    QCoro::waitFor(app.registry.get<AllTestListProveder>().loadAllTestList(
        11, QStringLiteral("Quantitative Aptitude Area Tests")));
    save(shots, app, pages::AllTestScreen);
    QCoro::waitFor(app.registry.get<AllTestListProveder>().loadAllTestList(3, QStringLiteral("Mini Mock")));
    save(shots, app, pages::AllTestScreen + QStringLiteral("-mini"));
    app.navigator.pop();
}

// The sample "Analysis" pane, which no control selects, and the article a blog card opens.
void shootAnalyses(const Shots& shots, ShotApp& app)
{
    app.registry.get<MenueProveder>().updateScreen(QStringLiteral("Analysis"));
    auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
    if (!layout)
        qFatal("no layout page");
    save(shots, app, pages::AnalysesScreen);
    auto* pane = qobject_cast<AnalysesScreen*>(layout->paneHost()->pane());
    if (!pane)
        qFatal("no analysis pane");
    if (auto* scroll = pane->findChild<QScrollArea*>(); scroll && scroll->verticalScrollBar()) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        save(shots, app, pages::AnalysesScreen + QStringLiteral("-foot"));
    }
    pane->openBlog();
    wait(400);
    save(shots, app, pages::AnalysesScreen + QStringLiteral("-blog-sheet"));
    app.navigator.pop();
}

void shootPhoneCatalogue(const Shots& shots, ShotApp& app)
{
    app.navigator.open(pages::TestCategoryScreen);
    save(shots, app, pages::TestCategoryScreen);
    QCoro::waitFor(app.registry.get<TestSeriesProveder>().loadTestSeriesList(1));
    app.navigator.open(pages::TestSeriesScreen, pages::ListArgs{QStringLiteral("Area Mocks")}.toArgs());
    save(shots, app, pages::TestSeriesScreen);
    auto& list = app.registry.get<AllTestListProveder>();
    QCoro::Task<> loading = list.loadAllTestList(11, QStringLiteral("Quantitative Aptitude Area Tests"));
    app.navigator.open(pages::MobileAllTestScreen,
                       pages::ListArgs{QStringLiteral("Quantitative Aptitude Area Tests")}.toArgs());
    shots.save(app.navigator, pages::MobileAllTestScreen + QStringLiteral("-loading-") + app.look.name);
    QCoro::waitFor(loading);
    save(shots, app, pages::MobileAllTestScreen);
    app.navigator.pop();
    app.navigator.pop();
    app.navigator.pop();
}

// Another group whose load fails after one was shown: its own title over the failure, never the list
// before. A client of its own, so the window is only as wide as these pages.
void shootFailedPhoneLists(const Shots& shots, const Look& look)
{
    auto client = shots.app(look);
    ShotApp& app = *client;
    app.showNavigator();
    app.navigator.open(pages::TestCategoryScreen);
    auto& list = app.registry.get<AllTestListProveder>();
    auto& series = app.registry.get<TestSeriesProveder>();
    QCoro::waitFor(list.loadAllTestList(3, QStringLiteral("Mini Mocks")));
    QCoro::waitFor(series.loadTestSeriesList(1));
    withServiceDown([&] { list.loadAllTestList(4, QStringLiteral("Full Mocks")); });
    app.navigator.open(pages::MobileAllTestScreen, pages::ListArgs{QStringLiteral("Full Mocks")}.toArgs());
    waitUntil([&] { return !list.isLoading(); }, 5000);
    save(shots, app, pages::MobileAllTestScreen + QStringLiteral("-failed"));
    app.navigator.pop();
    withServiceDown([&] { series.loadTestSeriesList(2); });
    app.navigator.open(pages::TestSeriesScreen, pages::ListArgs{QStringLiteral("Sectional Mocks")}.toArgs());
    waitUntil([&] { return series.lastLoadFailed(); }, 5000);
    save(shots, app, pages::TestSeriesScreen + QStringLiteral("-failed"));
    app.navigator.pop();
    app.navigator.pop();
}

void shootInstructionsAndScore(const Shots& shots, ShotApp& app)
{
    const auto mocks = app.registry.get<AllTestListProveder>().mocks();
    if (mocks.isEmpty())
        qFatal("no tests");
    app.navigator.open(pages::InstructionScreen, pages::InstructionArgs{mocks.first()}.toArgs());
    save(shots, app, pages::InstructionScreen);

    // An attempt of the first test, a minute and a half in, submitted.
    StartTestProveder& exam = app.registry.get<StartTestProveder>();
    QCoro::waitFor(exam.loadStartTestData(*mocks.first().id));
    app.ticks.fire(std::chrono::seconds(1), 90);
    exam.submitAnswerData(*exam.testId(), *exam.resultId(), exam.timeLeftSent());
    waitUntil([&] { return qobject_cast<TestScoreScreen*>(app.navigator.top()); }, 5000);
    auto* score = qobject_cast<TestScoreScreen*>(app.navigator.top());
    if (!score)
        qFatal("no score page");
    shots.save(app.navigator, pages::TestScoreScreen + QStringLiteral("-loading-") + app.look.name);
    waitUntil([&] { return !score->isSpinning(); }, 5000);
    save(shots, app, pages::TestScoreScreen);
    score->viewSolution()->click();
    save(shots, app, pages::AnalyzeScreen);
    app.navigator.pop();
    app.navigator.pop(); // the score page; the ended exam and its instructions left with its opening

    // A result the service cannot give: the failure alone, without figures.
    QCoro::Task<> failing = app.registry.get<ScoreTestResultProveder>().loadResultData(*exam.testId(), 1);
    app.navigator.open(pages::TestScoreScreen,
                       pages::ScoreArgs{10, mocks.first().mockTitle, {}, {}}.toArgs());
    QCoro::waitFor(failing);
    save(shots, app, pages::TestScoreScreen + QStringLiteral("-failed"));
    app.navigator.pop();
}

void shootExams(const Shots& shots)
{
    for (const Look& look : looks()) {
        auto app = shots.app(look);
        app->showNavigator();
        if (look.isPhone())
            shootPhoneCatalogue(shots, *app);
        else
            shootDesktopCatalogue(shots, *app);
        if (!look.isPhone())
            shootAnalyses(shots, *app);
        shootInstructionsAndScore(shots, *app);
        if (look.isPhone())
            shootFailedPhoneLists(shots, look);
    }
}

const Shooter shooter{"exams", shootExams};

} // namespace
