/*
 * Lays out the Daily Test block: a heading above two drill tiles in a row. The tiles get equal
 * stretch, so they share the width evenly. The drill length given at construction is kept and
 * passed to the matching DashboardActions call on each tap. The two-argument constructor delegates
 * with the desktop look.
 */
#include "dashboard_drill_tiles.h"

#include "dashboard_actions.h"
#include "dashboard_drill_tile.h"

#include "widgets/card_frame.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DashboardDrillTiles::DashboardDrillTiles(int drillLength, QWidget* parent)
    : DashboardDrillTiles(drillLength, Look{}, parent)
{}

DashboardDrillTiles::DashboardDrillTiles(int drillLength, const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_drillLength(drillLength)
    , m_speedMath(new DashboardDrillTile(QStringLiteral("Speed Math"),
                                         QStringLiteral(":/assets/images/math.png"), look.tile, this))
    , m_vocabulary(new DashboardDrillTile(QStringLiteral("Vocabulary"),
                                          QStringLiteral(":/assets/images/v2.png"), look.tile, this))
{
    auto* heading = new QLabel(QStringLiteral("Daily Test"), this);
    heading->setObjectName(QStringLiteral("dailyTestHeading"));
    heading->setFont(theme::font(look.headingPixels, look.headingWeight));

    auto* tiles = new QHBoxLayout;
    // The tiles' shadows take a few pixels of the 10 between them.
    tiles->setSpacing(10 - 2 * CardFrame::shadowSpace);
    tiles->setContentsMargins(0, 0, 0, 0);
    // Equal stretch factors give both tiles the same width whatever the row's width.
    tiles->addWidget(m_speedMath, 1);
    tiles->addWidget(m_vocabulary, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addLayout(tiles);

    // The lambdas read m_drillLength when tapped. With this widget as the context, the connections
    // end when it is destroyed.
    connect(m_speedMath, &QAbstractButton::clicked, this,
            [this] { DashboardActions::startSpeedMath(m_drillLength); });
    connect(m_vocabulary, &QAbstractButton::clicked, this,
            [this] { DashboardActions::startVocabulary(m_drillLength); });
}
