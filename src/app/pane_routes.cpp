/*
 * Forwards every content-pane request to MenueProveder in the current registry. It is looked up on
 * each call, and the lookup creates it if it is not yet built.
 */
#include "pane_routes.h"

#include "core/holder_registry.h"
#include "shell/menue_proveder.h"
#include "shell/page_names.h"
#include "widgets/holder_watch.h"

namespace {
MenueProveder& menu()
{
    return holders().get<MenueProveder>();
}
} // namespace

QString PaneRoutes::testType() const
{
    return menu().testType();
}

void PaneRoutes::watch(QWidget* page, std::function<void()> refresh)
{
    // The watch is made with new and not kept here; it is handed the holder, the page and the
    // refresh callback.
    new HolderWatch(&menu(), page, std::move(refresh));
}

void PaneRoutes::showSeriesTests()
{
    menu().testTypeData(shell::screens::allTestType);
}

void PaneRoutes::showBlog()
{
    menu().updateScreen(shell::screens::Blog);
}

void PaneRoutes::showPopularCourses()
{
    menu().updateScreen(shell::screens::MyCourse);
}

void PaneRoutes::showPlayer()
{
    menu().videoTypeData(shell::screens::playVideoType);
}
