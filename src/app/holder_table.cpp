/*
 * Registers the app-wide holders in the registry by type, in a fixed order that the registry
 * reverses when it destroys them. Only MenueProveder gets its own factory, which wires it to the
 * two drill holders without creating them.
 */
#include "holder_table.h"

#include "core/holder_registry.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_details_provider.h"
#include "courses/order_list_provider.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"
#include "exams/test_series_proveder.h"
#include "lectures/lecture_proveder.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/menus_proveder.h"
#include "shell/notifications_list_provider.h"
#include "shell/state_and_city_provider.h"

#include <memory>

namespace {

// The pane state stops both drills' question timers at every pane switch; the drills are looked up
// only then, so neither is created before a student opens it.
std::unique_ptr<MenueProveder> makeMenueProveder(HolderRegistry& registry)
{
    // The closers capture the registry by reference, so it must outlive the MenueProveder. Because
    // MenueProveder is added before both drills, the registry destroys it after them.
    auto menu = std::make_unique<MenueProveder>();
    // Each closer calls get only when it runs, so a drill that was never opened is created at the
    // first pane switch.
    menu->setTimerClosers({[&registry] { registry.get<VocabularyTestProvider>().closeTimer(); },
                           [&registry] { registry.get<SpeedMathTestProvider>().closeTimer(); }});
    return menu;
}

} // namespace

void HolderTable::registerAll(HolderRegistry& registry)
{
    // Each add only records a factory, and the holder is built on its first lookup. Adding the
    // same type twice ends the program.
    registry.add<HomeScreenProvider>();
    registry.add<MenueProveder>([&registry] { return makeMenueProveder(registry); });
    registry.add<BlogListProvider>();
    registry.add<LectureProveder>();
    registry.add<TestSeriesProveder>();
    registry.add<AllTestListProveder>();
    registry.add<CoursesDetailsProveder>();
    registry.add<StartTestProveder>();
    registry.add<OrderListProvider>();
    registry.add<OrderDetailsProvider>();
    registry.add<StateAndCityProvider>();
    registry.add<ScoreTestResultProveder>();
    registry.add<NotificationsListProvider>();
    registry.add<VocabularyTestProvider>();
    registry.add<SpeedMathTestProvider>();
    registry.add<MenusProveder>();
}
