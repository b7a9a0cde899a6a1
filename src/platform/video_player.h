#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class VideoEngine;
class VideoFrameSink;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

// One libVLC media player. Frames go into its frame sink (which a VideoView paints), libVLC's events are
// queued to the UI thread, and every libVLC call that can fail is checked: a player without an engine,
// or one whose media cannot be opened, reports the error state and ignores the controls. A player made
// while the engine is still being made waits for it: what it was asked to open meanwhile opens then.
// Only http and https addresses are opened (parsed tolerantly, so a blank in a path works), and libVLC
// fetches them through the engine's relay, so a redirect elsewhere ends in the error state too.
//
// A media that fails after it began ends in the error state as well: one that ends short of its length
// (its server sent less than it announced, as the relay counts it), and one whose server sent nothing
// for the relay's time-out. A media delivered whole has ended at its end, whatever length its container
// states. While the picture stands still in play
// (no data comes), the player counts as stalled, and a view shows its ring.
//
// Several pages may share one player (the desktop lecture player): each takes it over with claim(), and
// a page that goes calls stopIfOwner() with its token, so an older page never stops a newer one's video.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Opening, Buffering, Playing, Paused, Stopped, Ended, Error };
    Q_ENUM(State)

    // How long the time may stand still in play before the player counts as stalled.
    static constexpr std::chrono::milliseconds stallGap{1000};
    // For a media whose server states no length, so that the relay cannot count what is missing: how far
    // short of its length an end may come at normal speed and still be the media's real end (libVLC's
    // last time report comes up to a quarter of a second of play before it); the margin grows with the
    // speed.
    static constexpr std::chrono::milliseconds endMargin{1000};

    explicit VideoPlayer(VideoEngine* engine, QObject* parent = nullptr);
    ~VideoPlayer() override;

    // True once the player stands on a libVLC player (after the engine's instance was made).
    bool isValid() const { return m_player != nullptr; }
    VideoFrameSink* frames() const { return m_frames.get(); }

    // Replaces the media with the address and, with autoStart, plays it from its beginning. False (and
    // the error state) when the address is not an http or https one or libVLC refuses it.
    bool open(const QString& address, bool autoStart = true);
    const QString& address() const { return m_address; }
    // Opens the address without playing it; prepared() tells when the opening is over and whether it
    // succeeded. Until then, and after a failure, play, pause and seek are refused.
    bool prepare(const QString& address);
    bool isPrepared() const { return m_prepared; }
    void play();
    // A media still opening is held: it pauses as soon as it starts, until play() is asked.
    void pause();
    // Stops playback and forgets the picture; the media stays for a later play().
    void stop();
    void seek(qint64 ms);
    // 0 to 100.
    void setVolume(int volume);
    int volume() const { return m_volume; }
    void setRate(double rate);
    double rate() const { return m_rate; }
    // Whether the end of the media starts it again; off unless asked for.
    void setRepeat(bool repeat) { m_repeat = repeat; }
    bool repeats() const { return m_repeat; }

    State state() const { return m_state; }
    bool isPlaying() const { return m_state == State::Playing; }
    // Playing, but the time has not moved on for stallGap: the media waits for data.
    bool isStalled() const { return m_stalled; }
    // What a view shows its ring for: the media opening, buffering or stalled.
    bool isLoading() const;
    // Opening a media to play it (also while waiting for the engine).
    bool isStarting() const;
    // A player whose page is covered by another pauses, also while its media is still opening; uncovered,
    // it plays again when the cover paused it.
    void setCovered(bool covered);
    bool hasMedia() const { return m_hasMedia; }
    qint64 time() const { return m_time; }
    qint64 length() const { return m_length; }

    // The owner token: claim() makes the caller the owner and returns its token.
    int claim() { return ++m_owner; }
    bool isOwner(int token) const { return token == m_owner; }
    // Stops playback when token still owns the player; true when it did.
    bool stopIfOwner(int token);

signals:
    void stateChanged(VideoPlayer::State state);
    void timeChanged(qint64 ms);
    void lengthChanged(qint64 ms);
    void prepared(bool ok);
    void stalledChanged(bool stalled);

private:
    struct Callbacks;
    enum class Start { Idle, Play, Prepare };

    void attach(libvlc_instance_t* instance);
    void openWhenReady();
    bool start(const QString& address, Start mode);
    bool startNow(const QString& address, Start mode);
    bool prepareNow(const QString& address);
    void setState(State state);
    void onEvent(int type, qint64 value);
    void setTime(qint64 ms);
    void watchProgress();
    void setStalled(bool stalled);
    bool endsShort() const;
    void fail(const QString& why);
    bool setMedia(const QString& address);
    void forgetRelayed();
    void dropParsing();
    bool acceptsControls() const;

    VideoEngine* m_engine;
    libvlc_media_player_t* m_player = nullptr;
    bool m_waiting = false;                             // for the engine's instance
    std::optional<std::pair<QString, Start>> m_pending; // what opens once the engine is ready
    QUrl m_relayed;                                     // the relay's address of the media
    libvlc_media_t* m_parsing = nullptr;                // the media being opened by prepare()
    std::unique_ptr<VideoFrameSink> m_frames;
    std::unique_ptr<Callbacks> m_callbacks;
    QTimer m_stallWatch;
    QString m_address;
    State m_state = State::Idle;
    bool m_hasMedia = false;
    bool m_preparing = false;
    bool m_parseWatched = false;
    bool m_prepared = false;
    bool m_repeat = false;
    bool m_holdPaused = false; // a pause asked while the media was opening
    bool m_pausedByCover = false;
    bool m_stalled = false;
    int m_volume = 100;
    double m_rate = 1.0;
    qint64 m_time = 0;
    qint64 m_length = 0;
    int m_owner = 0;
    int m_generation = 0; // events of a media replaced since are dropped
};
