#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

// The desktop pane of "support": the heading "Contact Us" and the contact card on white, scrolling as
// one list. Its side margins follow the width of the window it stands in.
class SupportScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideMargin = 30;
    static constexpr int narrowMargin = 10;
    static constexpr int wideFrom = 851; // a window wider than 850 gets the wide margins

    explicit SupportScreen(QWidget* parent = nullptr);

    int sideMargin() const;
    QScrollArea* scrollArea() const { return m_scroll; }

private:
    void applyWindowSize();

    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_column = nullptr;
};
