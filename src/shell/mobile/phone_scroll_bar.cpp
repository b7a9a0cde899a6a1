#include "phone_scroll_bar.h"

#include <QScrollArea>
#include <QScrollBar>

void PhoneScrollBar::apply(QScrollArea* area)
{
    if (!area)
        return;
    area->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 4px; }"
                       "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 60); border-radius: 2px;"
                       " min-height: 30px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
}
