#include "exams_pages.h"

#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void ExamsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    static_cast<void>(navigator);
    static_cast<void>(panes);
}
