/*
 * Looks up the provided panes, passing a static pane whose showPlayer does nothing to use when
 * none is provided.
 */
#include "lecture_panes.h"

#include "core/routes.h"

namespace {

class NoLecturePanes : public LecturePanes {
public:
    void showPlayer() override {}
};

} // namespace

LecturePanes& LecturePanes::current()
{
    static NoLecturePanes nowhere;
    return providedRoutes<LecturePanes>(nowhere);
}
