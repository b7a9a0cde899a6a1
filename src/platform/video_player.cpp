#include "video_player.h"

#include "media_relay.h"
#include "video_engine.h"
#include "video_frame_sink.h"
#include "web_address.h"

#include "core/log.h"

#include <QPointer>

#include <vlc/vlc.h>

#include <array>
#include <cstring>

namespace {

constexpr std::array<libvlc_event_type_t, 9> playerEvents{
    libvlc_MediaPlayerOpening,          libvlc_MediaPlayerBuffering,   libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,           libvlc_MediaPlayerStopped,     libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerLengthChanged};

} // namespace

// What libVLC's threads see: the frame sink, the player handle for the size question, and the media
// generation each event is stamped with. The QObject is reached only through queued calls.
struct VideoPlayer::Callbacks {
    VideoPlayer* owner = nullptr;
    VideoFrameSink* sink = nullptr;
    libvlc_media_player_t* player = nullptr;
    std::atomic<int> generation{0};
    std::atomic<qint64> latestTime{0};
    std::atomic<bool> timePending{false};

    static void* lock(void* opaque, void** planes)
    {
        *planes = static_cast<Callbacks*>(opaque)->sink->beginPicture();
        return nullptr;
    }
    static void unlock(void* opaque, void*, void* const*)
    {
        static_cast<Callbacks*>(opaque)->sink->pictureWritten();
    }
    static void display(void* opaque, void*) { static_cast<Callbacks*>(opaque)->sink->present(); }

    static unsigned format(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                           unsigned* lines)
    {
        auto* self = static_cast<Callbacks*>(*opaque);
        // libVLC offers the padded decoder size; the video's own size keeps the picture unstretched.
        unsigned shownWidth = 0;
        unsigned shownHeight = 0;
        if (libvlc_video_get_size(self->player, 0, &shownWidth, &shownHeight) == 0 && shownWidth > 0 &&
            shownHeight > 0) {
            *width = shownWidth;
            *height = shownHeight;
        }
        // NOLINTNEXTLINE(bugprone-not-null-terminated-result): libVLC reads four characters, not a string
        std::memcpy(chroma, "RV32", 4);
        pitches[0] = self->sink->configure(*width, *height);
        lines[0] = *height;
        return 1;
    }
    static void cleanup(void* opaque) { static_cast<Callbacks*>(opaque)->sink->clear(); }

    static void event(const libvlc_event_t* event, void* opaque)
    {
        auto* self = static_cast<Callbacks*>(opaque);
        const int generation = self->generation.load();
        qint64 value = 0;
        if (event->type == libvlc_MediaPlayerTimeChanged) {
            // Time reports come often; one queued report carries the newest.
            self->latestTime = event->u.media_player_time_changed.new_time;
            if (self->timePending.exchange(true))
                return;
            value = -1;
        } else if (event->type == libvlc_MediaPlayerLengthChanged) {
            value = event->u.media_player_length_changed.new_length;
        } else if (event->type == libvlc_MediaParsedChanged) {
            value = event->u.media_parsed_changed.new_status;
        }
        const int type = event->type;
        VideoPlayer* owner = self->owner;
        QMetaObject::invokeMethod(
            owner,
            [owner, type, value, generation] {
                if (generation == owner->m_generation)
                    owner->onEvent(type, value);
                else if (type == libvlc_MediaPlayerTimeChanged)
                    owner->m_callbacks->timePending = false;
            },
            Qt::QueuedConnection);
    }
};

