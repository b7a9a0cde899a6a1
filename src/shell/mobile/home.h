#pragma once

#include "home_content.h"
#include "main_drawer.h"

#include "widgets/dialog.h"
#include "widgets/page.h"

#include <QPointer>
#include <QStringList>

class Carousel;
class HomeAppBar;
class HomeScreenProvider;
class LoadingStack;
class QScrollArea;

// The phone's start page once a student is signed in: the app bar with the drawer's menu icon and the
// bell, and below it a spinner while the dashboard record loads, otherwise the scrolling column built
// from the record. It rebuilds when the holder announces a new record, keeping the carousel (and the
// banner it shows) when the banners are the same. The system back action never leaves it: it asks
// whether to end the application.
class Home : public Page {
    Q_OBJECT
public:
    static constexpr const char* exitTitle = "Exit App";
    static constexpr const char* exitText = "Do you want to exit an App?";

    explicit Home(QWidget* parent = nullptr);
    ~Home() override;

    // Shows the exit dialog and refuses; "Yes" in the dialog ends the application.
    bool handleBackRequest() override;
    // The exit dialog: "No" (or a tap beside it) keeps the page, "Yes" writes out the preferences and
    // ends the application with 0. One dialog at a time.
    Dialog* showExitPopup();
    // A new drawer over the page, each time, so its sub-list starts closed.
    MainDrawer* openDrawer();

    Dialog* exitDialog() const { return m_exitDialog; }
    MainDrawer* drawer() const { return m_drawer; }
    HomeAppBar* appBar() const { return m_appBar; }
    // The column of the last record; absent before the first record is shown.
    HomeContent* content() const { return m_content; }
    Carousel* carousel() const { return m_carousel; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool showsSpinner() const;
    // How many times the column was built.
    int buildCount() const { return m_builds; }

private:
    void refresh();
    void rebuild();
    void syncBanners();
    void applyWindowSize();

    QPointer<HomeScreenProvider> m_holder;
    HomeAppBar* m_appBar;
    QScrollArea* m_scroll;
    LoadingStack* m_body;
    Carousel* m_carousel;
    QStringList m_bannerImages;
    QPointer<HomeContent> m_content;
    QPointer<Dialog> m_exitDialog;
    QPointer<MainDrawer> m_drawer;
    int m_builds = 0;
};
