/*
 * Builds the widgets of the order pages from an order record: two kinds of course card, a block
 * with the order number and date, and rows added straight into a caller's column for the payment
 * method and the amounts. Functions that take a QVBoxLayout parent their widgets to the layout's
 * widget. The others parent to the widget they are given. Absent texts become empty strings, and
 * amounts go through CourseTexts::money.
 */
#include "order_parts.h"

#include "course_card.h"
#include "course_page_parts.h"

#include "courses/course_texts.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// An absent number gives an empty text, so an order without an id is titled just "#".
QString number(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

CourseCard* OrderParts::orderCard(const courses::MyOrdersCoursesModel& order, bool phone, QWidget* parent)
{
    // An order without a course uses an empty Course, so the card's name comes out empty and its
    // subtitle absent instead of failing.
    const courses::Course course = order.course.value_or(courses::Course{});
    CourseCard::Look look;
    // Only the phone list changes the card, to a picture of 125 by 115 with a gap of 5; the
    // desktop keeps the defaults of Look.
    if (phone) {
        look.picture = {125, 115};
        look.pictureGap = 5;
    }
    // The list card shows what the order cost, its totalPrice, not the course's own price.
    return new CourseCard({course.courseName.value_or(QString()), course.subtitle,
                           CourseTexts::mediaUrl(course.image), CourseTexts::money(order.totalPrice)},
                          look, parent);
}

CourseCard* OrderParts::courseCard(const courses::Course& course, qreal columnOfWindow, QWidget* parent)
{
    // Unlike the list card, this one shows the course's fullPrice rather than the order's total,
    // and sets spaceBelow to 0.
    CourseCard::Look look;
    look.nameGap = 5;
    look.priceGap = 5;
    look.action = CourseCard::Action::None;
    look.columnOfWindow = columnOfWindow;
    look.spaceBelow = 0;
    look.wrapName = true;
    auto* card = new CourseCard({course.courseName.value_or(QString()), course.subtitle,
                                 CourseTexts::mediaUrl(course.image), CourseTexts::money(course.fullPrice)},
                                look, parent);
    // The object name lets findChild and style sheets address this card apart from other
    // CourseCards.
    card->setObjectName(QStringLiteral("orderCourseCard"));
    return card;
}

QWidget* OrderParts::numberAndDate(const courses::MyOrdersCoursesModel& order, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(4);
    QLabel* title = Labels::make(QStringLiteral("#") + number(order.id), theme::font(16, QFont::Bold),
                                 theme::text(), box);
    title->setObjectName(QStringLiteral("orderNumber"));
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* calendar = new QLabel(box);
    calendar->setPixmap(Icons::pixmap(QStringLiteral("calendar_today"), 16, theme::grey()));
    row->addWidget(calendar);
    QLabel* date = Labels::make(CourseTexts::orderDate(order), theme::font(16), theme::grey(), box);
    date->setObjectName(QStringLiteral("orderDate"));
    // A stretch of 1 gives the date all the width left beside the 16-pixel calendar.
    row->addWidget(date, 1);
    column->addLayout(row);
    return box;
}

QWidget* OrderParts::caption(const QString& text, QWidget* parent)
{
    return Labels::make(text, theme::font(16, QFont::Bold), theme::grey(), parent);
}

void OrderParts::addPaymentMethod(QVBoxLayout* column, const courses::MyOrdersCoursesModel& order)
{
    // Widgets are parented to the layout's widget; a layout not yet set on a widget yields null
    // here, and the widgets stay unparented until the layout is installed.
    QWidget* parent = column->parentWidget();
    column->addSpacing(10);
    column->addWidget(caption(QStringLiteral("Payment Method"), parent));
    column->addSpacing(5);
    QLabel* method =
        Labels::make(order.paymentMethod.value_or(QString()), theme::font(16), theme::text(), parent);
    method->setObjectName(QStringLiteral("paymentMethod"));
    column->addWidget(method);
    column->addSpacing(10);
}

QWidget* OrderParts::amountRow(const QString& label, const QString& amount, const QString& name,
                               QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name + QStringLiteral("Row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption(label, row));
    layout->addStretch(1);
    QLabel* value = Labels::make(amount, theme::font(18, QFont::Bold), theme::defaultText(), row);
    value->setObjectName(name);
    layout->addWidget(value);
    return row;
}

void OrderParts::addAmounts(QVBoxLayout* column, const courses::MyOrdersCoursesModel& order, bool dividers)
{
    QWidget* parent = column->parentWidget();
    column->addWidget(amountRow(QStringLiteral("Subtotal"), CourseTexts::money(order.subtotal),
                                QStringLiteral("subtotal"), parent));
    column->addSpacing(10);
    // The Discount row, with its gap, appears only when CourseTexts::showsDiscount accepts the
    // order; otherwise Tax follows Subtotal directly.
    if (CourseTexts::showsDiscount(order)) {
        column->addWidget(amountRow(QStringLiteral("Discount"), CourseTexts::money(order.couponDiscount),
                                    QStringLiteral("discount"), parent));
        column->addSpacing(10);
    }
    column->addWidget(
        amountRow(QStringLiteral("Tax"), CourseTexts::money(order.taxPrice), QStringLiteral("tax"), parent));
    // With dividers, a 17-high rule sits between Tax and Final Amount and another closes the list;
    // without them, only a gap of 10 separates the two rows.
    if (dividers) {
        column->addSpacing(10);
        column->addWidget(divider(parent));
    } else {
        column->addSpacing(10);
    }
    column->addWidget(amountRow(QStringLiteral("Final Amount"), CourseTexts::money(order.totalPrice),
                                QStringLiteral("finalAmount"), parent));
    if (dividers)
        column->addWidget(divider(parent));
}

QWidget* OrderParts::divider(QWidget* parent)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(QStringLiteral("divider"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(17);
    // The line's colour comes from the theme through the style sheet's color property.
    rule->setStyleSheet(QStringLiteral("color: %1;").arg(theme::divider().name()));
    return rule;
}
