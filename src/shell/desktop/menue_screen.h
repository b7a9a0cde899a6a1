#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class MenueProveder;
class MenueRow;
class QScrollArea;
class QScrollBar;

// The desktop side menu: a white column 210 wide whose entries switch the layout's pane through
// MenueProveder and start the loads that fill the pane pages. It keeps no state of its own: highlight
// and Test sub-menu follow the holder on the next event-loop turn, and the gaps follow the size of the
// window it stands in.
class MenueScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 210;
    static constexpr int innerMargin = 20;
    static constexpr int subMenuIndent = 30;

    explicit MenueScreen(QWidget* parent = nullptr);

    // The row of an entry by its label ("Home", "Area Test", ...), or nullptr.
    MenueRow* row(const QString& label) const;
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        int entry;
        MenueRow* row;
        QWidget* gap;
    };

    QWidget* buildContent();
    void applyWindowSize();
    void fitLabels();
    void buildScrollBar();
    void refresh();

    QPointer<MenueProveder> m_holder;
    QScrollArea* m_scroll = nullptr;
    QScrollBar* m_bar = nullptr;
    QWidget* m_topGap = nullptr;
    QList<Item> m_items;
};
