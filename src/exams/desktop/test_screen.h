#pragma once

#include <QList>
#include <QWidget>

class FlowLayout;
class QLabel;
class QVBoxLayout;
class SeriesCard;

// The desktop "Test" pane's series page: the test type as its heading and one card per series of the
// series holder, wrapping into rows with the spare space between them (or, after a failed load of an
// empty list, the load-failed message). A card turns the pane to the test
// list and loads the series' tests. Margins and card widths follow the window's width.
class TestScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideMargin = 30;
    static constexpr int narrowMargin = 10;
    static constexpr int wideMarginAbove = 700; // a window wider than this gets the wide margins
    static constexpr int thirdCardsAbove = 950; // ... and from here cards a third of the window wide

    explicit TestScreen(QWidget* parent = nullptr);

    int sideMargin() const;
    // The width each card is given: a third of the window, or the whole row (FlowLayout::FullWidth).
    int cardWidth() const;
    QLabel* heading() const { return m_heading; }
    QLabel* loadFailed() const { return m_loadFailed; }
    QList<SeriesCard*> cards() const { return m_cards; }

private:
    void rebuild();
    void applyWindowSize();

    QVBoxLayout* m_column = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_loadFailed = nullptr;
    FlowLayout* m_flow = nullptr;
    QList<SeriesCard*> m_cards;
};