VideoPlayer::VideoPlayer(VideoEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_frames(std::make_unique<VideoFrameSink>())
    , m_callbacks(std::make_unique<Callbacks>())
{
    m_callbacks->owner = this;
    m_callbacks->sink = m_frames.get();
    m_stallWatch.setSingleShot(true);
    m_stallWatch.setInterval(stallGap);
    connect(&m_stallWatch, &QTimer::timeout, this, [this] { setStalled(true); });
    if (!engine) {
        logWarning(QStringLiteral("No video engine: the player shows nothing"));
        return;
    }
    engine->addPlayer(this);
    connect(&engine->relay(), &MediaRelay::timedOut, this, [this](const QUrl& address) {
        if (!m_relayed.isEmpty() && address == m_relayed)
            fail(QStringLiteral("The media server sent nothing in time: "));
    });
    if (engine->isDone()) {
        attach(engine->instance());
        return;
    }
    // The instance is still being made (or not yet begun): the player waits for it.
    m_waiting = true;
    connect(engine, &VideoEngine::ready, this, [this] {
        m_waiting = false;
        attach(m_engine->instance());
        openWhenReady();
    });
    engine->startInitialising();
}

void VideoPlayer::attach(libvlc_instance_t* instance)
{
    if (!instance) {
        logWarning(QStringLiteral("No video engine: the player shows nothing"));
        return;
    }
    m_player = libvlc_media_player_new(instance);
    if (!m_player) {
        logWarning(QStringLiteral("libVLC could not make a media player"));
        return;
    }
    m_callbacks->player = m_player;
    libvlc_video_set_callbacks(m_player, &Callbacks::lock, &Callbacks::unlock, &Callbacks::display,
                               m_callbacks.get());
    libvlc_video_set_format_callbacks(m_player, &Callbacks::format, &Callbacks::cleanup);
    if (libvlc_event_manager_t* events = libvlc_media_player_event_manager(m_player)) {
        for (libvlc_event_type_t type : playerEvents) {
            if (libvlc_event_attach(events, type, &Callbacks::event, m_callbacks.get()) != 0)
                logWarning(QStringLiteral("libVLC refused a player event"));
        }
    }
}

void VideoPlayer::openWhenReady()
{
    if (!m_pending)
        return;
    const auto [address, mode] = *std::exchange(m_pending, std::nullopt);
    startNow(address, mode);
}

VideoPlayer::~VideoPlayer()
{
    if (m_engine)
        m_engine->removePlayer(this);
    if (!m_player)
        return;
    if (libvlc_event_manager_t* events = libvlc_media_player_event_manager(m_player)) {
        for (libvlc_event_type_t type : playerEvents)
            libvlc_event_detach(events, type, &Callbacks::event, m_callbacks.get());
    }
    dropParsing();
    // Stopping joins libVLC's threads, so no callback reaches the sink once it returns.
    libvlc_media_player_stop(m_player);
    libvlc_media_player_release(m_player);
    forgetRelayed();
}

bool VideoPlayer::setMedia(const QString& address)
{
    dropParsing();
    forgetRelayed();
    m_address = address;
    m_prepared = false;
    m_preparing = false;
    m_frames->clear();
    setTime(0);
    if (m_length != 0) {
        m_length = 0;
        emit lengthChanged(0);
    }
    const QUrl url = WebAddress::parse(address);
    libvlc_media_t* media = nullptr;
    if (!WebAddress::isWeb(url)) {
        log(QStringLiteral("The player opens only http and https addresses, not: ") + address);
    } else if (m_player) {
        // libVLC sees only the relay, which follows no redirect but to another http or https address.
        m_relayed = m_engine->relay().addressFor(url);
        if (m_relayed.isValid())
            media = libvlc_media_new_location(m_engine->instance(), m_relayed.toEncoded().constData());
    }
    if (!media) {
        if (m_player && m_hasMedia)
            libvlc_media_player_stop(m_player);
        ++m_generation;
        m_callbacks->generation = m_generation;
        m_hasMedia = false;
        setState(State::Error);
        return false;
    }
    // Two decoder threads keep up with a lecture's video; one per core would hold a picture set each.
    libvlc_media_add_option(media, ":avcodec-threads=2");
    // Setting the media stops the one before; its last reports carry the old generation and are dropped.
    libvlc_media_player_set_media(m_player, media);
    ++m_generation;
    m_callbacks->generation = m_generation;
    m_hasMedia = true;
    m_parsing = media; // released by dropParsing, or here when nothing is to be parsed
    if (m_rate != 1.0)
        libvlc_media_player_set_rate(m_player, float(m_rate));
    return true;
}

void VideoPlayer::forgetRelayed()
{
    if (m_relayed.isEmpty())
        return;
    // Only a player with an engine relays media; the destructor runs this for every player.
    if (m_engine)
        m_engine->relay().forget(m_relayed);
    m_relayed.clear();
}

void VideoPlayer::dropParsing()
{
    if (!m_parsing)
        return;
    // libVLC aborts on detaching a listener it does not have, so only an attached one is detached.
    if (m_parseWatched) {
        if (libvlc_event_manager_t* events = libvlc_media_event_manager(m_parsing))
            libvlc_event_detach(events, libvlc_MediaParsedChanged, &Callbacks::event, m_callbacks.get());
        m_parseWatched = false;
    }
    if (m_preparing)
        libvlc_media_parse_stop(m_parsing);
    libvlc_media_release(m_parsing);
    m_parsing = nullptr;
}

bool VideoPlayer::open(const QString& address, bool autoStart)
{
    return start(address, autoStart ? Start::Play : Start::Idle);
}

bool VideoPlayer::prepare(const QString& address)
{
    return start(address, Start::Prepare);
}

bool VideoPlayer::start(const QString& address, Start mode)
{
    m_holdPaused = false;
    m_pausedByCover = false;
    if (!m_waiting)
        return startNow(address, mode);
    // Remembered until the engine is ready; what is not http or https is refused at once all the same.
    if (!WebAddress::isWeb(address)) {
        m_pending.reset();
        return startNow(address, mode);
    }
    m_address = address;
    m_pending = std::pair{address, mode};
    setState(mode == Start::Idle ? State::Idle : State::Opening);
    return true;
}

bool VideoPlayer::startNow(const QString& address, Start mode)
{
    if (mode == Start::Prepare)
        return prepareNow(address);
    if (!setMedia(address))
        return false;
    dropParsing();
    m_prepared = true;
    if (mode == Start::Idle) {
        setState(State::Idle);
        return true;
    }
    if (libvlc_media_player_play(m_player) != 0) {
        setState(State::Error);
        return false;
    }
    setState(State::Opening);
    return true;
}

bool VideoPlayer::prepareNow(const QString& address)
{
    if (!setMedia(address)) {
        // The outcome is told the same way as a late failure, on the next turn.
        QMetaObject::invokeMethod(
            this, [this] { emit prepared(false); }, Qt::QueuedConnection);
        return false;
    }
    m_preparing = true;
    setState(State::Opening);
    libvlc_event_manager_t* events = libvlc_media_event_manager(m_parsing);
    m_parseWatched = events && libvlc_event_attach(events, libvlc_MediaParsedChanged, &Callbacks::event,
                                                   m_callbacks.get()) == 0;
    const int timeoutMs = int(m_engine->requestTimeout().count());
    if (!m_parseWatched ||
        libvlc_media_parse_with_options(m_parsing, libvlc_media_parse_network, timeoutMs) != 0) {
        onEvent(libvlc_MediaParsedChanged, libvlc_media_parsed_status_failed);
        return false;
    }
    return true;
}

bool VideoPlayer::isLoading() const
{
    return m_state == State::Opening || m_state == State::Buffering || m_stalled;
}

bool VideoPlayer::isStarting() const
{
    const bool opening = m_state == State::Opening || m_state == State::Buffering;
    const bool preparing = m_preparing || (m_pending && m_pending->second == Start::Prepare);
    return opening && !preparing;
}

void VideoPlayer::setCovered(bool covered)
{
    if (covered && (isPlaying() || isStarting())) {
        pause();
        m_pausedByCover = true;
    } else if (!covered && m_pausedByCover) {
        m_pausedByCover = false;
        play();
    }
}

bool VideoPlayer::acceptsControls() const
{
    return m_player && m_hasMedia && m_prepared && m_state != State::Error;
}

void VideoPlayer::play()
{
    m_holdPaused = false;
    if (!acceptsControls() || m_state == State::Playing)
        return;
    // A media that ended (or was stopped) plays again from its beginning.
    if (m_state == State::Ended)
        libvlc_media_player_stop(m_player);
    if (m_state == State::Ended || m_state == State::Stopped)
        setTime(0);
    if (libvlc_media_player_play(m_player) != 0) {
        setState(State::Error);
        return;
    }
    if (m_state != State::Paused)
        setState(State::Opening);
}

void VideoPlayer::pause()
{
    // libVLC cannot pause a media that has not started yet: the pause waits for the start.
    if (isStarting()) {
        m_holdPaused = true;
        return;
    }
    if (acceptsControls() && m_state == State::Playing)
        libvlc_media_player_set_pause(m_player, 1);
}

void VideoPlayer::stop()
{
    if (m_pending && m_pending->second == Start::Play) {
        m_pending->second = Start::Idle;
        setState(State::Stopped);
    }
    if (!m_player || !m_hasMedia)
        return;
    libvlc_media_player_stop(m_player);
    m_frames->clear();
    if (m_state != State::Error)
        setState(State::Stopped);
}

void VideoPlayer::seek(qint64 ms)
{
    if (!acceptsControls())
        return;
    if (m_length > 0)
        ms = qBound<qint64>(0, ms, m_length);
    libvlc_media_player_set_time(m_player, libvlc_time_t(qMax<qint64>(0, ms)));
    setTime(qMax<qint64>(0, ms));
    watchProgress();
}

void VideoPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    // Without an audio output (the tests) libVLC refuses; the value is kept for when there is one.
    if (m_player)
        libvlc_audio_set_volume(m_player, m_volume);
}

