#pragma once

#include "courses/records.h"

#include "widgets/page.h"

#include <QList>
#include <optional>

class CardFrame;
class CourseCard;
class FlowLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The desktop page of one order: "Order # " and the number in the title bar; the order block (number
// and date, the address box with the student's name, e-mail address and mobile number and the order's
// address, the payment method) and the amounts block (the course card when the order has a course,
// Subtotal, Discount from 1 on, Tax and Final Amount), side by side from a window 900 wide.
class PopularCouresDetails : public Page {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 900;

    PopularCouresDetails(std::optional<int> orderId, courses::MyOrdersCoursesModel order,
                         QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    QLabel* title() const { return m_title; }
    QWidget* orderBlock() const { return m_orderBlock; }
    QWidget* amountsBlock() const { return m_amountsBlock; }
    const QList<QLabel*>& addressLines() const { return m_addressLines; }
    CourseCard* courseCard() const { return m_courseCard; }

private:
    QWidget* buildOrderBlock();
    QWidget* buildAmountsBlock();
    void applyWindowSize(const QSize& window);

    std::optional<int> m_orderId;
    courses::MyOrdersCoursesModel m_order;
    QToolButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    FlowLayout* m_blocks = nullptr;
    QWidget* m_orderBlock = nullptr;
    QWidget* m_amountsBlock = nullptr;
    CardFrame* m_addressBox = nullptr;
    QVBoxLayout* m_addressColumn = nullptr;
    QWidget* m_addressGap = nullptr;
    QList<QLabel*> m_addressLines;
    CourseCard* m_courseCard = nullptr;
};
