/*
 * Builds the notification card from a list: a brand-coloured title bar, one row per notification
 * with its message and formatted date, a fixed empty space, and a centred link that opens all
 * notifications. The card frame has a height-for-width policy, so its height follows the width it
 * is given.
 */
#include "dashboard_notification_card.h"

#include "dashboard_notification_row.h"
#include "shell/pages/dashboard_actions.h"

#include "core/date_formats.h"
#include "widgets/text_button.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int inner = 10;

QLabel* titleBar(QWidget* parent)
{
    auto* title = new QLabel(QStringLiteral("Notifications"), parent);
    title->setObjectName(QStringLiteral("notificationTitle"));
    title->setFont(theme::font(16, QFont::Bold));
    title->setContentsMargins(12, 10, 12, 10);
    // The selector names the title by object name, so the colour and the radius do not cascade
    // into other widgets.
    title->setStyleSheet(
        QStringLiteral("#notificationTitle { color: white; background: %1; border-radius: %2px; }")
            .arg(theme::brandName())
            .arg(theme::radius::card));
    return title;
}

} // namespace

DashboardNotificationCard::DashboardNotificationCard(const QList<shell::Notifications>& notifications,
                                                     QWidget* parent)
    : CardFrame(theme::radius::tile, 3, parent)
    , m_viewAll(new TextButton(QStringLiteral("View All Notification"), TextButton::Look::Link, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(inner, inner, inner, inner);
    layout->setSpacing(0);
    layout->addWidget(titleBar(this));
    layout->addSpacing(6);
    m_rows.reserve(notifications.size());
    // A missing message or date is passed on as an empty string. An empty list gives just the
    // title, the space and the link.
    for (const shell::Notifications& notification : notifications) {
        auto* row = new DashboardNotificationRow(
            notification.message.value_or(QString()),
            DateFormats::notificationDate(notification.createdAt.value_or(QString())), this);
        m_rows << row;
        layout->addWidget(row);
    }
    layout->addSpacing(emptySpace);
    layout->addWidget(m_viewAll, 0, Qt::AlignHCenter);
    connect(m_viewAll, &QAbstractButton::clicked, this, [] { DashboardActions::openAllNotifications(); });
}
