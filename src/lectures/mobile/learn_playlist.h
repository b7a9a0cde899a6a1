#pragma once

#include "lectures/page_names.h"
#include "widgets/page.h"

#include <QPointer>

#include <array>
#include <memory>

#include "widgets/bottom_sheet.h"
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class VideoPlayer;
class VideoView;
class WakeLock;

// The phone lecture player: the video at the top with its controls and a settings icon over its corner
// (the playback speeds), and below it the subject's recorded lectures, each with a "Play" that replaces
// the player. The page owns one player at a time and releases it when it is replaced and when the page
// closes. The video pauses by itself while it is wholly scrolled out of sight and goes on when it is
// wholly in sight again, and the screen stays awake while a video is on the page.
class LearnPlaylist : public Page {
    Q_OBJECT
public:
    static constexpr std::array<double, 9> speeds{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0};

    explicit LearnPlaylist(const lectures::pages::LearnPlaylistArgs& args, QWidget* parent = nullptr);
    ~LearnPlaylist() override;

    VideoPlayer* player() const { return m_player.get(); }
    VideoView* videoView() const { return m_view; }
    const QString& title() const { return m_title; }
    double selectedSpeed() const { return m_selectedSpeed; }
    bool isAutoPaused() const { return m_autoPaused; }
    QWidget* fullScreenWindow() const { return m_fullScreen.data(); }
    QScrollArea* scrollArea() const { return m_scroll; }
    BottomSheet* settingsSheet() const { return m_settingsSheet; }
    BottomSheet* speedSheet() const { return m_speedSheet; }

    // Releases the current player, puts the speed back to normal and makes a player for url.
    void nexVideoPlay(const QString& url);
    void setVideoSpeed(double speed);
    // The share of the player area inside the visible part of the list, 0 to 1.
    double visibleFraction() const;

    void openSettings();
    void openSpeeds();
    void chooseSpeed(double speed);
    void openFullScreen();
    void closeFullScreen();

    void setLive(bool live) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makePlayer(const QString& url);
    void releasePlayer();
    void redraw();
    void play(int index);
    void autoPause();
    void autoResume();
    bool isPlayerPlaced() const;
    void watchVisibility();
    void placePlayerArea();

    std::unique_ptr<VideoPlayer> m_player;
    std::unique_ptr<WakeLock> m_wakeLock;
    QPointer<QWidget> m_fullScreen; // a window of its own, which also goes when the window manager closes it
    QLabel* m_titleLabel;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QWidget* m_playerArea;
    VideoView* m_view;
    QToolButton* m_settings;
    QWidget* m_list = nullptr;
    QPointer<BottomSheet> m_settingsSheet;
    QPointer<BottomSheet> m_speedSheet;
    QString m_title;
    double m_selectedSpeed = 1.0;
    bool m_autoPaused = false;
    double m_lastFraction = -1; // the watch starts anew with each player, its first report included
};
