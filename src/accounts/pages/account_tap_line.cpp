/*
 * Makes a rich-text label act as one tap target: a left-button release inside the label emits
 * tapped.
 */
#include "account_tap_line.h"

#include <QMouseEvent>

AccountTapLine::AccountTapLine(const QString& richText, QWidget* parent)
    : QLabel(richText, parent)
{
    setTextFormat(Qt::RichText);
    setCursor(Qt::PointingHandCursor);
}

void AccountTapLine::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Because the release point is checked, a press that is dragged off the label before release
    // does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}
