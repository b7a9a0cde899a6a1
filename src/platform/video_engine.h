#pragma once

#include "core/web_service.h"

#include <QCoroTask>
#include <QFuture>
#include <QStringList>

#include <chrono>
#include <memory>
#include <vector>

class MediaRelay;
class VideoPlayer;
struct libvlc_instance_t;

// The one libVLC engine of the process, created at start-up and used by every player.
class VideoEngine {
public:
    // requestTimeout: how long a media server may take to answer a request of a player.
    explicit VideoEngine(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout);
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

    std::chrono::milliseconds requestTimeout() const { return m_requestTimeout; }
    // The loopback relay through which every player fetches its media.
    MediaRelay& relay();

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

    std::chrono::milliseconds m_requestTimeout;
    bool m_backendRegistered = false;
    bool m_started = false;
    bool m_done = false;
    QFuture<libvlc_instance_t*> m_creation;
    libvlc_instance_t* m_instance = nullptr;
    std::unique_ptr<MediaRelay> m_relay;
    std::vector<VideoPlayer*> m_players;
    std::unique_ptr<VideoPlayer> m_lecturePlayer;
};
