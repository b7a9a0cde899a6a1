#pragma once

#include "courses/records.h"

#include "widgets/page.h"

#include <optional>

class CourseCard;
class QLabel;
class QToolButton;

// The phone page of one order: a brand-coloured bar with "Order # " and the number, the number and date,
// the address in one line, the payment method, the course card and "Full Price" when the order has a
// course, and the amounts (Subtotal, Discount from 1 on, Tax, Final Amount).
class OrderDetails : public Page {
    Q_OBJECT
public:
    OrderDetails(std::optional<int> orderId, courses::MyOrdersCoursesModel order, QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    QLabel* title() const { return m_title; }
    QLabel* addressLine() const { return m_address; }
    CourseCard* courseCard() const { return m_courseCard; }

private:
    QWidget* buildBody();

    std::optional<int> m_orderId;
    courses::MyOrdersCoursesModel m_order;
    QToolButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_address = nullptr;
    CourseCard* m_courseCard = nullptr;
};
