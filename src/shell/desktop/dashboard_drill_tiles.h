#pragma once

#include <QWidget>

class DashboardDrillTile;

// The Daily Test block: the heading and the two drill tiles side by side, 10 apart. A tile's tap prints
// the stored score and starts its drill with the given length.
class DashboardDrillTiles : public QWidget {
    Q_OBJECT
public:
    DashboardDrillTiles(int drillLength, QWidget* parent = nullptr);

    int drillLength() const { return m_drillLength; }
    DashboardDrillTile* speedMathTile() const { return m_speedMath; }
    DashboardDrillTile* vocabularyTile() const { return m_vocabulary; }

private:
    int m_drillLength;
    DashboardDrillTile* m_speedMath;
    DashboardDrillTile* m_vocabulary;
};
