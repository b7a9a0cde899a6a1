#pragma once

namespace drills::pages {
struct DrillArgs;
struct DrillResultArgs;
} // namespace drills::pages

// Where the drill flows go; the application's routes open the page or pane of the screen set that
// runs. Looked up like Routes.
class DrillRoutes {
public:
    virtual ~DrillRoutes() = default;

    // The drill's page, before its first question is asked for.
    virtual void showDrill(const drills::pages::DrillArgs& args) = 0;
    // The result of the drill just ended.
    virtual void showDrillResult(const drills::pages::DrillResultArgs& args) = 0;

    // The drill routes of the current holder registry; ones that go nowhere when none are provided.
    static DrillRoutes& current();
};
