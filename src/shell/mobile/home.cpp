/*
 * Drives the phone start page from the home screen holder. The constructor stacks the app bar over
 * a LoadingStack that wraps the scroll area, then watches the holder so that each announcement
 * runs refresh. refresh updates the bell's count and either shows the spinner or calls rebuild.
 * rebuild takes the carousel back from the old column, brings its slides in line with the record's
 * banners and builds a new HomeContent. The drawer and the exit dialog are overlays held by
 * QPointer and deleted later once closed, so a closed one reads as null and the next request makes
 * a new one.
 */
#include "home.h"

#include "home_app_bar.h"
#include "home_content.h"
#include "main_drawer.h"
#include "phone_scroll_bar.h"

#include "core/holder_registry.h"
#include "core/preferences.h"
#include "core/session.h"
#include "platform/app_exit.h"
#include "shell/home_screen_provider.h"
#include "widgets/background.h"
#include "widgets/carousel.h"
#include "widgets/dialog.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_parts.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Index in Dialog::chosen of the "Yes" button, because the buttons are listed as "No", "Yes".
constexpr int yesChoice = 1; // the second button; "No" is the first

// One banner slide: the image name is joined to the session's media base with a '/', and the slide
// is filled and rounded like the page's other tiles.
RemoteImage* bannerSlide(const QString& image)
{
    auto* slide = new RemoteImage(QUrl(session().mediaBaseUrl + QLatin1Char('/') + image));
    slide->setFit(RemoteImage::Fit::Fill);
    slide->setCornerRadius(theme::radius::tile);
    slide->setPlaceholderColor(theme::lightBlue());
    return slide;
}

} // namespace

Home::Home(QWidget* parent)
    : Page(parent)
    , m_holder(&holders().get<HomeScreenProvider>())
    , m_appBar(new HomeAppBar(this))
    , m_scroll(PageParts::scroll(nullptr, Qt::ScrollBarAlwaysOff))
    , m_body(new LoadingStack(m_scroll, this))
    , m_carousel(new Carousel(this))
{
    Background::fill(this);
    m_carousel->setObjectName(QStringLiteral("bannerCarousel"));
    // The page owns the carousel, and it stays hidden until a column with banners takes it in and
    // shows it.
    m_carousel->hide();

    m_scroll->setObjectName(QStringLiteral("homeScroll"));
    PhoneScrollBar::apply(m_scroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(m_body, 1);

    connect(m_appBar, &HomeAppBar::menuTapped, this, [this] { openDrawer(); });
    // Each holder announcement runs refresh.
    new HolderWatch(m_holder, this, [this] { refresh(); });
    // A home opened after a failed load asks once more.
    m_holder->reloadIfFailed();
    // Runs at once, so that a record already held, or a load already running, shows without
    // waiting for an announcement.
    refresh();
    // Only the column's width-dependent sizes follow the window; the column is not rebuilt.
    new WindowSizeWatch(this, [this](const QSize&) { applyWindowSize(); });
}

Home::~Home() = default;

bool Home::showsSpinner() const
{
    return m_body->isLoading();
}

// While a load runs the body is the spinner (the app bar and the drawer stay usable); every announcement
// that leaves the holder idle comes with the record of a load that ended, and the column is built anew.
void Home::refresh()
{
    // m_holder is a QPointer, so once the holder object is gone a refresh does nothing.
    if (!m_holder)
        return;
    const auto& notifications = m_holder->model().notifications;
    // An absent notifications list counts as 0 on the badge.
    m_appBar->setNotificationCount(notifications ? int(notifications->size()) : 0);
    if (m_holder->isLoading()) {
        m_body->setLoading(true);
        return;
    }
    rebuild();
    m_body->setLoading(false);
}

void Home::rebuild()
{
    // The carousel is taken back first, because setWidget deletes the old column and would delete
    // the carousel with it.
    if (m_content)
        m_content->releaseCarousel(this);
    syncBanners();
    auto* content = new HomeContent(m_holder->model(), m_carousel, this);
    ++m_builds;
    m_content = content;
    // Sizes are applied from the window's current width before the column goes into the scroll
    // area.
    applyWindowSize();
    m_scroll->setWidget(content); // deletes the previous column
}

// The same banners keep their slides, and so the banner shown; others replace them.
void Home::syncBanners()
{
    QStringList images;
    for (const shell::Banners& banner : m_holder->model().banners.value_or(QList<shell::Banners>()))
        images << banner.bannerImage.value_or(QString());
    // Slides are kept when the image names match in order and the carousel still holds one slide
    // per name. For example ["a","b"] followed by ["a","b"] keeps them, while ["b","a"] rebuilds
    // them. A banner with no image counts as an empty name.
    if (images == m_bannerImages && m_carousel->count() == images.size())
        return;
    m_bannerImages = images;
    m_carousel->clear();
    for (const QString& image : std::as_const(images))
        m_carousel->addSlide(bannerSlide(image));
}

void Home::applyWindowSize()
{
    // m_content is null before the first build and while a column is being deleted.
    if (m_content)
        m_content->applyWindowWidth(window()->width());
}

bool Home::handleBackRequest()
{
    showExitPopup();
    return false;
}

Dialog* Home::showExitPopup()
{
    // A dialog that is still open is returned as is, so repeated back presses never stack dialogs.
    if (m_exitDialog && m_exitDialog->isOpen())
        return m_exitDialog;
    auto* dialog = new Dialog(this, QString::fromLatin1(exitTitle), QString::fromLatin1(exitText),
                              {QStringLiteral("No"), QStringLiteral("Yes")});
    dialog->setObjectName(QStringLiteral("exitDialog"));
    // The handler captures only the dialog. On "Yes" it asks the AppExit service, when one is
    // registered, to exit with 0, passing the Preferences service. Any choice then dismisses the
    // dialog.
    connect(dialog, &Dialog::chosen, this, [dialog](int choice) {
        if (choice == yesChoice) {
            HolderRegistry& registry = holders();
            if (AppExit* exit = registry.service<AppExit>())
                exit->exitApp(0, registry.service<Preferences>());
        }
        dialog->dismiss();
    });
    // Closing deletes the dialog later, and m_exitDialog then reads as null.
    connect(dialog, &Overlay::closed, dialog, &QObject::deleteLater);
    m_exitDialog = dialog;
    dialog->open();
    return dialog;
}

MainDrawer* Home::openDrawer()
{
    // The same one-at-a-time rule as the exit dialog. A closed drawer is deleted, so the next tap
    // builds a fresh one.
    if (m_drawer && m_drawer->isOpen())
        return m_drawer;
    auto* drawer = new MainDrawer(this);
    connect(drawer, &Overlay::closed, drawer, &QObject::deleteLater);
    m_drawer = drawer;
    drawer->open();
    return drawer;
}
