#pragma once

#include "catalogue_records.h"

#include "core/holder.h"
#include "core/list_load.h"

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
    // The latest load failed; the list is empty unless it was the same series type as before.
    bool lastLoadFailed() const { return m_load.lastFailed(); }

    // Empties the list and sends the request before it returns; callers need not wait for it. Only the
    // latest of overlapping loads fills the list. A failed load shows the load-failed message and puts
    // back the list the holder had before when that was the same series type.
    QCoro::Task<> loadTestSeriesList(int seriesType);
    // Empties the list and notifies.
    void clearData();

private:
    void applyReply(const QJsonValue& reply);

    QList<catalogue::TestSeriesModel> m_testSeries;
    ListLoad<QList<catalogue::TestSeriesModel>, int> m_load{m_testSeries}; // by series type
};
