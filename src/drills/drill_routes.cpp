/*
 * Provides DrillRoutes::current(): the registry's provided drill routes, or a fallback whose two
 * calls do nothing.
 */
#include "drill_routes.h"

#include "core/routes.h"

namespace {

class NoDrillRoutes : public DrillRoutes {
public:
    void showDrill(const drills::pages::DrillArgs&) override {}
    void showDrillResult(const drills::pages::DrillResultArgs&) override {}
};

} // namespace

DrillRoutes& DrillRoutes::current()
{
    // A function-local static, built once, outlives every caller.
    static NoDrillRoutes nowhere;
    return providedRoutes<DrillRoutes>(nowhere);
}
