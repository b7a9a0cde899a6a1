/*
 * Fetches the test series of one series type for the series pages. Each load takes a generation
 * from m_load, empties the list and notifies, then hands the request and that generation to
 * m_load.run. applyReply fills the list from the reply, and the other callback only notifies.
 */
#include "test_series_proveder.h"

#include "core/log.h"
#include "core/session.h"

TestSeriesProveder::TestSeriesProveder(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> TestSeriesProveder::loadTestSeriesList(int seriesType)
{
    const int generation = m_load.begin(seriesType);
    clearData();
    notify();

    // The exam category is read from the session when the load starts, so a later change of
    // category needs a new load.
    FormFields fields{{QStringLiteral("series_type"), QString::number(seriesType)},
                      {QStringLiteral("exam_category_id"), QString::number(session().examCategoryId)}};
    co_await m_load.run(
        this, generation, QStringLiteral("/mock-test-series"), std::move(fields),
        [this](const QJsonValue& reply) { applyReply(reply); }, [this] { notify(); });
}

void TestSeriesProveder::applyReply(const QJsonValue& reply)
{
    // The whole reply is read before anything changes, so a bad element leaves no partial list.
    QList<catalogue::TestSeriesModel> fresh =
        json::listFromJson<catalogue::TestSeriesModel>(reply, "series list");
    m_testSeries = std::move(fresh);
    log(QStringLiteral("testSeries: %1").arg(m_testSeries.size()));
    notify();
}

void TestSeriesProveder::clearData()
{
    m_testSeries.clear();
    notify();
}
