/*
 * Places the sheet's panel against the host's left or right edge. Its width comes from the width
 * rule, and how far it has slid in comes from the overlay's shown(). The panel is a filled widget
 * whose layout holds a scroll area carrying the content. The viewport and the content stop filling
 * their backgrounds so the panel's fill shows through.
 */
#include "side_sheet.h"

#include "background.h"
#include "page_parts.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

SideSheet::SideSheet(QWidget* host, qreal widthFraction, Edge edge)
    : SideSheet(
          host, [widthFraction](int hostWidth) { return int(std::lround(hostWidth * widthFraction)); }, edge)
{}

SideSheet::SideSheet(QWidget* host, WidthRule width, Edge edge)
    : Overlay(host, slideMs)
    , m_width(std::move(width))
    , m_edge(edge)
    , m_panel(new QWidget(this))
    , m_scroll(PageParts::bareScroll(nullptr, Qt::ScrollBarAlwaysOff, m_panel))
{
    m_panel->setObjectName(QStringLiteral("sideSheetPanel"));
    Background::fill(m_panel);

    m_scroll->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void SideSheet::setContent(QWidget* content)
{
    m_scroll->setWidget(content);
    if (content)
        content->setAutoFillBackground(false);
}

QWidget* SideSheet::content() const
{
    return m_scroll->widget();
}

int SideSheet::panelWidth() const
{
    // No host or an empty rule gives 0, and a negative result from the rule is clamped to 0.
    return host() && m_width ? std::max(0, m_width(host()->width())) : 0;
}

void SideSheet::placePanel()
{
    const int panel = panelWidth();
    const int visible = int(std::lround(panel * shown()));
    // On the right, x falls from width() toward width() - panel as the sheet shows; on the left it
    // rises from -panel toward 0. With a 300-wide panel and shown() at 0.5, visible is 150, so x
    // is width() - 150 or -150.
    const int x = m_edge == Edge::Right ? width() - visible : visible - panel;
    m_panel->setGeometry(x, 0, panel, height());
}
