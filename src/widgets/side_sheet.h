#pragma once

#include "overlay.h"

#include <functional>

class QScrollArea;

// A modal sheet over a page that slides in from the page's right or left edge (a side sheet, a drawer),
// as wide as its width rule gives for the page's width, over a dimmed scrim that covers the rest. A
// tap on the scrim dismisses it.
class SideSheet : public Overlay {
    Q_OBJECT
public:
    enum class Edge { Right, Left };
    using WidthRule = std::function<int(int hostWidth)>;
    static constexpr int slideMs = 250;

    // The sheet covers host and follows its size; its panel is widthFraction of the host wide.
    SideSheet(QWidget* host, qreal widthFraction, Edge edge = Edge::Right);
    SideSheet(QWidget* host, WidthRule width, Edge edge);

    // The content sits in a vertical scroll area filling the sheet; the sheet takes ownership.
    void setContent(QWidget* content);
    QWidget* content() const;
    QWidget* panel() const { return m_panel; }
    Edge edge() const { return m_edge; }

    // The panel's width for the host's current width.
    int panelWidth() const;

protected:
    void placePanel() override;
    QWidget* focusTarget() override { return m_panel; }

private:
    WidthRule m_width;
    Edge m_edge;
    QWidget* m_panel;
    QScrollArea* m_scroll;
};
