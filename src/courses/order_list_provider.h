#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/list_load.h"
#include "core/student_data_owner.h"

#include <QCoroTask>
#include <QList>

// The signed-in student's orders from "/my-orders", for the "My Course" pane and the phone order list.
class OrderListProvider : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    explicit OrderListProvider(QObject* parent = nullptr);

    // The orders of the latest load, in the reply's order.
    const QList<courses::MyOrdersCoursesModel>& orders() const { return m_orders; }
    // True from the start of a load until the latest load has ended, also when it failed.
    bool isLoading() const { return m_isLoading; }
    // The latest load failed; the pages then show the failure in place of "No Data".
    bool lastLoadFailed() const { return m_load.lastFailed(); }

    // Empties the list, sets the loading flag and sends the request before it returns; callers need not
    // wait for it. Only the latest of overlapping loads fills the list; a failed load keeps the orders
    // read before a bad one and, when it read none, puts back the list it had.
    QCoro::Task<> loadAllOrderList();
    void clearData();

    // The orders belong to the student: logout empties them and forgets a load in flight.
    void dropStudentData() override;

private:
    QList<courses::MyOrdersCoursesModel> m_orders;
    bool m_isLoading = false;
    ListLoad<QList<courses::MyOrdersCoursesModel>, int> m_load{m_orders}; // by student
};
