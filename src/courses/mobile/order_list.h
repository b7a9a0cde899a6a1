#pragma once

#include "widgets/page.h"

#include <QList>
#include <QPointer>

class CourseCard;
class OrderListProvider;
class QScrollArea;
class QToolButton;

// The phone list of the student's orders, "My Courses": one card per order that has a course (an order
// without one takes no room), each with "View Details", which opens the order's page. No ring and no
// text: while the orders load, and when there are none, only the app bar shows.
class OrderList : public Page {
    Q_OBJECT
public:
    explicit OrderList(QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    QScrollArea* scrollArea() const { return m_scroll; }
    const QList<CourseCard*>& cards() const { return m_cards; }

private:
    void refresh();

    QPointer<OrderListProvider> m_holder;
    QToolButton* m_back = nullptr;
    QScrollArea* m_scroll = nullptr;
    QList<CourseCard*> m_cards;
};
