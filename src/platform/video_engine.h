#pragma once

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

    // Creates the libVLC instance once; later calls return the first result. Audio is off when the
    // environment sets QUORVIA_TEST (tests run on machines without sound).
    bool initialise();
    bool isInitialised() const { return m_instance != nullptr; }
    libvlc_instance_t* instance() const { return m_instance; }
    static QStringList arguments();

private:
    bool m_backendRegistered = false;
    bool m_tried = false;
    libvlc_instance_t* m_instance = nullptr;
};
