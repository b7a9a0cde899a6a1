/*
 * Holds the splash screen as the only child of a vertical layout and recomputes the layout's
 * margins when the page is built and on every resize.
 */
#include "splash_home_page.h"

#include "platform/device_info.h"
#include "widgets/background.h"

#include <QResizeEvent>
#include <QVBoxLayout>

SplashHomePage::SplashHomePage(SplashTimings timings, QWidget* parent)
    : Page(parent)
    , m_splash(new ConstentSplashScreen(std::chrono::milliseconds(2000), timings, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_splash);
    Background::fill(this);
    updateInset();
}

void SplashHomePage::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, and the margins are then recomputed from the new width.
    Page::resizeEvent(event);
    updateInset();
}

void SplashHomePage::updateInset()
{
    // Example: on Windows a 1280-pixel-wide page gets 160-pixel margins on all four sides; other
    // platforms get none.
    const int inset = DeviceInfo::platform() == DeviceInfo::Platform::Windows ? width() / 8 : 0;
    layout()->setContentsMargins(inset, inset, inset, inset);
}