void VideoPlayer::setRate(double rate)
{
    if (rate <= 0)
        return;
    m_rate = rate;
    if (m_player)
        libvlc_media_player_set_rate(m_player, float(rate));
}

bool VideoPlayer::stopIfOwner(int token)
{
    if (!isOwner(token))
        return false;
    stop();
    return true;
}

void VideoPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == State::Playing) {
        m_stallWatch.start();
    } else {
        m_stallWatch.stop();
        setStalled(false);
    }
    emit stateChanged(state);
}

// In play the time moves on with every report of libVLC; the watch starts again at each step.
void VideoPlayer::watchProgress()
{
    if (m_state != State::Playing)
        return;
    m_stallWatch.start();
    setStalled(false);
}

void VideoPlayer::setStalled(bool stalled)
{
    if (stalled == m_stalled)
        return;
    m_stalled = stalled;
    emit stalledChanged(stalled);
}

bool VideoPlayer::endsShort() const
{
    // libVLC reads a connection that broke off as the end of the media, and a container may state
    // another length than its media holds: the relay's count of the bytes tells, whatever the clock says.
    switch (m_engine ? m_engine->relay().delivery(m_relayed) : MediaRelay::Delivery::Unknown) {
    case MediaRelay::Delivery::Short:
        return true;
    case MediaRelay::Delivery::Whole:
        return false;
    case MediaRelay::Delivery::Unknown:
        break;
    }
    // A server that states no length leaves only the clock.
    const qint64 margin = qint64(double(endMargin.count()) * qMax(1.0, m_rate));
    return m_length > 0 && m_time < m_length - margin;
}

