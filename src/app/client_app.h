#pragma once

#include "accounts/loopback_google_sign_in_client.h"
#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/timer_tick_source.h"
#include "core/web_service.h"
#include "first_paint_marker.h"
#include "pane_routes.h"
#include "platform/app_exit.h"
#include "platform/firebase_layer.h"
#include "platform/google_sign_in_client.h"
#include "platform/ip_echo.h"
#include "platform/keychain_credential_store.h"
#include "platform/link_opener.h"
#include "platform/local_notifications.h"
#include "platform/push_messaging.h"
#include "platform/video_engine.h"
#include "screen_set_routes.h"
#include "shell/pages/constent_splash_screen.h"
#include "shell/pages/my_app.h"
#include "widgets/image_loader.h"
#include "widgets/pane_table.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

#include <memory>

// The client's services and its start-up: the platform steps in order, then the holders and the root
// window, and once its first frame is painted the libVLC instance on a worker. The entry point and the
// start-up benchmark run the same sequence.
class ClientApp {
public:
    // Tests may lengthen or shorten the splash's waits.
    explicit ClientApp(SplashTimings splash = {});
    ~ClientApp();

    QCoro::Task<> start();
    MyApp* window() const { return m_window.get(); }
    HolderRegistry& registry() { return m_registry; }
    VideoEngine& video() { return m_video; }

private:
    FirebaseLayer m_firebase;
    PushMessaging m_push;
    LocalNotifications m_localNotifications;
    QNetworkAccessManager m_network;
    IpEcho m_ipEcho;
    VideoEngine m_video;
    WebService m_web;
    Preferences m_preferences;
    KeychainCredentialStore m_credentials;
    LinkOpener m_links;
    AppExit m_exit;
    TimerTickSource m_ticks;
    ImageLoader m_images;
    PaneTable m_panes;
    ScreenSetRoutes m_routes;
    PaneRoutes m_paneRoutes;
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    UnavailableGoogleSignInClient m_googleSignIn; // stands where the platform's picker goes
#else
    // A desktop running the phone set signs in to Google through the browser, as the desktop set does.
    LoopbackGoogleSignInClient m_googleSignIn;
#endif
    HolderRegistry m_registry;
    SplashTimings m_splash;
    std::unique_ptr<MyApp> m_window;
    std::unique_ptr<FirstPaintMarker> m_firstFrame;
};
