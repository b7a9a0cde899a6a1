#pragma once

#include "widgets/page.h"

#include <QList>
#include <QPointer>

class DrillOptionTile;
class DrillProvider;
class DrillQuestionCard;
class DrillStatusBar;
class DrillStatusDots;
class FlowLayout;
class LoadingStack;
class QLabel;
class TimerRing;

// The one design of both drill pages: the spinner while a run's first question loads, the failure
// message alone when it could not be loaded; then the status bar, the question card, the countdown
// ring, the option tiles and the status dots of the drill's holder. The page builds its widgets once and
// shows the holder's state in place: a tick of the countdown repaints the ring alone, an answer re-marks the
// tiles, and a new question reuses the tiles it has. On the desktop it fills the shell's content pane; on
// phones it is a page of its own.
class DrillScreen : public Page {
    Q_OBJECT
public:
    // Tiles are as wide as the window divided by these.
    static constexpr double desktopTileShare = 3.3;
    static constexpr double phoneTileShare = 2.3;
    static constexpr int rowSpacing = 15;

    ~DrillScreen() override;

    // On phones the back action leaves the drill, and the run stops with it.
    bool handleBackRequest() override;
    // The run's time counts only while the page is on top: a covered page holds it.
    void setLive(bool live) override;

    LoadingStack* loading() const { return m_loading; }
    // The message shown in place of everything else when the run's first question could not be loaded.
    QLabel* failure() const { return m_failure; }
    DrillStatusBar* statusBar() const { return m_statusBar; }
    DrillQuestionCard* questionCard() const { return m_card; }
    TimerRing* ring() const { return m_ring; }
    DrillStatusDots* dots() const { return m_dots; }
    // The tiles of the current options, in order.
    QList<DrillOptionTile*> tiles() const;
    // The side margins the window's width gives.
    int sideMargin() const { return m_sideMargin; }
    int tileWidth() const { return m_tileWidth; }
    // Tiles made so far: a new question makes one only when it has more options than any before.
    int tilesMade() const { return int(m_tiles.size()); }

protected:
    DrillScreen(DrillProvider& holder, int secondsPerQuestion, QWidget* parent);

    // The question as this drill and screen set show it.
    virtual QString questionText() const = 0;
    // An option's text as shown.
    virtual QString optionText(const QString& option) const { return option; }
    // Shows the holder's state; changes only what differs from what is shown.
    void refresh();

private:
    QWidget* buildContent();
    void followWindow(const QSize& windowSize);
    void showTiles();
    void tap(int index);

    QPointer<DrillProvider> m_holder;
    LoadingStack* m_loading = nullptr;
    QLabel* m_failure = nullptr;
    QWidget* m_content = nullptr;
    DrillStatusBar* m_statusBar = nullptr;
    DrillQuestionCard* m_card = nullptr;
    TimerRing* m_ring = nullptr;
    QWidget* m_tilesBox = nullptr;
    FlowLayout* m_flow = nullptr;
    QList<DrillOptionTile*> m_tiles;
    int m_shownTiles = 0;
    DrillStatusDots* m_dots = nullptr;
    int m_sideMargin = 0;
    int m_tileWidth = 0;
};
