#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The sizes of a drill tile: the desktop's by default.
struct DrillTileLook {
    int tileHeight = 200;
    int pictureSize = 100;
    int labelPixels = 16;
    int labelGap = 14;
};

// A Daily Test tile: a white card (elevation 3, corners of radius 10) with a square picture above its
// label; the whole card is the tap target. The desktop's tiles are 200 high with a 100 x 100 picture,
// the phone's 100 high with a 40 x 40 one.
class DashboardDrillTile : public QAbstractButton {
    Q_OBJECT
public:
    using Look = DrillTileLook;
    static constexpr int tileHeight = 200;
    static constexpr int pictureSize = 100;
    static Look phoneLook() { return {100, 40, 14, 8}; }

    DashboardDrillTile(const QString& label, const QString& picturePath, Look look = {},
                       QWidget* parent = nullptr);

    const QString& picturePath() const { return m_picturePath; }
    const Look& look() const { return m_look; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QString m_picturePath;
    QPixmap m_picture;
};
