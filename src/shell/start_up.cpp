/*
 * Prepares the platform services before the first page, running each asynchronous step to
 * completion before the next starts. The platform passed at construction decides which steps run
 * and with which Firebase options. The results go into the shared session: the push token in
 * fcmToken and the public address in deviceIp. The background-message handler is static so the
 * push service can call it with only the Firebase layer.
 */
#include "start_up.h"

#include "core/log.h"
#include "core/session.h"
#include "platform/firebase_layer.h"
#include "platform/ip_echo.h"
#include "platform/local_notifications.h"
#include "platform/push_messaging.h"
#include "platform/video_engine.h"

StartUp::StartUp(Services services, DeviceInfo::Platform platform)
    : m_services(services)
    , m_platform(platform)
{}

QCoro::Task<> StartUp::run()
{
    // Linux and macOS take the Windows branch everywhere.
    const bool desktop = m_platform == DeviceInfo::Platform::Windows;
    if (desktop)
        m_services.video.registerPlayerBackend();
    // Firebase comes before push setup, which registers a handler that itself calls into Firebase.
    co_await initialiseFirebase();
    if (!desktop)
        co_await setUpPush();
    co_await lookUpIpAddress();
    // Only the library is checked here: its instance is made on a worker once the first frame is
    // painted, so it never delays the window, and the first player waits for it.
    if (!VideoEngine::isLibraryPresent())
        logWarning(
            QStringLiteral("The video engine could not be initialised; recorded lectures will not play."));
}

QCoro::Task<> StartUp::initialiseFirebase()
{
    // iOS and Windows pass the options built into the application, while Android passes none.
    switch (m_platform) {
    case DeviceInfo::Platform::iOS:
        co_await m_services.firebase.initializeApp(FirebaseOptions::fromBuildSettings());
        break;
    case DeviceInfo::Platform::Windows:
        log(QStringLiteral("FirebaseOptions"));
        co_await m_services.firebase.initializeApp(FirebaseOptions::fromBuildSettings());
        break;
    case DeviceInfo::Platform::Android:
        co_await m_services.firebase.initializeApp(std::nullopt);
        break;
    }
}

QCoro::Task<> StartUp::setUpPush()
{
    FirebaseLayer& firebase = m_services.firebase;
    // The handler keeps a reference to the Firebase layer, so that object must outlive the push
    // service's use of the handler.
    m_services.push.onBackgroundMessage([&firebase](PushMessage message) {
        return firebaseMessagingBackgroundHandler(firebase, std::move(message));
    });
    // Only Android gets the high-importance notification channel created before notifications are
    // configured.
    if (m_platform == DeviceInfo::Platform::Android)
        co_await m_services.localNotifications.createNotificationChannel(
            AndroidNotificationChannel::highImportance());
    // The three flags switch on presentation of foreground notifications.
    co_await m_services.push.setForegroundNotificationPresentationOptions(true, true, true);
    const std::optional<QString> token = co_await m_services.push.getToken();
    // A missing token is stored as the literal text "null", not as an empty string.
    session().fcmToken = token.value_or(QStringLiteral("null"));
    // The token itself never reaches the log.
    log(QStringLiteral("fcmToken: "));
}

QCoro::Task<> StartUp::lookUpIpAddress()
{
    log(QStringLiteral("object"));
    const std::optional<QString> address = co_await m_services.ipEcho.lookUp();
    // When the lookup fails, deviceIp keeps whatever value it had before and startup carries on.
    if (!address) {
        log(QStringLiteral("Not able to find the Ip Address."));
        co_return;
    }
    log(*address);
    session().deviceIp = *address;
}

QCoro::Task<> StartUp::firebaseMessagingBackgroundHandler(FirebaseLayer& firebase, PushMessage message)
{
    // Firebase is initialised with no explicit options before the message id is logged.
    co_await firebase.initializeApp(std::nullopt);
    log(QStringLiteral("A bg message just showed up :  ") + message.messageId);
}
