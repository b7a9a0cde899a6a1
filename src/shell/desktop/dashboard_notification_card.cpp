#include "dashboard_notification_card.h"

#include "dashboard_actions.h"
#include "dashboard_card_paint.h"
#include "dashboard_notification_row.h"
#include "dashboard_text_button.h"

#include "core/date_formats.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int inner = 10;

QLabel* titleBar(QWidget* parent)
{
    auto* title = new QLabel(QStringLiteral("Notifications"), parent);
    title->setObjectName(QStringLiteral("notificationTitle"));
    QFont font = title->font();
    font.setPixelSize(16);
    font.setBold(true);
    title->setFont(font);
    title->setContentsMargins(12, 10, 12, 10);
    title->setStyleSheet(
        QStringLiteral("#notificationTitle { color: white; background: #233668; border-radius: 5px; }"));
    return title;
}

} // namespace

DashboardNotificationCard::DashboardNotificationCard(const QList<shell::Notifications>& notifications,
                                                     QWidget* parent)
    : QWidget(parent)
    , m_viewAll(new DashboardTextButton(QStringLiteral("View All Notification"),
                                        DashboardTextButton::Look::Link, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto* layout = new QVBoxLayout(this);
    const int margin = dashboard_paint::shadowSpace + inner;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    layout->addWidget(titleBar(this));
    layout->addSpacing(6);
    m_rows.reserve(notifications.size());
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

void DashboardNotificationCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int inset = dashboard_paint::shadowSpace;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    dashboard_paint::card(painter, box, 10, 3);
}
