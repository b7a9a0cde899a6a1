#pragma once

#include "catalogue_records.h"

#include "core/holder.h"
#include "core/load_fallback.h"
#include "core/load_generation.h"

#include <QCoroTask>
#include <QList>

// Loads the test series of one series type from "/mock-test-series" for the series pages. The series are
// the same for every student, so they survive the end of a session.
class TestSeriesProveder : public Holder {
    Q_OBJECT
public:
    explicit TestSeriesProveder(QObject* parent = nullptr);

    // The series of the last completed load, in reply order; empty while a load is in flight.
    const QList<catalogue::TestSeriesModel>& testSeries() const { return m_testSeries; }

    // Empties the list and sends the request before it returns; callers need not wait for it. Only the
    // latest of overlapping loads fills the list. A failed load puts back the list the holder had before
    // and shows the load-failed message.
    QCoro::Task<> loadTestSeriesList(int seriesType);
    // Empties the list and notifies.
    void clearData();

private:
    void applyReply(const QJsonValue& reply);
    void restoreAfterFailure();

    QList<catalogue::TestSeriesModel> m_testSeries;
    LoadFallback<QList<catalogue::TestSeriesModel>> m_fallback;
    LoadGeneration m_loads;
};
