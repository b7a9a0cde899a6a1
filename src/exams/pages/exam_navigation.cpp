/*
 * Opens the mock-test pages by name through the navigator service in the holder registry. The
 * shortcuts only pick a page name and its arguments.
 */
#include "exam_navigation.h"

#include "exams/page_names.h"

#include "core/holder_registry.h"
#include "widgets/navigator.h"

void ExamNavigation::open(const QString& page, const QVariantMap& args)
{
    // With no Navigator registered, the call does nothing.
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

void ExamNavigation::openInstructions(const catalogue::Mocks& mock)
{
    open(exams::pages::InstructionScreen, exams::pages::InstructionArgs{mock}.toArgs());
}

void ExamNavigation::openAnalysis()
{
    open(exams::pages::AnalyzeScreen);
}
