/*
 * Checks that drill records decode from JSON objects and encode back to compact bytes, for speed
 * math questions, vocabulary questions and score replies. The round trips compare the encoded
 * bytes with the fixture text exactly, so key order and the null-versus-omitted choice for each
 * field are part of what is tested. A data-driven case feeds values of the wrong JSON type and
 * expects a DecodeError whose key names the field that held it.
 */
#include "support/json_fixtures.h"

#include "drills/records.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

using jsonfixtures::object;

} // namespace

class TestDrillRecords : public QObject {
    Q_OBJECT
private slots:
    void speedMathQuestionRoundTrips()
    {
        const QByteArray text =
            R"({"success":true,"Equation_type":"percentage","Equation":"15% of 240 =","Answer":"36",)"
            R"("options":["36","32","24","40"]})";
        // options is dereferenced, so it is an optional holder; here the list is present and holds
        // all four texts in order.
        const auto model = drills::SpeedMathTestModel::fromJson(object(text));
        QCOMPARE(model.equationType, QStringLiteral("percentage"));
        QCOMPARE(model.equation, QStringLiteral("15% of 240 ="));
        QCOMPARE(model.answer, QStringLiteral("36"));
        QCOMPARE(*model.options, QList<QString>({QStringLiteral("36"), QStringLiteral("32"),
                                                 QStringLiteral("24"), QStringLiteral("40")}));
        // Byte equality with the input means toJson writes the keys in the fixture's order, in
        // compact form, with true kept as a boolean.
        QCOMPARE(model.toJson(), text);

        // Absent texts are written as null, an absent list not at all.
        QCOMPARE(drills::SpeedMathTestModel::fromJson(object(R"({"options":null})")).toJson(),
                 QByteArray(R"({"success":null,"Equation_type":null,"Equation":null,"Answer":null})"));
    }

    void vocabularyQuestionWritesListsOnlyWhenSet()
    {
        const QByteArray text = R"({"random_record":[{"id":4,"is_deleted":false,"word":"Diligent",)"
                                R"("meaning":"careful","created_at":"2024-05-01T10:00:00.000000Z",)"
                                R"("updated_at":null}],"options":[{"word":"Frugal"},{"word":null}]})";
        const auto model = drills::VocabularyTestModel::fromJson(object(text));
        QCOMPARE(model.randomRecord->size(), 1);
        QCOMPARE(model.randomRecord->first().word, QStringLiteral("Diligent"));
        QCOMPARE(model.randomRecord->first().isDeleted, false);
        QVERIFY(!model.randomRecord->first().updatedAt.has_value());
        QCOMPARE(model.options->size(), 2);
        // A null word inside an option object decodes to an absent value rather than failing.
        QVERIFY(!model.options->at(1).word.has_value());
        QCOMPARE(model.toJson(), text);

        // A null random_record counts as absent, like the missing options key, so neither list is
        // written and the output is the empty object.
        const auto empty = drills::VocabularyTestModel::fromJson(object(R"({"random_record":null})"));
        QVERIFY(!empty.randomRecord.has_value());
        QVERIFY(!empty.options.has_value());
        QCOMPARE(empty.toJson(), QByteArray("{}"));
    }

    void wrongTypesNameTheirKey_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("Answer as a number") << "speed" << QByteArray(R"({"Answer":36})") << "Answer";
        QTest::newRow("options as text") << "speed" << QByteArray(R"({"options":"36,32"})") << "options";
        // A wrong element inside the list reports the list's own key, not a position within it.
        QTest::newRow("an option as a number")
            << "speed" << QByteArray(R"({"options":["36",32]})") << "options";
        QTest::newRow("success as text") << "speed" << QByteArray(R"({"success":"true"})") << "success";
        // Inside a nested record the error names the inner field ("id"), not the enclosing
        // "random_record".
        QTest::newRow("record id as text")
            << "vocabulary" << QByteArray(R"({"random_record":[{"id":"4"}]})") << "id";
        QTest::newRow("is_deleted as a number")
            << "vocabulary" << QByteArray(R"({"random_record":[{"is_deleted":0}]})") << "is_deleted";
        QTest::newRow("an option not an object")
            << "vocabulary" << QByteArray(R"({"options":["Frugal"]})") << "options";
        QTest::newRow("count as text")
            << "score" << QByteArray(R"({"score":[{"attempted_questions":"4"}]})") << "attempted_questions";
        // 1.5 is a JSON number but not a whole one, and it is still refused as a count.
        QTest::newRow("a fraction as a count")
            << "score" << QByteArray(R"({"score":[{"correct_answers":1.5}]})") << "correct_answers";
    }
    void wrongTypesNameTheirKey()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        try {
            // The record column picks the decoder; any value other than "speed" or "vocabulary"
            // goes to the score reply.
            if (record == QStringLiteral("speed"))
                drills::SpeedMathTestModel::fromJson(object(text));
            else if (record == QStringLiteral("vocabulary"))
                drills::VocabularyTestModel::fromJson(object(text));
            else
                drills::DrillScoreReply::fromJson(object(text));
            // Reached only when the decoder returned without throwing.
            QFAIL("decoded a wrong type");
        } catch (const DecodeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    void scoreReplyKeepsTheServiceCounts()
    {
        const auto reply = drills::DrillScoreReply::fromJson(object(
            R"({"status":"success","score":[{"id":9,"attempted_questions":4,"correct_answers":3},{}]})"));
        QCOMPARE(reply.status, QStringLiteral("success"));
        QCOMPARE(reply.score->size(), 2);
        QCOMPARE(reply.score->first().attemptedQuestions, 4);
        QCOMPARE(reply.score->first().correctAnswers, 3);
    }
};

QTEST_MAIN(TestDrillRecords)
#include "tst_drill_records.moc"
