/*
 * A splash widget whose constructor starts two coroutines. One records the device type in the
 * session. The other restores the saved login and then, after a timed wait, opens either the home
 * or the login route. A QVariantAnimation, started on first show, moves the logo from far above
 * the centre to just below it, repainting on each value; offsets are in logo-size units. The logo
 * image is fetched lazily at the first paint.
 */
#include "constent_splash_screen.h"

#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

#include "core/credential_store.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/preferences.h"
#include "core/routes.h"
#include "core/session.h"
#include "core/session_store.h"
#include "platform/device_info.h"
#include "widgets/image_loader.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int logoSideSpace = 30;
}

ConstentSplashScreen::ConstentSplashScreen(std::chrono::milliseconds duration, SplashTimings timings,
                                           QWidget* parent)
    : QWidget(parent)
    , m_duration(duration)
    , m_timings(timings)
{
    // The coroutine task is not awaited; it starts at once and finishes on its own.
    getPlatform();
    m_controller.setDuration(int(duration.count()));
    m_controller.setStartValue(QPointF(0, -15));
    // The logo starts 15 logo heights above its centred position and ends 0.6 logo heights below
    // it.
    m_controller.setEndValue(QPointF(0, 0.6));
    m_controller.setEasingCurve(QEasingCurve::Linear);
    connect(&m_controller, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    getUserName();
}

QPointF ConstentSplashScreen::logoOffset() const
{
    // Until the animation first starts, the start value is reported. After it ends, m_started is
    // set, so the end value is reported.
    return m_controller.state() == QAbstractAnimation::Stopped && !m_started
               ? m_controller.startValue().toPointF()
               : m_controller.currentValue().toPointF();
}

QCoro::Task<QString> ConstentSplashScreen::getDeviceType()
{
    const DeviceInfo::Platform platform = DeviceInfo::platform();
    // Only non-Windows platforms wait for the device query before the name is returned.
    if (platform != DeviceInfo::Platform::Windows)
        co_await DeviceInfo::queryDeviceInfo();
    co_return DeviceInfo::platformName(platform);
}

QCoro::Task<> ConstentSplashScreen::getPlatform()
{
    const QString type = co_await getDeviceType();
    session().deviceType = type;
    log(QStringLiteral("Device type: ") + type);
}

QCoro::Task<> ConstentSplashScreen::getUserName()
{
    // The widget may be destroyed during the restore, so it is checked after the await.
    QPointer<ConstentSplashScreen> self(this);
    HolderRegistry& registry = holders();
    SessionStore store(*registry.service<Preferences>(), *registry.service<CredentialStore>());
    // Without a saved LoginUser key, the login page opens after noRecordWait.
    if (!registry.service<Preferences>()->contains(QStringLiteral("LoginUser"))) {
        after(m_timings.noRecordWait, &ConstentSplashScreen::nav);
        co_return;
    }
    log(QStringLiteral("SSSSSSS1"));
    const std::optional<SessionRecord> record = co_await store.restore();
    // Stops if the widget was destroyed or no record came back.
    if (!self || !record)
        co_return;
    m_isLogin = record->loginUser;
    Session& s = session();
    s.customersId = record->customersId;
    s.studentId = record->customersId;
    s.apiToken = record->apiToken;
    s.userMobile = record->userMobile;
    s.examCategoryId = 1;
    s.userEmail = record->userEmail;
    s.userName = record->userName;
    log(QStringLiteral("customers_id: ") + QString::number(s.customersId));
    log(QStringLiteral("GetData") + (m_isLogin ? QStringLiteral("true") : QStringLiteral("false")));
    // With the default 2 ms delay, the saved login flag picks either openHome or the login route.
    after(m_timings.restoreDelay, m_isLogin ? &ConstentSplashScreen::openHome : &ConstentSplashScreen::nav);
}

void ConstentSplashScreen::openHome()
{
    // Both loads are started without being waited for. The home route opens homeWait later whether
    // or not they have finished, and the timer is dropped if the splash is destroyed first.
    holders().get<HomeScreenProvider>().loadHomeScreenDetails();
    holders().get<NotificationsListProvider>().loadNotificationsList();
    QTimer::singleShot(m_timings.homeWait, this, [] { Routes::current().showHome(); });
}

void ConstentSplashScreen::nav()
{
    Routes::current().showLogin();
}

void ConstentSplashScreen::after(std::chrono::milliseconds wait, void (ConstentSplashScreen::*step)())
{
    // The splash is the receiver, so the step is not called if the widget is gone before the wait
    // ends.
    QTimer::singleShot(wait, this, step);
}

void ConstentSplashScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing the widget again does not restart the slide.
    if (m_started)
        return;
    m_started = true;
    m_controller.start();
}

const QImage& ConstentSplashScreen::logo()
{
    // Taken at the first paint: the window is built and shown while a worker still decodes it.
    if (!m_logo)
        m_logo = ImageLoader::current().asset(QString::fromLatin1(logoPath));
    return *m_logo;
}

void ConstentSplashScreen::paintEvent(QPaintEvent*)
{
    const QImage& image = logo();
    // Nothing is painted until the image is available.
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int available = qMax(1, width() - 2 * logoSideSpace);
    // The logo is fitted to the width less 30 px on each side and never enlarged. For example, a
    // 1000 x 400 image in a 360 px window fits into 300 x 400, giving 300 x 120.
    const QSizeF logoSize =
        QSizeF(image.size())
            .scaled(QSizeF(qMin(available, image.width()), image.height()), Qt::KeepAspectRatio);
    const QPointF offset = logoOffset();
    const QPointF centred((width() - logoSize.width()) / 2, (height() - logoSize.height()) / 2);
    // The offset scales with the logo: for a 120 px tall logo, the end value 0.6 puts it 72 px
    // below centre, and the start value -15 puts it 1800 px above.
    const QPointF topLeft(centred.x() + offset.x() * logoSize.width(),
                          centred.y() + offset.y() * logoSize.height());
    painter.drawImage(QRectF(topLeft, logoSize), image, QRectF(image.rect()));
}
