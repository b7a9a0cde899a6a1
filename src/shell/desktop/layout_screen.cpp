/*
 * Assembles the layout page: the app bar above a body row of the side menu, a one-line rule, a gap
 * and the pane host, which takes the stretch. A side sheet holding the profile form is created
 * over the page. followWidth runs at construction and on every resize; it shows or hides the side
 * menu, rule and gap and sizes them and the profile column from the page width.
 */
#include "layout_screen.h"

#include "layout_app_bar.h"
#include "layout_profile_sheet.h"
#include "menue_screen.h"
#include "pane_host.h"

#include "widgets/background.h"
#include "widgets/side_sheet.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

LayoutScreen::LayoutScreen(QWidget* parent)
    : Page(parent)
{
    Background::fill(this);

    m_appBar = new LayoutAppBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(buildBody(), 1);

    m_sheet = new SideSheet(this, sheetFraction);
    m_profile = new LayoutProfileSheet;
    m_sheet->setContent(m_profile);
    // No request serves a profile update: "Update" closes the sheet and reports nothing.
    connect(m_profile, &LayoutProfileSheet::updateClicked, m_sheet, &SideSheet::dismiss);
    connect(m_appBar, &LayoutAppBar::editChosen, this, &LayoutScreen::openProfileSheet);
    followWidth();
}

QWidget* LayoutScreen::buildBody()
{
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("layoutBody"));
    m_sideMenu = new MenueScreen(body);
    m_rule = new QWidget(body);
    m_rule->setObjectName(QStringLiteral("sideMenuRule"));
    Background::fill(m_rule, theme::grey());
    m_gap = new QWidget(body);
    m_gap->setObjectName(QStringLiteral("sideMenuGap"));
    m_paneHost = new PaneHost(body);

    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_sideMenu);
    row->addWidget(m_rule);
    row->addWidget(m_gap);
    row->addWidget(m_paneHost, 1);
    return body;
}

void LayoutScreen::setLive(bool live)
{
    Page::setLive(live);
    // The live state is passed on to the pane host as well.
    m_paneHost->setLive(live);
}

void LayoutScreen::openProfileSheet()
{
    // The fields are emptied before each opening, so no earlier text shows.
    m_profile->clear();
    m_sheet->open();
}

bool LayoutScreen::showsSideMenu() const
{
    // isHidden is used rather than isVisible, so the answer already holds before the page is
    // shown.
    return !m_sideMenu->isHidden();
}

void LayoutScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    followWidth();
}

void LayoutScreen::followWidth()
{
    const int w = width();
    // At a width of 680 or less, the menu, the rule and the gap are all hidden.
    const bool wide = w > sideMenuThreshold;
    m_sideMenu->setVisible(wide);
    m_rule->setVisible(wide);
    m_gap->setVisible(wide);
    // Example: a width of 1000 gives a rule of lround(0.2) = 0, raised to 1, and a gap of 10.
    m_rule->setFixedWidth(std::max(1, int(std::lround(w * ruleFraction))));
    m_gap->setFixedWidth(int(std::lround(w * gapFraction)));
    m_profile->setWindowWidth(w);
}
