/*
 * Registers nothing: both arguments are taken and left unused.
 */
#include "drills_pages.h"

#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void DrillsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    static_cast<void>(navigator);
    static_cast<void>(panes);
}
