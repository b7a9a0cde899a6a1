#pragma once

#include "widgets/page.h"

class LayoutAppBar;
class LayoutProfileSheet;
class MenueScreen;
class PaneHost;
class SideSheet;

// The desktop shell page: the app bar above a row of the side menu and the content pane. The side menu
// and its rule stand only in a window wider than 680. The profile sheet opens from the avatar menu over
// the whole page; the back action closes an open sheet instead of leaving the page.
class LayoutScreen : public Page {
    Q_OBJECT
public:
    static constexpr int sideMenuThreshold = 680;
    static constexpr qreal ruleFraction = 0.0002;
    static constexpr qreal gapFraction = 0.01;
    static constexpr qreal sheetFraction = 0.5;

    explicit LayoutScreen(QWidget* parent = nullptr);

    void setLive(bool live) override;

    void openProfileSheet();
    bool showsSideMenu() const;

    LayoutAppBar* appBar() const { return m_appBar; }
    MenueScreen* sideMenu() const { return m_sideMenu; }
    QWidget* rule() const { return m_rule; }
    QWidget* gap() const { return m_gap; }
    PaneHost* paneHost() const { return m_paneHost; }
    SideSheet* sheet() const { return m_sheet; }
    LayoutProfileSheet* profileSheet() const { return m_profile; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildBody();
    void followWidth();

    LayoutAppBar* m_appBar = nullptr;
    MenueScreen* m_sideMenu = nullptr;
    QWidget* m_rule = nullptr;
    QWidget* m_gap = nullptr;
    PaneHost* m_paneHost = nullptr;
    SideSheet* m_sheet = nullptr;
    LayoutProfileSheet* m_profile = nullptr;
};
