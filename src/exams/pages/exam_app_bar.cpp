/*
 * Makes the mock-test app bar from PageAppBar, with a plain-text title so markup characters show
 * as typed, set bold at 18.
 */
#include "exam_app_bar.h"

#include "widgets/page_app_bar.h"
#include "widgets/theme.h"

#include <QLabel>

PageAppBar* ExamAppBar::make(const QString& title, int arrowSize, QWidget* parent)
{
    auto* bar = new PageAppBar(title, PageAppBar::Look{arrowSize, 16, true}, parent);
    bar->title()->setTextFormat(Qt::PlainText);
    bar->title()->setFont(theme::font(18, QFont::Bold));
    return bar;
}