// The media failed after it was opened: libVLC lets it go, what it still reports of it is dropped, and
// the player stands in the error state until another media is opened.
void VideoPlayer::fail(const QString& why)
{
    if (m_state == State::Error)
        return;
    logWarning(why + WebAddress::parse(m_address).toDisplayString());
    ++m_generation;
    m_callbacks->generation = m_generation;
    if (m_preparing) {
        dropParsing();
        m_preparing = false;
        m_prepared = false;
        setState(State::Error);
        emit prepared(false);
        return;
    }
    if (m_player && m_hasMedia)
        libvlc_media_player_stop(m_player);
    setState(State::Error);
}

void VideoPlayer::setTime(qint64 ms)
{
    if (ms == m_time)
        return;
    m_time = ms;
    emit timeChanged(ms);
}

void VideoPlayer::onEvent(int type, qint64 value)
{
    switch (type) {
    case libvlc_MediaPlayerOpening:
        setState(State::Opening);
        break;
    case libvlc_MediaPlayerBuffering:
        if (m_state == State::Opening)
            setState(State::Buffering);
        break;
    case libvlc_MediaPlayerPlaying:
        if (m_holdPaused) {
            m_holdPaused = false;
            libvlc_media_player_set_pause(m_player, 1);
            setState(State::Paused);
            break;
        }
        setState(State::Playing);
        break;
    case libvlc_MediaPlayerPaused:
        setState(State::Paused);
        break;
    case libvlc_MediaPlayerStopped:
        if (m_state != State::Error && m_state != State::Ended)
            setState(State::Stopped);
        break;
    case libvlc_MediaPlayerEndReached:
        // A connection that broke off and could not be resumed reads as an end to libVLC.
        if (endsShort()) {
            fail(QStringLiteral("The video ended before its length: "));
            break;
        }
        // libVLC sends no last time report at the end.
        if (m_length > 0)
            setTime(m_length);
        setState(State::Ended);
        if (m_repeat)
            play();
        break;
    case libvlc_MediaPlayerEncounteredError:
        logWarning(QStringLiteral("The video could not be played: ") +
                   WebAddress::parse(m_address).toDisplayString());
        setState(State::Error);
        break;
    case libvlc_MediaPlayerTimeChanged:
        m_callbacks->timePending = false;
        if (m_state != State::Ended) {
            const qint64 before = m_time;
            setTime(m_callbacks->latestTime.load());
            if (m_time != before)
                watchProgress();
        }
        break;
    case libvlc_MediaParsedChanged:
        if (m_preparing) {
            m_preparing = false;
            const bool ok = value == libvlc_media_parsed_status_done;
            if (ok && m_parsing) {
                m_length = libvlc_media_get_duration(m_parsing);
                emit lengthChanged(m_length);
            }
            dropParsing();
            m_prepared = ok;
            setState(ok ? State::Idle : State::Error);
            emit prepared(ok);
        }
        break;
    case libvlc_MediaPlayerLengthChanged:
        if (value != m_length) {
            m_length = value;
            emit lengthChanged(value);
        }
        break;
    default:
        break;
    }
}
