#include "client_app.h"

#include "holder_table.h"

#include "app_pages.h"

#include "build_settings.h"
#include "platform/device_info.h"
#include "shell/start_up.h"

ClientApp::ClientApp(SplashTimings splash)
    : m_ipEcho(&m_network, QUrl(QString::fromUtf8(buildsettings::ipEchoUrl)))
    , m_splash(splash)
{
    // The splash's logo is decoded on a worker thread while the start-up steps run.
    m_images.prepareAsset(QString::fromLatin1(ConstentSplashScreen::logoPath));
    HolderRegistry::setCurrent(&m_registry);
    m_registry.provide<WebService>(&m_web);
    m_registry.provide<Preferences>(&m_preferences);
    m_registry.provide<CredentialStore>(&m_credentials);
    m_registry.provide<LinkOpener>(&m_links);
    m_registry.provide<AppExit>(&m_exit);
    m_registry.provide<TickSource>(&m_ticks);
    m_registry.provide<ImageLoader>(&m_images);
    m_registry.provide<PaneTable>(&m_panes);
    m_registry.provide<VideoEngine>(&m_video);
    m_registry.provide<GoogleSignInClient>(&m_googleSignIn);
    m_routes.provideTo(m_registry);
    m_paneRoutes.provideTo(m_registry);
}

ClientApp::~ClientApp()
{
    // The window's pages look holders up while they close, so it goes before the registry.
    m_window.reset();
}

QCoro::Task<> ClientApp::start()
{
    // The window is built only after the steps: its splash starts restoring the session and counting its
    // wait at once, and the home page's load sends the IP address the look-up found.
    co_await StartUp({m_firebase, m_push, m_localNotifications, m_ipEcho, m_video}, DeviceInfo::platform())
        .run();
    HolderTable::registerAll(m_registry);
    m_window = std::make_unique<MyApp>(m_registry, m_splash);
    AppPages::registerAll(*m_window->navigator(), m_panes);
    // libVLC's instance is made once the first frame is on the screen, so it never delays it; a player
    // opened before it is ready waits for it.
    const QWidget* window = m_window.get();
    m_firstFrame = std::make_unique<FirstPaintMarker>(
        [window](const QObject* object) {
            const auto* widget = qobject_cast<const QWidget*>(object);
            return widget && widget->window() == window;
        },
        [this] {
            QMetaObject::invokeMethod(
                &m_video, [this] { m_video.startInitialising(); }, Qt::QueuedConnection);
        });
    m_window->show();
}
