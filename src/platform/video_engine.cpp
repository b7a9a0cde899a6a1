#include "video_engine.h"

#include "media_relay.h"
#include "video_player.h"

#include "core/log.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent>

#include <vlc/vlc.h>

#include <algorithm>
#include <vector>

VideoEngine::VideoEngine(std::chrono::milliseconds requestTimeout, QObject* parent)
    : QObject(parent)
    , m_requestTimeout(requestTimeout)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] { finish(m_creation.result()); });
}

VideoEngine::~VideoEngine()
{
    m_lecturePlayer.reset();
    // An instance still being made is waited for, so that it is released too.
    if (m_started && !m_done)
        m_instance = m_creation.result();
    if (m_instance)
        libvlc_release(m_instance);
}

bool VideoEngine::isLibraryPresent()
{
    const char* version = libvlc_get_version();
    return version && *version;
}

QStringList VideoEngine::arguments()
{
    QStringList args{QStringLiteral("--quiet"), QStringLiteral("--no-video-title-show")};
    // Test machines have no sound card; without this libVLC fills the log with audio errors.
    if (qEnvironmentVariableIsSet("QUORVIA_TEST"))
        args << QStringLiteral("--no-audio");
    return args;
}

namespace {

libvlc_instance_t* newInstance(const QStringList& args)
{
    std::vector<QByteArray> storage;
    storage.reserve(args.size());
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const QString& arg : args) {
        storage.push_back(arg.toUtf8());
        argv.push_back(storage.back().constData());
    }
    return libvlc_new(int(argv.size()), argv.data());
}

// An instance made from a missing or empty plugin cache knows no modules at all.
bool hasModules(libvlc_instance_t* instance)
{
    libvlc_module_description_t* filters = libvlc_video_filter_list_get(instance);
    const bool any = filters != nullptr;
    libvlc_module_description_list_release(filters);
    return any;
}

} // namespace

libvlc_instance_t* VideoEngine::create()
{
    // The plugin cache alone is read first: scanning every plugin folder for changes costs more than
    // the rest of the start-up of libVLC together.
    const QStringList args = arguments();
    libvlc_instance_t* instance = newInstance(args + QStringList{QStringLiteral("--no-plugins-scan")});
    if (instance && hasModules(instance))
        return instance;
    if (instance)
        libvlc_release(instance);
    return newInstance(args);
}

void VideoEngine::startInitialising()
{
    if (m_started)
        return;
    m_started = true;
    m_creation = QtConcurrent::run(&VideoEngine::create);
    m_watcher.setFuture(m_creation);
}

void VideoEngine::finish(libvlc_instance_t* instance)
{
    if (m_done)
        return;
    m_done = true;
    m_instance = instance;
    if (!m_instance)
        logWarning(QStringLiteral("libVLC could not be initialised"));
    emit ready(m_instance != nullptr);
}

QCoro::Task<bool> VideoEngine::initialise()
{
    startInitialising();
    if (!m_done) {
        // The wait resumes on the GUI thread even when the engine went meanwhile (its destructor waited
        // for the instance and released it): nothing of the engine is touched then.
        const QPointer<VideoEngine> self(this);
        libvlc_instance_t* instance = co_await m_creation;
        if (!self)
            co_return false;
        finish(instance);
    }
    co_return m_instance != nullptr;
}

MediaRelay& VideoEngine::relay()
{
    if (!m_relay)
        m_relay = std::make_unique<MediaRelay>(m_requestTimeout);
    return *m_relay;
}

VideoPlayer& VideoEngine::lecturePlayer()
{
    if (!m_lecturePlayer)
        m_lecturePlayer = std::make_unique<VideoPlayer>(this);
    return *m_lecturePlayer;
}

void VideoEngine::stopAll()
{
    const std::vector<VideoPlayer*> players = m_players;
    for (VideoPlayer* player : players)
        player->stop();
}

void VideoEngine::addPlayer(VideoPlayer* player)
{
    m_players.push_back(player);
}

void VideoEngine::removePlayer(VideoPlayer* player)
{
    m_players.erase(std::remove(m_players.begin(), m_players.end(), player), m_players.end());
}
