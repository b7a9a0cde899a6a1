/*
 * Positions a panel along the host's bottom edge and slides it up as the overlay is shown.
 */
#include "bottom_sheet.h"

#include "theme.h"

#include <QVBoxLayout>

#include <cmath>

BottomSheet::BottomSheet(QWidget* host, int height)
    : Overlay(host, slideMs)
    , m_height(height)
    , m_panel(new QWidget(this))
{
    m_panel->setObjectName(QStringLiteral("bottomSheetPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(
        QStringLiteral("#bottomSheetPanel { background: white; border-top-left-radius: %1px; "
                       "border-top-right-radius: %1px; }")
            .arg(theme::radius::sheet));
    auto* layout = new QVBoxLayout(m_panel);
    // The top margin is half the corner radius, which keeps the content clear of the rounded
    // corners.
    layout->setContentsMargins(0, theme::radius::sheet / 2, 0, 0);
}

void BottomSheet::setContent(QWidget* content)
{
    // Any previous content is destroyed. A null argument empties the sheet.
    delete m_content;
    m_content = content;
    if (content) {
        m_panel->layout()->addWidget(content);
        content->setAutoFillBackground(false);
    }
    placePanel();
}

int BottomSheet::panelHeight() const
{
    // A fixed height wins. Otherwise the panel's layout size hint, margins included, is used.
    if (m_height > 0)
        return m_height;
    return m_panel->sizeHint().height();
}

void BottomSheet::placePanel()
{
    // The panel is clamped to the host's height. The shown() fraction then sets how much of it
    // rises above the bottom edge: a 300 px panel at 0.5 shows 150 px, with the rest below the
    // host.
    const int panel = qMin(panelHeight(), height());
    const int visible = int(std::lround(panel * shown()));
    m_panel->setGeometry(0, height() - visible, width(), panel);
}
