#pragma once

#include "dashboard_drill_tile.h"

#include <QFont>
#include <QWidget>

// The sizes of the Daily Test block: the desktop's by default.
struct DrillTilesLook {
    DrillTileLook tile;
    int headingPixels = 25;
    QFont::Weight headingWeight = QFont::Medium;
};

// The Daily Test block: the heading and the two drill tiles side by side, 10 apart. A tile's tap prints
// the stored score and starts its drill with the given length. The desktop's heading is 25 medium, the
// phone's 18 bold above its smaller tiles.
class DashboardDrillTiles : public QWidget {
    Q_OBJECT
public:
    using Look = DrillTilesLook;
    static Look phoneLook() { return {DashboardDrillTile::phoneLook(), 18, QFont::Bold}; }

    DashboardDrillTiles(int drillLength, QWidget* parent = nullptr);
    DashboardDrillTiles(int drillLength, const Look& look, QWidget* parent = nullptr);

    int drillLength() const { return m_drillLength; }
    DashboardDrillTile* speedMathTile() const { return m_speedMath; }
    DashboardDrillTile* vocabularyTile() const { return m_vocabulary; }

private:
    int m_drillLength;
    DashboardDrillTile* m_speedMath;
    DashboardDrillTile* m_vocabulary;
};
