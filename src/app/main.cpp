#include "holder_table.h"

#include "build_settings.h"
#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/web_service.h"
#include "platform/device_info.h"
#include "platform/firebase_layer.h"
#include "platform/ip_echo.h"
#include "platform/keychain_credential_store.h"
#include "platform/link_opener.h"
#include "platform/local_notifications.h"
#include "platform/push_messaging.h"
#include "platform/video_engine.h"
#include "shell/my_app.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QNetworkAccessManager>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MyApp::applyTheme(app);

    FirebaseLayer firebase;
    PushMessaging push;
    LocalNotifications localNotifications;
    QNetworkAccessManager network;
    IpEcho ipEcho(&network, QUrl(QString::fromUtf8(buildsettings::ipEchoUrl)));
    VideoEngine video;

    WebService web;
    Preferences preferences;
    KeychainCredentialStore credentials;
    LinkOpener links;
    HolderRegistry registry;
    HolderRegistry::setCurrent(&registry);
    registry.provide<WebService>(&web);
    registry.provide<Preferences>(&preferences);
    registry.provide<CredentialStore>(&credentials);
    registry.provide<LinkOpener>(&links);
    registry.provide<VideoEngine>(&video);

    std::unique_ptr<MyApp> window;
    auto startUp = [&]() -> QCoro::Task<> {
        co_await StartUp({firebase, push, localNotifications, ipEcho, video}, DeviceInfo::platform()).run();
        HolderTable::registerAll(registry);
        window = std::make_unique<MyApp>(registry);
        window->show();
    };
    QCoro::Task<> running = startUp();
    const int code = app.exec();
    window.reset();
    return code;
}
