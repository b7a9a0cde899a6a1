/*
 * Loads the signed-in student's orders by posting the student id to "/my-orders" through a
 * ListLoad tied to the student, and keeps a loading flag beside the list; every change to the list
 * or the flag is followed by notify().
 */
#include "order_list_provider.h"

#include "core/log.h"
#include "core/session.h"

namespace {
constexpr QLatin1String endpoint{"/my-orders"};
}

OrderListProvider::OrderListProvider(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> OrderListProvider::loadAllOrderList()
{
    // The generation taken here goes to run() with both handlers, which is how a stale reply is
    // told from the latest one.
    const int generation = m_load.begin(session().studentId);
    clearData();
    m_isLoading = true;
    notify();
    log(session().apiBaseUrl + endpoint);

    FormFields fields{{QStringLiteral("id"), QString::number(session().studentId)}};
    co_await m_load.run(
        this, generation, endpoint, std::move(fields),
        [this](const QJsonValue& reply) {
            // A bad element ends the load; the orders before it stay.
            courses::appendEach(reply, m_orders, "orders");
            log(QStringLiteral("orders: %1").arg(m_orders.size()));
            m_isLoading = false;
            notify();
        },
        [this] {
            m_isLoading = false;
            notify();
        });
}

void OrderListProvider::clearData()
{
    m_orders.clear();
    notify();
}

void OrderListProvider::dropStudentData()
{
    m_load.forget();
    m_isLoading = false;
    clearData();
}
