/*
 * Registers the exam session pages with the navigator through ExamSessionPages.
 */
#include "exams_pages.h"

#include "exam_session_pages.h"

#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void ExamsPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    ExamSessionPages::registerAll(navigator);
    static_cast<void>(panes);
}
