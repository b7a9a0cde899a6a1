#pragma once

#include <QSize>

// The sizes of the dashboard, all taken from the window's size W x H (not the pane's): the side margin
// switches at W > 800, the vertical gaps exist only at W >= 600, and the Daily Test block and the
// notification card take fixed fractions of W at W >= 1250 (below that each takes the whole column).
struct DashboardMetrics {
    static constexpr int wideMarginFrom = 801;
    static constexpr int gapsFrom = 600;
    static constexpr int fractionalBlocksFrom = 1250;
    static constexpr int columnMargin = 5;

    int sideMargin = 10;
    bool hasGaps = false;
    int topGap = 0;             // 3 % of H
    int secondTopGap = 0;       // 2.2 % of H
    int afterCarouselGap = 0;   // 3 % of H
    int sectionGap = 0;         // 3.5 % of H, before the wrapping row and around the lecture list
    int finalGap = 0;           // 4 % of H, at every width
    QSize carousel;             // 0.8 W x 0.35 H
    int slideHeight = 0;        // 0.3 H
    int dailyTestWidth = -1;    // W / 2.5, or -1 for the whole column
    int notificationWidth = -1; // W / 3, or -1 for the whole column

    static DashboardMetrics forWindow(const QSize& window);
    bool operator==(const DashboardMetrics&) const = default;
};
