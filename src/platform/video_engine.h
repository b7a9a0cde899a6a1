#pragma once

#include "core/web_service.h"

#include <QCoroTask>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>
#include <vector>

class MediaRelay;
class VideoPlayer;
struct libvlc_instance_t;

// The one libVLC engine of the process, used by every player. Start-up only checks that the library is
// there; the instance is made on a worker thread once the first frame is painted, and a player made
// before it is ready waits for it.
class VideoEngine : public QObject {
    Q_OBJECT
public:
    // requestTimeout: how long a media server may take to answer a request of a player.
    explicit VideoEngine(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout,
                         QObject* parent = nullptr);
    ~VideoEngine() override;

    // The desktop video-player back end: the players of the lecture pages draw through libVLC.
    void registerPlayerBackend() { m_backendRegistered = true; }
    bool isBackendRegistered() const { return m_backendRegistered; }

    // Whether the libVLC library answers; it is loaded with the client, so this costs nothing.
    static bool isLibraryPresent();

    // Starts making the libVLC instance on a worker thread; a second call does nothing. Audio is off
    // when the environment sets QUORVIA_TEST (tests run on machines without sound).
    void startInitialising();
    bool isInitialising() const { return m_started && !m_done; }
    // The instance, waited for (started here when startInitialising was not called); later calls return
    // the first result.
    QCoro::Task<bool> initialise();
    bool isInitialised() const { return m_instance != nullptr; }
    // True once the making of the instance is over, whether it succeeded or not.
    bool isDone() const { return m_done; }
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

signals:
    // The making of the instance is over; ok tells whether there is one.
    void ready(bool ok);

private:
    static libvlc_instance_t* create();
    void finish(libvlc_instance_t* instance);

    std::chrono::milliseconds m_requestTimeout;
    bool m_backendRegistered = false;
    bool m_started = false;
    bool m_done = false;
    QFuture<libvlc_instance_t*> m_creation;
    QFutureWatcher<libvlc_instance_t*> m_watcher;
    libvlc_instance_t* m_instance = nullptr;
    std::unique_ptr<MediaRelay> m_relay;
    std::vector<VideoPlayer*> m_players;
    std::unique_ptr<VideoPlayer> m_lecturePlayer;
};
