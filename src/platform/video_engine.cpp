#include "video_engine.h"
#include "core/log.h"

#include <vlc/vlc.h>

#include <vector>

VideoEngine::~VideoEngine()
{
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

bool VideoEngine::initialise()
{
    if (m_tried)
        return m_instance != nullptr;
    m_tried = true;
    const QStringList args = arguments();
    std::vector<QByteArray> storage;
    storage.reserve(args.size());
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const QString& arg : args) {
        storage.push_back(arg.toUtf8());
        argv.push_back(storage.back().constData());
    }
    m_instance = libvlc_new(int(argv.size()), argv.data());
    if (!m_instance)
        logWarning("libVLC could not be initialised");
    return m_instance != nullptr;
}
