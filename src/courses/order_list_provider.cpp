#include "order_list_provider.h"

#include "core/holder_load.h"
#include "core/log.h"
#include "core/session.h"

namespace {
const QString endpoint = QStringLiteral("/my-orders");
}

OrderListProvider::OrderListProvider(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> OrderListProvider::loadAllOrderList()
{
    const int generation = m_loads.next();
    m_fallback.begin(m_orders);
    clearData();
    m_isLoading = true;
    notify();
    log(session().apiBaseUrl + endpoint);

    FormFields fields{{QStringLiteral("id"), QString::number(session().studentId)}};
    co_await HolderLoad::run(
        this, m_loads, generation, endpoint, std::move(fields),
        [this](const QJsonValue& reply) {
            // A bad element ends the load; the orders before it stay.
            courses::appendEach(reply, m_orders, "orders");
            m_fallback.done();
            log(QStringLiteral("orders: %1").arg(m_orders.size()));
            m_isLoading = false;
            notify();
        },
        [this](const QString&) {
            m_fallback.putBackIfEmpty(m_orders);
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
    m_loads.next();
    m_fallback.done();
    m_isLoading = false;
    clearData();
}
