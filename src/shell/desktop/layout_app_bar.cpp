/*
 * Builds the app bar: the logo at the left, then a stretch that pushes the bell and the avatar to
 * the right edge. The bell's badge shows the count from a notifications provider taken from the
 * holder registry; it is refreshed whenever the HolderWatch fires and re-placed on each refresh
 * and on each resize of the badge. The avatar pops up a menu drawn by a local proxy style, whose
 * entries emit editChosen, open the password page, or only close. Clicking the bell starts a
 * notification load and opens the list page.
 */
#include "layout_app_bar.h"

#include "accounts/page_names.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/session.h"
#include "shell/notifications_list_provider.h"
#include "shell/page_names.h"
#include "widgets/badge.h"
#include "widgets/holder_watch.h"
#include "widgets/icons.h"
#include "widgets/navigator.h"
#include "widgets/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>

namespace {

// A dynamic property name; an action carrying it set to true is painted in the danger colour by
// the proxy style.
constexpr const char* dangerProperty = "quorviaDanger";

// The avatar menu's rows: 48 high, and the entry marked as a warning drawn in red.
class AvatarMenuStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Every row that is not a separator is forced to the fixed menu row height and gets 24
        // extra width; separators keep the base style's size.
        if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
            result = QSize(result.width() + 24, LayoutAppBar::menuRowHeight);
        return result;
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* menu = qobject_cast<const QMenu*>(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !menu || !item)
            return QProxyStyle::drawControl(element, option, painter, widget);
        // Colours are changed on a copy, so the option passed in stays untouched.
        QStyleOptionMenuItem look = *item;
        // The style option carries no action, so the action is found from the centre of the item's
        // rect within the menu.
        const QAction* action = menu->actionAt(item->rect.center());
        if (action && action->property(dangerProperty).toBool()) {
            // All four text roles are set so the entry is red whichever role is used to draw it,
            // hovered or not.
            for (QPalette::ColorRole role :
                 {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::HighlightedText})
                look.palette.setColor(role, theme::danger());
        }
        QProxyStyle::drawControl(element, &look, painter, widget);
    }
};

QPixmap avatarPicture(int radius)
{
    // Example: a radius of 14 gives a 28-pixel circle with a 21-pixel person icon, inset by 3 on
    // each side.
    const int size = radius * 2;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::avatarTint());
    painter.drawEllipse(0, 0, size, size);
    const int icon = size * 3 / 4;
    painter.drawPixmap((size - icon) / 2, (size - icon) / 2,
                       Icons::pixmap(QStringLiteral("person"), icon, theme::brand()));
    return picture;
}

// A round, flat tap area with a faint hover.
void styleRoundButton(QToolButton* button, int diameter)
{
    // The stylesheet radius of half the diameter makes the hover and pressed backgrounds round.
    button->setFixedSize(diameter, diameter);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent;"
                       " border-radius: %1px; }"
                       "QToolButton:hover { background: %2; }"
                       "QToolButton:pressed { background: %3; }")
            .arg(diameter / 2)
            .arg(theme::hoverWash().name(QColor::HexArgb), theme::pressedWash().name(QColor::HexArgb)));
}

} // namespace

LayoutAppBar::LayoutAppBar(QWidget* parent)
    : QWidget(parent)
    , m_notifications(&holders().get<NotificationsListProvider>())
{
    setObjectName(QStringLiteral("layoutAppBar"));
    setFixedHeight(barHeight);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    const QPixmap picture(QStringLiteral(":/assets/images/logo2.png"));
    // A missing logo image leaves the label empty instead of failing.
    if (!picture.isNull())
        logo->setPixmap(picture.scaledToHeight(logoHeight, Qt::SmoothTransformation));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 10, 0);
    layout->setSpacing(4);
    layout->addWidget(logo, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(buildBell(), 0, Qt::AlignVCenter);
    layout->addWidget(buildAvatar(), 0, Qt::AlignVCenter);
    // The menu is built after the avatar; the avatar's click lambda reads m_menu only when
    // clicked, by which time it exists.
    buildMenu();

    // The watch calls refreshBadge on each change; the direct call after it shows the current
    // count from the start.
    new HolderWatch(m_notifications, this, [this] { refreshBadge(); });
    refreshBadge();
}

