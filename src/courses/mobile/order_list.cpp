/*
 * Shows the order holder's orders as cards under the "My Courses" bar, building a fresh column on
 * construction and on each holder notification and handing it to the scroll area. m_cards is
 * emptied at the start of each rebuild, so it holds only the cards now shown.
 */
#include "order_list.h"

#include "courses/order_list_provider.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "courses/pages/course_page_parts.h"
#include "courses/pages/order_parts.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

OrderList::OrderList(QWidget* parent)
    : Page(parent)
    , m_holder(&holders().get<OrderListProvider>())
{
    Background::fill(this);
    PageAppBar* bar = CoursePageParts::titleBar(QStringLiteral("My Courses"), this);
    m_back = bar->backButton();
    m_scroll = PageParts::scrollArea(Qt::white, this);
    m_scroll->setObjectName(QStringLiteral("ordersScroll"));

    PageParts::stackBarOverScroll(this, bar, m_scroll);

    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
}

QAbstractButton* OrderList::backControl() const
{
    return m_back;
}

void OrderList::refresh()
{
    if (!m_holder)
        return;
    QVBoxLayout* column = PageParts::listColumn({8, 8, 8, 8}, 0);
    QWidget* list = column->parentWidget();
    m_cards.clear();
    for (const courses::MyOrdersCoursesModel& order : m_holder->orders()) {
        // Orders without a course are skipped, so there can be fewer cards than orders.
        if (!order.course)
            continue;
        CourseCard* card = OrderParts::orderCard(order, true, list);
        // The lambda copies the order, so its page opens with the record as it was when this list
        // was built.
        connect(card, &CourseCard::viewDetails, this, [order] {
            CoursePageParts::open(courses::pages::OrderDetails,
                                  courses::pages::OrderArgs{order.id, order}.toArgs());
        });
        column->addWidget(card);
        m_cards.append(card);
    }
    column->addStretch(1);
    m_scroll->setWidget(list);
}
