#pragma once

#include "widgets/page.h"

#include <memory>

class ElevatedButtonWidget;
class ProgressRing;
class QLabel;
class QStackedLayout;
class VideoPlayer;
class VideoView;

// The demo video page: the introduction video on a player of its own, with the position read-out and
// "Restart", "Play"/"Pause" and "Forward 10s" at the bottom left. The page never starts playback itself.
// Until the opening of the video is over it shows a ring and only "Restart" is enabled; the player
// refuses play, pause and seek until the video is open, and after a failed opening.
class NewCheck : public Page {
    Q_OBJECT
public:
    static constexpr const char* title = "Video Player Example";

    // The introduction video: the build's address when it sets one, otherwise the introduction on the
    // media storage.
    static QString introVideoUrl();
    static constexpr const char* introVideoPath = "/lectures/videos/00_Introduction_To_Quorvia-1.mp4";

    explicit NewCheck(const QString& videoUrl, QWidget* parent = nullptr);
    ~NewCheck() override;

    bool isReady() const { return m_ready; }
    VideoPlayer* player() const { return m_player.get(); }
    QAbstractButton* backControl() const override;

    // Whole minutes, ":", whole seconds modulo 60, without leading zeros: 65.4 s reads "1:5".
    static QString positionText(qint64 ms);
    // The position in whole milliseconds (what is below a millisecond dropped) plus 10,000 ms.
    static qint64 forwardTarget(qint64 positionUs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initializeVideo();
    void placeControls();
    void rebuild();
    void restart();
    void playOrPause();
    void forward();
    void showPosition();

    std::unique_ptr<VideoPlayer> m_player;
    QAbstractButton* m_back = nullptr;
    QStackedLayout* m_body;
    ProgressRing* m_ring;
    VideoView* m_view;
    QWidget* m_controls = nullptr;
    QLabel* m_position;
    ElevatedButtonWidget* m_restart;
    ElevatedButtonWidget* m_playPause;
    ElevatedButtonWidget* m_forward;
    QString m_videoUrl;
    bool m_ready = false;
};