QWidget* LayoutAppBar::buildBell()
{
    m_bell = new QToolButton(this);
    m_bell->setObjectName(QStringLiteral("bell"));
    m_bell->setIconSize({bellIconSize, bellIconSize});
    m_bell->setIcon(Icons::icon(QStringLiteral("notifications_none"), bellIconSize, theme::text()));
    // The tap area is 16 larger than the icon: 35 + 16 = 51.
    styleRoundButton(m_bell, bellIconSize + 16);
    m_badge = new Badge(m_bell);
    // The bar watches the badge's resizes because the badge is anchored by its right edge and its
    // width changes with the count.
    m_badge->installEventFilter(this);
    connect(m_bell, &QToolButton::clicked, this, &LayoutAppBar::openNotifications);
    return m_bell;
}

QToolButton* LayoutAppBar::buildAvatar()
{
    m_avatar = new QToolButton(this);
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setIconSize({avatarRadius * 2, avatarRadius * 2});
    m_avatar->setIcon(QIcon(avatarPicture(avatarRadius)));
    styleRoundButton(m_avatar, avatarRadius * 2 + 12);
    connect(m_avatar, &QToolButton::clicked, this, [this] {
        // Below the avatar, its right edge in line with the avatar's.
        const QPoint corner(m_avatar->width() - m_menu->sizeHint().width(), m_avatar->height());
        m_menu->popup(m_avatar->mapToGlobal(corner));
    });
    return m_avatar;
}

void LayoutAppBar::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("avatarMenu"));
    auto* style = new AvatarMenuStyle;
    // QWidget::setStyle does not take ownership of the style, so parenting it to the menu ties its
    // lifetime to the menu.
    style->setParent(m_menu);
    m_menu->setStyle(style);
    QPalette palette = m_menu->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    // A hovered row gets a light grey background with the normal text colour instead of the
    // platform highlight.
    palette.setColor(QPalette::Highlight, theme::lightGrey());
    palette.setColor(QPalette::HighlightedText, theme::text());
    palette.setColor(QPalette::Text, theme::text());
    palette.setColor(QPalette::ButtonText, theme::text());
    palette.setColor(QPalette::WindowText, theme::text());
    m_menu->setPalette(palette);
    m_menu->setFont(theme::font(15));

    m_edit = m_menu->addAction(QStringLiteral("Edit"), this, &LayoutAppBar::editChosen);
    m_changePassword =
        m_menu->addAction(QStringLiteral("Change Password"), this, &LayoutAppBar::openChangePassword);
    // "Close" only closes the menu, which choosing any entry does.
    m_close = m_menu->addAction(QStringLiteral("Close"));
    // The proxy style reads this property and paints "Close" in the danger colour.
    m_close->setProperty(dangerProperty, true);
}

void LayoutAppBar::refreshBadge()
{
    // m_notifications is a QPointer, so once the provider is destroyed it reads null and the badge
    // keeps its last count.
    if (!m_notifications)
        return;
    m_badge->setCount(m_notifications->notificationCount());
    placeBadge();
}

void LayoutAppBar::placeBadge()
{
    // At the bell's upper right: the badge's right edge a little past the bell's, growing leftwards.
    const int iconRight = (m_bell->width() + bellIconSize) / 2;
    m_badge->move(iconRight + 6 - m_badge->width(), 4);
}

bool LayoutAppBar::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is used only to re-place the badge; the base result is returned, so the badge
    // still receives its resize.
    if (watched == m_badge && event->type() == QEvent::Resize)
        placeBadge();
    return QWidget::eventFilter(watched, event);
}

void LayoutAppBar::openNotifications()
{
    // The list page follows the load through the holder, so the page opens without waiting.
    if (m_notifications)
        m_notifications->loadNotificationsList();
    // With no navigator registered, the click only starts the load.
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(shell::pages::NotificationScreen);
}

void LayoutAppBar::openChangePassword()
{
    // Writes a fixed log line before navigating.
    log(QStringLiteral("object"));
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(accounts::pages::ChangePasswordScreen,
                        accounts::pages::ChangePasswordArgs{session().userEmail, 0}.toArgs());
}

void LayoutAppBar::paintEvent(QPaintEvent*)
{
    // White, with the faint shadow of a bar lifted one step above the page.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Two one-pixel lines along the bottom, the lower one darker (alpha 14, then 40), make the
    // shadow.
    painter.fillRect(QRect(0, height() - 2, width(), 1), QColor(0, 0, 0, 14));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0, 0, 0, 40));
}
