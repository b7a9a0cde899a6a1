/*
 * Draws a bar of equal-width rounded segments, one for each entry of the status list, grey for 0
 * and green for any other value. setStatuses stores the list and schedules a repaint, and
 * paintEvent asks segment for each box so the drawing and any hit test share one geometry.
 */
#include "drill_status_bar.h"

#include "drill_look.h"

#include <QPainter>

DrillStatusBar::DrillStatusBar(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DrillStatusBar::setStatuses(const QList<int>& statuses)
{
    if (statuses == m_statuses)
        return;
    m_statuses = statuses;
    update();
}

QRectF DrillStatusBar::segment(int index) const
{
    // Each segment gets width()/count, less gap on both sides: at 300 px wide with 10 statuses,
    // segment 2 starts at 61.5 and is 27 wide; an empty list gives a share of 0 rather than
    // dividing by zero.
    const qreal share = m_statuses.isEmpty() ? 0 : qreal(width()) / qreal(m_statuses.size());
    return {index * share + gap, 0, qMax<qreal>(0, share - 2 * gap), qreal(barHeight)};
}

void DrillStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_statuses.size(); ++i) {
        painter.setBrush(m_statuses.at(i) == 0 ? drills::look::open() : drills::look::green());
        // The radius is more than half the height: the ends come out round.
        const QRectF box = segment(i);
        // cornerRadius 10 is clamped to half the shorter side, so the 8-high bar gets 4, and
        // segments narrower than 8 get less still.
        const qreal r = qMin<qreal>(cornerRadius, qMin(box.height(), box.width()) / 2);
        painter.drawRoundedRect(box, r, r);
    }
}
