#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QStringList>

struct libvlc_instance_t;

// The one libVLC engine of the process, created at start-up and used by every player.
class VideoEngine {
public:
    VideoEngine() = default;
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

private:
    static libvlc_instance_t* create();

    bool m_backendRegistered = false;
    bool m_started = false;
    bool m_done = false;
    QFuture<libvlc_instance_t*> m_creation;
    libvlc_instance_t* m_instance = nullptr;
};
