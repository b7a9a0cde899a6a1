/*
 * Paints a centred row of circles, one for each status, 10 across while the status is 0 and 15
 * otherwise, with 5 px on either side of each. dot works out each circle's box from the whole
 * list, and paintEvent fills those boxes grey or green.
 */
#include "drill_status_dots.h"

#include "drill_look.h"

#include <QPainter>

DrillStatusDots::DrillStatusDots(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DrillStatusDots::setStatuses(const QList<int>& statuses)
{
    if (statuses == m_statuses)
        return;
    m_statuses = statuses;
    update();
}

QRectF DrillStatusDots::dot(int index) const
{
    // The row's width sums each dot's diameter plus both spaces, and half of what is left becomes
    // the left margin: statuses 1,0,1 give 25+20+25 = 70, so in a 200-wide widget dot 1 starts at
    // 65+25+5 = 95 with its top at 2.5.
    int rowWidth = 0;
    for (int status : m_statuses)
        rowWidth += diameterOf(status) + 2 * space;
    qreal left = (width() - rowWidth) / 2.0;
    for (int i = 0; i < index; ++i)
        left += diameterOf(m_statuses.at(i)) + 2 * space;
    // QList::value gives 0 for an index out of range, so such an index gets an open-size circle.
    const int d = diameterOf(m_statuses.value(index));
    return {left + space, (rowHeight - d) / 2.0, qreal(d), qreal(d)};
}

void DrillStatusDots::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_statuses.size(); ++i) {
        painter.setBrush(m_statuses.at(i) == 0 ? drills::look::open() : drills::look::green());
        painter.drawEllipse(dot(i));
    }
}
