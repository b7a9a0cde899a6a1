/*
 * The phone home's top bar: a white strip with a round menu button, the title and the bell
 * carrying a badge. The menu button only re-emits menuTapped for the page to act on, while the
 * bell calls HomeActions itself. The badge is a child of the bell. It is placed again whenever its
 * count is set and whenever it resizes, which the event filter detects, so its right edge stays at
 * the bell icon's corner.
 */
#include "home_app_bar.h"

#include "home_actions.h"

#include "widgets/badge.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// The tap area is a square 16 px wider than the icon (30 gives 46, 26 gives 42). A radius of half
// that size makes the pressed wash a circle.
QToolButton* roundButton(const QString& name, const QString& icon, int iconSize, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIconSize({iconSize, iconSize});
    button->setIcon(Icons::icon(icon, iconSize, theme::text()));
    const int diameter = iconSize + 16;
    button->setFixedSize(diameter, diameter);
    button->setCursor(Qt::PointingHandCursor);
    // NoFocus keeps the round buttons from taking keyboard focus, and so from showing a focus
    // frame.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent;"
                                         " border-radius: %1px; }"
                                         "QToolButton:pressed { background: %2; }")
                              .arg(diameter / 2)
                              .arg(theme::pressedWash().name(QColor::HexArgb)));
    return button;
}

} // namespace

HomeAppBar::HomeAppBar(QWidget* parent)
    : QWidget(parent)
    , m_menu(roundButton(QStringLiteral("menuButton"), QStringLiteral("menu"), menuIconSize, this))
    , m_bell(roundButton(QStringLiteral("bell"), QStringLiteral("notifications_none"), bellIconSize, this))
    , m_badge(new Badge(m_bell))
{
    setObjectName(QStringLiteral("homeAppBar"));
    setFixedHeight(barHeight);
    QLabel* title =
        Labels::make(QStringLiteral("QUORVIA "), theme::font(16, QFont::Bold), theme::defaultText(), this);
    title->setObjectName(QStringLiteral("homeTitle"));
    m_badge->setObjectName(QStringLiteral("badge"));
    // The badge may change its own size after a count is set, so its Resize events are watched in
    // order to place it again.
    m_badge->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    // The icon's own 10 from the edge; the round tap area reaches a little outside it.
    layout->setContentsMargins(10 - 8, 0, 6, 0);
    // Only the menu button and the title are 8 apart; the stretch pushes the bell to the right
    // edge.
    layout->setSpacing(8);
    layout->addWidget(m_menu, 0, Qt::AlignVCenter);
    layout->addWidget(title, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(m_bell, 0, Qt::AlignVCenter);

    connect(m_menu, &QToolButton::clicked, this, &HomeAppBar::menuTapped);
    // The bell does not go through the page: the notification list is loaded and opened directly.
    connect(m_bell, &QToolButton::clicked, this, [] { HomeActions::openNotifications(); });
}

void HomeAppBar::setNotificationCount(int count)
{
    m_badge->setCount(count);
    placeBadge();
}

void HomeAppBar::placeBadge()
{
    // Over the bell's upper right corner, growing leftwards with a longer number.
    const int iconRight = (m_bell->width() + bellIconSize) / 2;
    // Example: the bell is 42 wide and its icon 26, so iconRight = (42 + 26) / 2 = 34. A badge 16
    // wide then sits at x = 34 + 5 - 16 = 23, y = 2. A wider badge moves left, and its right edge
    // stays 5 px past the icon.
    m_badge->move(iconRight + 5 - m_badge->width(), 2);
}

bool HomeAppBar::eventFilter(QObject* watched, QEvent* event)
{
    // Events are only observed and then passed on, never consumed.
    if (watched == m_badge && event->type() == QEvent::Resize)
        placeBadge();
    return QWidget::eventFilter(watched, event);
}

void HomeAppBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A flat white fill with no shadow or border.
    painter.fillRect(rect(), Qt::white);
}
