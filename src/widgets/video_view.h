#pragma once

#include "platform/video_player.h"

#include <QPointer>
#include <QWidget>

class ProgressRing;
class QLabel;
class QSlider;
class QToolButton;

// Paints a player's newest frame at its aspect ratio on black, and offers the standard controls below
// it: play and pause, a seek bar with the time, and the volume. It only looks at the player's frame
// sink, which outlives any view, and repaints when a frame arrives. A ring turns while the video opens
// and while it waits for data; a player in the error state shows an error sign in place of the picture.
class VideoView : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Contain, Cover };

    explicit VideoView(QWidget* parent = nullptr);

    void setPlayer(VideoPlayer* player);
    VideoPlayer* player() const { return m_player; }
    void setControlsVisible(bool visible);
    bool controlsVisible() const { return m_controlsVisible; }
    // Contain shows the whole picture; Cover fills the area and cuts what overflows.
    void setFit(Fit fit);
    // A full-screen button in the controls, which asks through fullScreenRequested.
    void setFullScreenButton(bool shown);

    // Frames painted since the view was made (each new frame counts once).
    int framesPainted() const { return m_painted; }
    // The area the last frame was drawn into.
    QRect pictureRect() const { return m_pictureRect; }
    bool showsError() const;
    bool showsLoading() const;

    QToolButton* playButton() const { return m_playPause; }
    QSlider* seekBar() const { return m_seek; }
    QSlider* volumeBar() const { return m_volume; }
    QLabel* timeLabel() const { return m_time; }

    static constexpr int controlsHeight = 40;
    // "m:ss" of a position, hours in front when there are any.
    static QString clockText(qint64 ms);

signals:
    void fullScreenRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect videoArea() const;
    void layoutControls();
    void updateState();
    void updateTime();
    void togglePlay();

    QPointer<VideoPlayer> m_player;
    QWidget* m_bar;
    QToolButton* m_playPause;
    QSlider* m_seek;
    QLabel* m_time;
    QSlider* m_volume;
    QToolButton* m_fullScreen;
    ProgressRing* m_ring;
    QList<QMetaObject::Connection> m_connections;
    bool m_controlsVisible = true;
    bool m_seeking = false;
    Fit m_fit = Fit::Contain;
    int m_painted = 0;
    int m_lastPresented = -1;
    QRect m_pictureRect;
};
