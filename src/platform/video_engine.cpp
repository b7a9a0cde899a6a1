#include "video_engine.h"

#include "core/log.h"

#include <QCoroFuture>
#include <QtConcurrent>

#include <vlc/vlc.h>

#include <vector>

VideoEngine::~VideoEngine()
{
    // An instance still being made is waited for, so that it is released too.
    if (m_started && !m_done)
        m_instance = m_creation.result();
    if (m_instance)
        libvlc_release(m_instance);
}

QStringList VideoEngine::arguments()
{
    QStringList args{QStringLiteral("--quiet"), QStringLiteral("--no-video-title-show")};
    // Test machines have no sound card; without this libVLC fills the log with audio errors.
    if (qEnvironmentVariableIsSet("QUORVIA_TEST"))
        args << QStringLiteral("--no-audio");
    return args;
}

libvlc_instance_t* VideoEngine::create()
{
    const QStringList args = arguments();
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

void VideoEngine::startInitialising()
{
    if (m_started)
        return;
    m_started = true;
    m_creation = QtConcurrent::run(&VideoEngine::create);
}

QCoro::Task<bool> VideoEngine::initialise()
{
    startInitialising();
    if (!m_done) {
        libvlc_instance_t* instance = co_await m_creation;
        if (!m_done) {
            m_done = true;
            m_instance = instance;
            if (!m_instance)
                logWarning("libVLC could not be initialised");
        }
    }
    co_return m_instance != nullptr;
}
