#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QStringList>

#include <memory>
#include <vector>

class VideoPlayer;
struct libvlc_instance_t;

// The one libVLC engine of the process, created at start-up and used by every player.
class VideoEngine {
public:
    VideoEngine();
    ~VideoEngine();
    VideoEngine(const VideoEngine&) = delete;
    VideoEngine& operator=(const VideoEngine&) = delete;

    // The desktop video-player back end: the players of the lecture pages draw through libVLC.
    void registerPlayerBackend() { m_backendRegistered = true; }
    bool isBackendRegistered() const { return m_backendRegistered; }

    // Starts creating the libVLC instance on a worker thread, so its loading of the plugins does not
    // hold up the first window; a second call does nothing. Audio is off when the environment sets
    // QUORVIA_TEST (tests run on machines without sound).
    void startInitialising();
    // The instance, waited for (started here when startInitialising was not called); later calls return
    // the first result.
    QCoro::Task<bool> initialise();
    bool isInitialised() const { return m_instance != nullptr; }
    libvlc_instance_t* instance() const { return m_instance; }
    static QStringList arguments();

    // The desktop lecture player: one for the client, made on first use and kept until the engine
    // goes; the lecture pages take it over in turn (VideoPlayer::claim).
    VideoPlayer& lecturePlayer();
    // Every player alive stops (the end of a session).
    void stopAll();
    int playerCount() const { return int(m_players.size()); }
    // Players tell the engine that they exist.
    void addPlayer(VideoPlayer* player);
    void removePlayer(VideoPlayer* player);

private:
    static libvlc_instance_t* create();

    bool m_backendRegistered = false;
    bool m_started = false;
    bool m_done = false;
    QFuture<libvlc_instance_t*> m_creation;
    libvlc_instance_t* m_instance = nullptr;
    std::vector<VideoPlayer*> m_players;
    std::unique_ptr<VideoPlayer> m_lecturePlayer;
};
