#pragma once

#include "support/load_failures.h"
#include "support/test_app.h"

#include <QtTest>

// The ways a load can fail, shared by the holder tests: each row names a failure and, for a reply that
// arrives, its body.
namespace holder_failures {

inline void breakFrom(TestApp& app, const QString& path, const QString& failure, const QByteArray& body)
{
    LoadFailures::breakFrom(app, path, failure, HttpResponse::json(body));
}

// Rows: failure, body, and how many records of the body decode before the failure.
inline void addRows(const QByteArray& wrongShape, const QByteArray& wrongTypeAfterOne,
                    const QByteArray& notAnObjectAfterOne)
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kept");
    QTest::newRow("refused") << "refused" << QByteArray() << 0;
    QTest::newRow("dropped connection") << "dropped" << QByteArray() << 0;
    QTest::newRow("time-out") << "time-out" << QByteArray() << 0;
    QTest::newRow("html error page") << "html" << QByteArray() << 0;
    QTest::newRow("not json") << "json" << QByteArray("[{\"id\": 1},") << 0;
    QTest::newRow("object, not a list") << "json" << wrongShape << 0;
    QTest::newRow("wrong type in second") << "json" << wrongTypeAfterOne << 1;
    QTest::newRow("second not an object") << "json" << notAnObjectAfterOne << 1;
}

} // namespace holder_failures
