#pragma once

#include "widgets/page.h"

#include <QPointer>

class QVBoxLayout;
#include "platform/video_player.h"
class VideoView;

// The desktop pane "Learn" while a lecture plays: the video as high as the window with its controls,
// "Next Video", and the chosen subject's recorded lectures, each with a "Play" that switches the video
// on the same player. It plays through the client's one lecture player, which it takes over when it is
// made; when it goes it stops the player only if no newer page has taken it meanwhile. Rebuilding the
// list never touches the player.
class LectureVideoScreen : public Page {
    Q_OBJECT
public:
    explicit LectureVideoScreen(QWidget* parent = nullptr);
    ~LectureVideoScreen() override;

    VideoPlayer* player() const { return m_player; }
    VideoView* videoView() const { return m_view; }
    bool ownsPlayer() const;

    // "Next Video": the player plays its one media once, neither looped nor repeated.
    void check();

    void setLive(bool live) override;

private:
    void rebuildList();
    void play(int index);
    void applyWindowSize(const QSize& window);

    QPointer<VideoPlayer> m_player;
    int m_token = 0;
    VideoView* m_view;
    QVBoxLayout* m_column;
    QWidget* m_list = nullptr;
};
