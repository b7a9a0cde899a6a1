#include "firebase_layer.h"

#include "build_settings.h"
#include "core/log.h"

FirebaseOptions FirebaseOptions::fromBuildSettings()
{
    return FirebaseOptions{
        QString::fromUtf8(buildsettings::firebaseApiKey),
        QString::fromUtf8(buildsettings::firebaseAppId),
        QString::fromUtf8(buildsettings::firebaseSenderId),
        QString::fromUtf8(buildsettings::firebaseProjectId),
    };
}

QCoro::Task<> FirebaseLayer::initializeApp(std::optional<FirebaseOptions> options)
{
    // The API key is a credential of the project: only the project id is named in the log.
    if (options)
        log(QStringLiteral("Firebase initialised with the app's options for project ") + options->projectId);
    else
        log(QStringLiteral("Firebase initialised with the platform's default configuration"));
    m_options = std::move(options);
    m_initialized = true;
    co_return;
}
