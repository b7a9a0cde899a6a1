#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A Daily Test tile: a white card (elevation 3, corners of radius 10) with a 100 x 100 picture above its
// label; the whole card is the tap target.
class DashboardDrillTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int tileHeight = 200;
    static constexpr int pictureSize = 100;

    DashboardDrillTile(const QString& label, const QString& picturePath, QWidget* parent = nullptr);

    const QString& picturePath() const { return m_picturePath; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picturePath;
    QPixmap m_picture;
};
