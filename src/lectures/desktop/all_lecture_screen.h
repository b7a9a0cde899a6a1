#pragma once

#include <QWidget>

class FlowLayout;
class LoadingStack;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The desktop pane "Learn" while no lecture plays: the toggle bar "Upcoming  Lecture" / "Recorded
// Lecture" and below it the live lectures with "Join", the subject tiles, or the chosen subject's
// recorded lectures with "Play". A progress ring stands alone while a recorded-lecture load runs. A new
// pane always starts on "Recorded Lecture" with the subject tiles.
class AllLectureScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideMarginFrom = 851; // side margins of 30 from here, 10 below
    static constexpr int tilesShareFrom = 900; // tiles of a 2.8th of the window from here, full width below

    explicit AllLectureScreen(QWidget* parent = nullptr);

    bool showUpcoming() const { return m_showUpcoming; }
    bool subjectChosen() const { return m_subjectChosen; }
    int sideMargin() const;
    // The width of a subject tile for the window's width (FlowLayout::FullWidth below tilesShareFrom).
    static int tileWidth(int windowWidth);

private:
    void refresh();
    void rebuildBody();
    void applyWindowSize(const QSize& window);
    void chooseUpcoming(bool upcoming);
    void chooseSubject(int index);
    void styleToggles();
    QWidget* noData();

    LoadingStack* m_loading;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QPushButton* m_upcoming;
    QPushButton* m_recorded;
    QWidget* m_body = nullptr;
    FlowLayout* m_tiles = nullptr;
    int m_windowWidth = 0;
    bool m_showUpcoming = false;
    bool m_subjectChosen = false;
};
