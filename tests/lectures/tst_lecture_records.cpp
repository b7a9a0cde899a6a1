#include "support/json_fixtures.h"

#include "lectures/records.h"

#include <QtTest>

#include <type_traits>

static_assert(!std::is_same_v<lectures::Data, lectures::RecordedListData>,
              "a live and a recorded lecture are separate record types");

namespace {

using jsonfixtures::object;

} // namespace

class TestLectureRecords : public QObject {
    Q_OBJECT
private slots:
    void writesEveryKeyInTableOrder()
    {
        const QByteArray full =
            R"({"id":7,"topic":{"id":3,"topic_name":"Ratios"},)"
            R"("faculty":{"id":4,"faculty_name":"Asha","email":"asha@example.com"},)"
            R"("is_deleted":false,"title":"Ratios","url":"u","lecture_type":"live",)"
            R"("subject":"Quant","image":"i.png","videos":"v","lacture_date":"2025-01-05",)"
            R"("start_time":"10:00:00","end_time":"11:00:00","thumbnail":"t.png",)"
            R"("video_description":"d","created_at":"c","updated_at":"u2"})";
        QCOMPARE(lectures::Data::fromJson(object(full)).toJson(), full);
        QCOMPARE(lectures::RecordedListData::fromJson(object(full)).toJson(), full);

        // Absent nested records are left out; every other key is written as null.
        QCOMPARE(
            lectures::RecordedListData::fromJson(object(R"({"title":"x","topic":null})")).toJson(),
            QByteArray(R"({"id":null,"is_deleted":null,"title":"x","url":null,"lecture_type":null,)"
                       R"("subject":null,"image":null,"videos":null,"lacture_date":null,"start_time":null,)"
                       R"("end_time":null,"thumbnail":null,"video_description":null,"created_at":null,)"
                       R"("updated_at":null})"));
        const QByteArray subject = R"({"id":1,"is_deleted":false,"section_name":"Quant","display_order":"1",)"
                                   R"("status":"active","created_at":"c","updated_at":"u"})";
        QCOMPARE(lectures::SubjectListModel::fromJson(object(subject)).toJson(), subject);
    }

    void typesAreStrict_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("lecture id as text") << QByteArray("lecture") << QByteArray(R"({"id":"7"})") << "id";
        QTest::newRow("is_deleted as 0")
            << QByteArray("lecture") << QByteArray(R"({"is_deleted":0})") << "is_deleted";
        QTest::newRow("topic as text")
            << QByteArray("lecture") << QByteArray(R"({"topic":"Ratios"})") << "topic";
        QTest::newRow("faculty id as a fraction")
            << QByteArray("lecture") << QByteArray(R"({"faculty":{"id":1.5}})") << "id";
        QTest::newRow("subject display_order as a number")
            << QByteArray("subject") << QByteArray(R"({"display_order":4})") << "display_order";
        QTest::newRow("subject id as text") << QByteArray("subject") << QByteArray(R"({"id":"1"})") << "id";
    }
    void typesAreStrict()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        try {
            if (record == "subject")
                lectures::SubjectListModel::fromJson(object(text));
            else
                lectures::Data::fromJson(object(text));
            QFAIL("the record was read");
        } catch (const DecodeError& error) {
            QCOMPARE(error.key(), key);
        }
    }
};

QTEST_MAIN(TestLectureRecords)
#include "tst_lecture_records.moc"
