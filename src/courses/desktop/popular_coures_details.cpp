/*
 * Builds the desktop page for one order: a title bar over a scroll area whose body holds the order
 * block and the amounts block in one flow, followed by a divider. The builders keep the blocks,
 * the address column and its gap in members. applyWindowSize sizes these on each window change, so
 * the builders must run before the watch is made.
 */
#include "popular_coures_details.h"

#include "courses/course_texts.h"
#include "courses/pages/course_card.h"
#include "courses/pages/course_page_parts.h"
#include "courses/pages/order_parts.h"

#include "widgets/background.h"
#include "widgets/card_frame.h"
#include "widgets/flow_layout.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

PopularCouresDetails::PopularCouresDetails(std::optional<int> orderId, courses::MyOrdersCoursesModel order,
                                           QWidget* parent)
    : Page(parent)
    , m_orderId(orderId)
    , m_order(std::move(order))
{
    Background::fill(this);
    // Without an order id the title reads just "Order # ".
    const QString number = m_orderId ? QString::number(*m_orderId) : QString();
    PageAppBar* bar = CoursePageParts::titleBar(QStringLiteral("Order # ") + number, this);
    bar->setFixedHeight(60);
    m_back = bar->backButton();
    m_title = bar->title();

    QScrollArea* scroll = PageParts::scrollArea(Qt::white, this);
    scroll->setObjectName(QStringLiteral("orderScroll"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(0);
    QWidget* orderBlock = buildOrderBlock();
    m_blocks = CoursePageParts::blockFlow(orderBlock, buildAmountsBlock(), body);
    column->addWidget(m_blocks->parentWidget());
    column->addSpacing(30);
    column->addWidget(OrderParts::divider(body));
    column->addStretch(1);
    scroll->setWidget(body);

    PageParts::stackBarOverScroll(this, bar, scroll);

    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
}

QAbstractButton* PopularCouresDetails::backControl() const
{
    return m_back;
}

QWidget* PopularCouresDetails::buildOrderBlock()
{
    m_orderBlock = new QWidget;
    m_orderBlock->setObjectName(QStringLiteral("orderBlock"));
    auto* column = new QVBoxLayout(m_orderBlock);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(OrderParts::numberAndDate(m_order, m_orderBlock));

    m_addressBox = new CardFrame(theme::radius::card, 2, m_orderBlock);
    m_addressBox->setObjectName(QStringLiteral("addressBox"));
    m_addressColumn = new QVBoxLayout(m_addressBox);
    m_addressColumn->setSpacing(0);
    m_addressColumn->addWidget(Labels::make(QStringLiteral("Address"), theme::font(18, QFont::DemiBold),
                                            theme::defaultText(), m_addressBox));
    // Space between the Address heading and the lines, set in applyWindowSize to 1 % of the window
    // height.
    m_addressGap = new QWidget(m_addressBox);
    m_addressColumn->addWidget(m_addressGap);
    const QStringList lines = CourseTexts::desktopAddressLines(m_order);
    for (int i = 0; i < lines.size(); ++i) {
        QLabel* line = Labels::make(lines[i], theme::font(16), theme::text(), m_addressBox);
        line->setObjectName(QStringLiteral("addressLine%1").arg(i + 1));
        line->setWordWrap(true);
        m_addressColumn->addWidget(line);
        m_addressLines.append(line);
        if (i < 3)
            m_addressColumn->addSpacing(2);
    }
    column->addWidget(m_addressBox);
    OrderParts::addPaymentMethod(column, m_order);
    return m_orderBlock;
}

QWidget* PopularCouresDetails::buildAmountsBlock()
{
    m_amountsBlock = new QWidget;
    m_amountsBlock->setObjectName(QStringLiteral("amountsBlock"));
    auto* column = new QVBoxLayout(m_amountsBlock);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(10);
    // An order without a course gets no card, and courseCard() then stays null.
    if (m_order.course) {
        m_courseCard = OrderParts::courseCard(*m_order.course, 0.25, m_amountsBlock);
        column->addWidget(m_courseCard);
        column->addSpacing(10);
    }
    OrderParts::addAmounts(column, m_order, true);
    return m_amountsBlock;
}

void PopularCouresDetails::applyWindowSize(const QSize& window)
{
    const int w = window.width();
    // At 1200 wide each block is int(1200 / 2.3) = 521; below 900 each block takes the whole
    // width.
    const int blockWidth = w >= sideBySideFrom ? int(w / 2.3) : w;
    m_blocks->setItemWidth(0, blockWidth);
    m_blocks->setItemWidth(1, blockWidth);
    // The inner margin grows with the width, plus the card's shadow space: 1200 wide gives 24 plus
    // shadowSpace on every side.
    const int inner = int(w * 0.02) + CardFrame::shadowSpace;
    m_addressColumn->setContentsMargins(inner, inner, inner, inner);
    // An 800-high window gives an 8-pixel gap.
    m_addressGap->setFixedHeight(int(window.height() * 0.01));
}
