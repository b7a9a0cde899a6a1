/*
 * Registers the desktop and phone exam pages with the navigator; each factory ignores the
 * arguments it is given and builds a fresh page.
 */
#include "exam_session_pages.h"

#include "exams/desktop/start_exam_screen.h"
#include "exams/mobile/questions_page.h"
#include "exams/pages.h"
#include "widgets/navigator.h"

void ExamSessionPages::registerAll(Navigator& navigator)
{
    navigator.registerPage(exams::pages::StartExamScreen,
                           [](const QVariantMap&) -> Page* { return new StartExamScreen; });
    navigator.registerPage(exams::pages::QuestionsPage,
                           [](const QVariantMap&) -> Page* { return new QuestionsPage; });
}
