/*
 * Builds the phone page of one order from the id and record it is opened with: a brand-coloured
 * bar over a white scrolling body. The body is built once; the course card and the "Full Price"
 * row appear only when the order carries a course, while the number and date, address, payment
 * method, dividers and amounts show for every order.
 */
#include "order_details.h"

#include "courses/course_texts.h"
#include "courses/pages/course_card.h"
#include "courses/pages/order_parts.h"

#include "widgets/background.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

OrderDetails::OrderDetails(std::optional<int> orderId, courses::MyOrdersCoursesModel order, QWidget* parent)
    : Page(parent)
    , m_orderId(orderId)
    , m_order(std::move(order))
{
    Background::fill(this);
    // An order without an id gets a title of "Order # " with nothing after it.
    const QString number = m_orderId ? QString::number(*m_orderId) : QString();
    auto* bar = new PageAppBar(QStringLiteral("Order # ") + number, PageAppBar::Look{24, 24, false}, this);
    bar->setFixedHeight(60);
    // The bar is painted from its palette in the brand colour: a style sheet on it would take the
    // palette over, so only the arrow keeps one.
    bar->setStyleSheet(QString());
    bar->setAttribute(Qt::WA_StyledBackground, false);
    bar->backButton()->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 4px; }"));
    Background::fill(bar, theme::brand());
    // The arrow icon is replaced with a white one so that it reads on the brand colour.
    bar->backButton()->setIcon(Icons::icon(QStringLiteral("arrow_back"), 24, Qt::white));
    m_back = bar->backButton();
    m_title = bar->title();
    // The title is restyled white after the bar creates it, for the same reason as the arrow.
    Labels::style(m_title, theme::font(18, QFont::Bold), Qt::white);

    QScrollArea* scroll = PageParts::scrollArea(Qt::white, this);
    scroll->setObjectName(QStringLiteral("orderScroll"));
    scroll->setWidget(buildBody());

    PageParts::stackBarOverScroll(this, bar, scroll);
}

QAbstractButton* OrderDetails::backControl() const
{
    return m_back;
}

QWidget* OrderDetails::buildBody()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(8, 0, 8, 16);
    column->setSpacing(0);
    column->addWidget(OrderParts::numberAndDate(m_order, body));
    column->addWidget(OrderParts::caption(QStringLiteral("Address"), body));
    column->addSpacing(5);
    m_address = Labels::wrapped(CourseTexts::phoneAddressLine(m_order), theme::font(16), theme::text(), body);
    m_address->setObjectName(QStringLiteral("addressLine"));
    column->addWidget(m_address);
    OrderParts::addPaymentMethod(column, m_order);
    // Without a course m_courseCard stays null, which is what courseCard() then returns.
    if (m_order.course) {
        m_courseCard = OrderParts::courseCard(*m_order.course, 0.5, body);
        column->addWidget(m_courseCard);
    }
    column->addWidget(OrderParts::divider(body));
    // Without a course the two dividers sit next to each other, with no price row between them.
    if (m_order.course)
        column->addWidget(OrderParts::amountRow(QStringLiteral("Full Price"),
                                                CourseTexts::money(m_order.course->fullPrice),
                                                QStringLiteral("fullPrice"), body));
    column->addWidget(OrderParts::divider(body));
    OrderParts::addAmounts(column, m_order, false);
    column->addStretch(1);
    return body;
}
