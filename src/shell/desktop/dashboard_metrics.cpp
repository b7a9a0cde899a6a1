/*
 * Turns a window size into dashboard sizes by rounding fractions. For example, 1280 x 720 gives a
 * margin of 40, a carousel of 1024 x 252, slides of 216, and blocks 512 and 426 wide.
 */
#include "dashboard_metrics.h"

#include <QtMath>

DashboardMetrics DashboardMetrics::forWindow(const QSize& window)
{
    // Negative sizes count as 0.
    const int w = qMax(0, window.width());
    const int h = qMax(0, window.height());
    const auto ofHeight = [h](double fraction) { return qRound(h * fraction); };

    DashboardMetrics m;
    m.sideMargin = w >= wideMarginFrom ? 40 : 10;
    m.hasGaps = w >= gapsFrom;
    if (m.hasGaps) {
        m.topGap = ofHeight(0.03);
        m.secondTopGap = ofHeight(0.022);
        m.afterCarouselGap = ofHeight(0.03);
        m.sectionGap = ofHeight(0.035);
    }
    m.finalGap = ofHeight(0.04);
    m.carousel = QSize(qRound(w * 0.8), ofHeight(0.35));
    m.slideHeight = ofHeight(0.3);
    if (w >= fractionalBlocksFrom) {
        m.dailyTestWidth = qFloor(w / 2.5);
        m.notificationWidth = qFloor(w / 3.0);
    }
    return m;
}
