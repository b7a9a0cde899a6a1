#pragma once

#include <QList>
#include <QWidget>

class FlowLayout;
class QLabel;
class TestCard;

// The desktop "Test" pane's test list: the list's caption as its heading and one card per test of the
// test-list holder, wrapping into rows with the spare space between them, or "No Data" while there is
// none (also while a load runs: this page shows no spinner).
class AllTestScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideMargin = 30;

    explicit AllTestScreen(QWidget* parent = nullptr);

    QLabel* heading() const { return m_heading; }
    QLabel* noData() const { return m_noData; }
    QList<TestCard*> cards() const { return m_cards; }

private:
    void rebuild();

    QLabel* m_heading = nullptr;
    QLabel* m_noData = nullptr;
    FlowLayout* m_flow = nullptr;
    QList<TestCard*> m_cards;
};
