/*
 * Builds the desktop orders pane over the shared OrderListProvider. Each holder change runs
 * refresh, which builds a new body showing exactly one state and swaps it in. The shows queries
 * report which state that is by testing the pointers refresh sets. Window changes set only the top
 * gap.
 */
#include "popular_coures_screen.h"

#include "courses/order_list_provider.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "courses/pages/course_page_parts.h"
#include "courses/pages/order_parts.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/labels.h"
#include "widgets/page_parts.h"
#include "widgets/progress_ring.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

PopularCouresScreen::PopularCouresScreen(QWidget* parent)
    : QWidget(parent)
    , m_holder(&holders().get<OrderListProvider>())
    , m_scroll(PageParts::scrollArea(Qt::white, this))
{
    Background::fill(this);
    m_scroll->setObjectName(QStringLiteral("ordersScroll"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topGap = new QWidget(content);
    m_topGap->setObjectName(QStringLiteral("topGap"));
    column->addWidget(m_topGap);
    m_body = new QWidget(content);
    column->addWidget(m_body);
    column->addStretch(1);
    m_scroll->setWidget(content);

    PageParts::fillWithScroll(this, m_scroll);

    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
}

bool PopularCouresScreen::showsRing() const
{
    return m_ring != nullptr;
}

bool PopularCouresScreen::showsNoData() const
{
    return m_noData != nullptr;
}

bool PopularCouresScreen::showsFailure() const
{
    return m_loadFailed != nullptr;
}

void PopularCouresScreen::refresh()
{
    if (!m_holder)
        return;
    QVBoxLayout* column = PageParts::listColumn({8, 0, 8, 8}, 0);
    QWidget* body = column->parentWidget();
    m_cards.clear();
    // The three pointers are reset on each refresh and at most one is set again, so at most one of
    // showsRing, showsNoData and showsFailure is true.
    m_ring = nullptr;
    m_noData = nullptr;
    m_loadFailed = nullptr;
    // States are checked in order. Loading wins over any list, a failed load with no orders shows
    // the failure notice, and an empty list shows No Data. Only otherwise is one card made per
    // order.
    if (m_holder->isLoading()) {
        m_ring = new ProgressRing(body);
        m_ring->setObjectName(QStringLiteral("ring"));
        column->addWidget(m_ring, 0, Qt::AlignHCenter);
    } else if (m_holder->orders().isEmpty() && m_holder->lastLoadFailed()) {
        m_loadFailed = CoursePageParts::loadFailed(body);
        m_loadFailed->show();
        column->addWidget(m_loadFailed);
    } else if (m_holder->orders().isEmpty()) {
        m_noData = Labels::make(QStringLiteral("No Data"), theme::font(14), theme::text(), body);
        m_noData->setObjectName(QStringLiteral("noData"));
        column->addWidget(m_noData, 0, Qt::AlignHCenter);
    } else {
        for (const courses::MyOrdersCoursesModel& order : m_holder->orders()) {
            CourseCard* card = OrderParts::orderCard(order, false, body);
            // The order is captured by value, so the details page receives it even after the body
            // is rebuilt.
            connect(card, &CourseCard::viewDetails, this, [order] {
                CoursePageParts::open(courses::pages::PopularCouresDetails,
                                      courses::pages::OrderArgs{order.id, order}.toArgs());
            });
            column->addWidget(card);
            m_cards.append(card);
        }
    }
    // The old body is swapped out for the new one, and m_body tracks the body now shown.
    m_body = PageParts::replaceList(m_body, body);
}

void PopularCouresScreen::applyWindowSize(const QSize& window)
{
    // From topGapFrom wide the gap is topGapFraction of the height; narrower windows get no top
    // gap.
    m_topGap->setFixedHeight(window.width() >= topGapFrom ? int(window.height() * topGapFraction) : 0);
}
