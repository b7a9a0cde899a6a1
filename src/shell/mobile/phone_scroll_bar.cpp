/*
 * Restyles a scroll area's vertical bar through a style sheet: 4 px wide, a transparent track, a
 * rounded 30 px minimum handle in the theme colour, and zero-height arrow buttons. A null area is
 * ignored.
 */
#include "phone_scroll_bar.h"
#include "widgets/theme.h"

#include <QScrollArea>
#include <QScrollBar>

void PhoneScrollBar::apply(QScrollArea* area)
{
    if (!area)
        return;
    // The handle colour is passed as #AARRGGBB, so its alpha survives.
    area->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 4px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 2px;"
                       " min-height: 30px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
            .arg(theme::scrollHandle().name(QColor::HexArgb)));
}
