/*
 * Tests LectureProveder without pages. It covers what each of its four requests sends and logs,
 * and how the live, subject and recorded lists and their access values are read, emptied, replaced
 * or appended. It also covers failed and malformed replies, overlapping or out-of-order replies,
 * join and link outcomes, video address filtering, and ending the session. LectureRun is a
 * HolderRun over MenueProveder and LectureProveder, with student 42 signed in and default replies
 * for the three lists. Its load method awaits one load, while start returns the task so tests can
 * overlap loads. LogCapture records log lines, so tests can check their order and that the token
 * never appears in them.
 */
#include "support/holder_run.h"
#include "support/load_failures.h"
#include "support/log_capture.h"
#include "support/record_fields.h"
#include "support/test_app.h"

#include "lectures/lecture_proveder.h"
#include "shell/menue_proveder.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

// Registers HttpResponse as a metatype so it can be a QTest data column in joinOutcomes.
Q_DECLARE_METATYPE(HttpResponse)

namespace {

// The same token is echoed inside the live reply and the join replies, so a raw reply written to
// the log would contain it. Tests check that the log never does.
const QString apiToken = QStringLiteral("lecture-SECRET-tok-9931");

// The first record has nested topic and faculty objects and is_deleted. The second has null topic
// and faculty, which must read as absent.
const QByteArray liveReply = R"({"access": 1, "api_token": "lecture-SECRET-tok-9931", "data": [)"
                             R"({"id": 11, "topic": {"id": 3, "topic_name": "Ratios"},)"
                             R"( "faculty": {"id": 4, "faculty_name": "Asha", "email": "asha@example.com"},)"
                             R"( "is_deleted": false, "title": "Ratios live", "url": )"
                             "\"https://meet.example.com/r\","
                             R"( "start_time": "10:00:00", "created_at": "2025-01-05T00:00:00.000000Z"},)"
                             R"({"id": 12, "title": "Syllogisms live", "topic": null, "faculty": null}]})";
// display_order is sent as text, and the holder keeps it as text.
const QByteArray subjectsReply = R"([{"id": 1, "section_name": "Quant", "display_order": "1"},)"
                                 R"({"id": 2, "section_name": "Reasoning", "display_order": "2"}])";

// Two records, both with the subject number as id and titled "Subject N part 1" and "Subject N
// part 2". Only the first has a video, whose address is built from N. For example,
// recordedReply(3, 2) gives access 2 and the titles "Subject 3 part 1" and "Subject 3 part 2".
QByteArray recordedReply(int subject, int access = 1)
{
    return QStringLiteral("{\"access\": %2, \"data\": [{\"id\": %1, \"title\": \"Subject %1 part 1\", "
                          "\"videos\": \"http://127.0.0.1/v%1a.mp4\"}, "
                          "{\"id\": %1, \"title\": \"Subject %1 part 2\"}]}")
        .arg(subject)
        .arg(access)
        .toUtf8();
}

// A client with the lecture holder and the desktop pane holder, and a signed-in student whose token
// must never reach the log.
struct LectureRun : HolderRun<MenueProveder, LectureProveder> {
    // The timeout goes to the web service. failedLoadsEndCleanly passes 500 ms so unanswered
    // requests end quickly.
    explicit LectureRun(std::chrono::milliseconds timeout = WebService::defaultTimeout)
        : HolderRun(timeout)
    {
        // 42 is the value each request's student_id field must carry.
        session().studentId = 42;
        session().customersId = 42;
        session().apiToken = apiToken;
        app.service.setResponse(QStringLiteral("/api/live_lectures"), HttpResponse::json(liveReply));
        app.service.setResponse(QStringLiteral("/api/get-subjects"), HttpResponse::json(subjectsReply));
        app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                HttpResponse::json(recordedReply(7)));
    }
    LectureProveder& lectures() { return app.registry.get<LectureProveder>(); }
    void load(const QString& which) { QCoro::waitFor(start(which)); }
    // "live" and "subjects" pick their loads. Any other text, including "recorded", loads the
    // recorded lectures of the given subject. That subject defaults to 7, matching the default
    // recordedReply(7).
    QCoro::Task<> start(const QString& which, int subject = 7)
    {
        if (which == QLatin1String("live"))
            return lectures().loadLiveLecturesData();
        if (which == QLatin1String("subjects"))
            return lectures().loadSubjectData();
        return lectures().loadRecordedVideo(subject);
    }
};

// Maps a load name to its endpoint, and any other name, such as "join", to the join endpoint.
QString endpointOf(const QString& load)
{
    if (load == QLatin1String("live"))
        return QStringLiteral("/api/live_lectures");
    if (load == QLatin1String("subjects"))
        return QStringLiteral("/api/get-subjects");
    if (load == QLatin1String("recorded"))
        return QStringLiteral("/api/recorded_lectures");
    return QStringLiteral("/api/join_lecture");
}

// Lists the title of each record, in order, through recordfields::texts.
template<class Record> QStringList titles(const QList<Record>& list)
{
    return recordfields::texts(list, &Record::title);
}

QStringList sectionNames(const LectureProveder& holder)
{
    return recordfields::texts(holder.subjects(), &lectures::SubjectListModel::sectionName);
}

} // namespace

class TestLectureProveder : public QObject {
    Q_OBJECT
private slots:
    // A new holder has both access values at 0, every list empty, no current video and no load
    // running.
    void startsEmptyAndRefusing()
    {
        LectureRun run;
        const LectureProveder& holder = run.lectures();
        QCOMPARE(holder.liveAccess(), 0);
        QCOMPARE(holder.recordedAccess(), 0);
        QVERIFY(holder.liveLectures().isEmpty());
        QVERIFY(holder.subjects().isEmpty());
        QVERIFY(holder.recordedLectures().isEmpty());
        QVERIFY(!holder.currentVideo());
        QVERIFY(!holder.isLoading());
    }

    // Columns are the load, the expected field names in order and their values. Each request sends
    // student_id first and api_token last. The recorded load adds subject_id 7, and the join adds
    // lecture_id 305.
    void requestsOnTheWire_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("live") << "live"
                              << QStringList{QStringLiteral("student_id"), QStringLiteral("api_token")}
                              << QStringList{QStringLiteral("42"), apiToken};
        QTest::newRow("subjects") << "subjects"
                                  << QStringList{QStringLiteral("student_id"), QStringLiteral("api_token")}
                                  << QStringList{QStringLiteral("42"), apiToken};
        QTest::newRow("recorded") << "recorded"
                                  << QStringList{QStringLiteral("student_id"), QStringLiteral("subject_id"),
                                                 QStringLiteral("api_token")}
                                  << QStringList{QStringLiteral("42"), QStringLiteral("7"), apiToken};
        QTest::newRow("join") << "join"
                              << QStringList{QStringLiteral("student_id"), QStringLiteral("lecture_id"),
                                             QStringLiteral("api_token")}
                              << QStringList{QStringLiteral("42"), QStringLiteral("305"), apiToken};
    }
    void requestsOnTheWire()
    {
        QFETCH(QString, load);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        LectureRun run;
        LogCapture log;
        // The join reply also echoes the token, so the join row checks that logged replies hide
        // it.
        run.app.service.setResponse(
            QStringLiteral("/api/join_lecture"),
            HttpResponse::json(R"({"success": false, "api_token": "lecture-SECRET-tok-9931"})"));
        if (load == QLatin1String("join"))
            QCoro::waitFor(
                run.lectures().joinLectures(305, nullptr, QStringLiteral("https://meet.example.com/x")));
        else
            run.load(load);

        // Exactly one POST sent as multipart form data. Its fields are compared position by
        // position with the expected names and values.
        const auto requests = run.app.service.requestsTo(endpointOf(load));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("POST"));
        QVERIFY(requests.first().contentType.startsWith(QStringLiteral("multipart/form-data")));
        QCOMPARE(requests.first().fieldNames(), names);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(requests.first().fields.at(i).second, values.at(i));
        // The logged address is apiBaseUrl followed by the endpoint with its first 4 characters,
        // "/api", removed. For example, "/api/live_lectures" becomes "/live_lectures". After it,
        // "requestBody: " must come before "requestBodyData: ".
        QVERIFY(log.lines().contains(session().apiBaseUrl + endpointOf(load).mid(4)));
        QVERIFY(log.indexOf(QStringLiteral("requestBody: ")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("requestBodyData: ")) >
                log.indexOf(QStringLiteral("requestBody: ")));
        QVERIFY2(!log.contains(apiToken), qPrintable(log.joined()));
    }

    void liveLecturesAreReadAndAppended()
    {
        LectureRun run;
        LogCapture log;
        // changed fires once as the load starts, before any reply, and once more when the load
        // ends.
        QSignalSpy changed(&run.lectures(), &Holder::changed);
        QCoro::Task<> load = run.lectures().loadLiveLecturesData();
        QCOMPARE(changed.count(), 1);
        QCoro::waitFor(std::move(load));
        QCOMPARE(changed.count(), 2);

        const LectureProveder& holder = run.lectures();
        QCOMPARE(holder.liveAccess(), 1);
        QCOMPARE(titles(holder.liveLectures()),
                 QStringList({QStringLiteral("Ratios live"), QStringLiteral("Syllogisms live")}));
        // liveLecture(i) returns nothing for an index outside the list, as the checks for 2 and -1
        // show.
        const lectures::Data first = *holder.liveLecture(0);
        QCOMPARE(first.id, 11);
        QCOMPARE(first.url, QStringLiteral("https://meet.example.com/r"));
        QCOMPARE(first.topic->topicName, QStringLiteral("Ratios"));
        QCOMPARE(first.faculty->email, QStringLiteral("asha@example.com"));
        QCOMPARE(first.isDeleted, false);
        QVERIFY(!holder.liveLecture(1)->topic);
        QVERIFY(!holder.liveLecture(1)->faculty);
        QVERIFY(!holder.liveLecture(2));
        QVERIFY(!holder.liveLecture(-1));
        // The raw reply is logged, then the access line, then the new list after it.
        QVERIFY(log.indexOf(QStringLiteral("responsData: {")) >= 0);
        QVERIFY(log.lines().contains(QStringLiteral("isAccessLive: 1")));
        QVERIFY(log.indexOf(QStringLiteral("NewUpdateDataList: [{")) >
                log.indexOf(QStringLiteral("isAccessLive: 1")));

        // A live load on its own does not empty the list: the callers pair it with the subject load.
        run.load(QStringLiteral("live"));
        // Two records appended to the two already there give 4.
        QCOMPARE(holder.liveLectures().size(), 4);
    }

    // Starting the subject load empties both the live and the subject lists at once, with two
    // change signals before the reply and a third when it ends.
    void subjectLoadEmptiesBothListsBeforeSending()
    {
        LectureRun run;
        LogCapture log;
        run.load(QStringLiteral("live"));
        run.load(QStringLiteral("subjects"));
        QSignalSpy changed(&run.lectures(), &Holder::changed);
        QCoro::Task<> load = run.lectures().loadSubjectData();
        QVERIFY(run.lectures().liveLectures().isEmpty());
        QVERIFY(run.lectures().subjects().isEmpty());
        QCOMPARE(changed.count(), 2);
        QCoro::waitFor(std::move(load));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(sectionNames(run.lectures()),
                 QStringList({QStringLiteral("Quant"), QStringLiteral("Reasoning")}));
        // subject(1) is the second record, "Reasoning", whose display order is the text "2". Index
        // 2 is past the end.
        QCOMPARE(run.lectures().subject(1)->displayOrder, QStringLiteral("2"));
        QVERIFY(!run.lectures().subject(2));
        QVERIFY(log.indexOf(QStringLiteral("SubjectData: [{")) >= 0);
    }

    // Access 2 refuses viewing, but the list is filled all the same, and both access values are
    // stored as received.
    void recordedLoadReplacesTheListAndKeepsAccess_data()
    {
        QTest::addColumn<int>("access");
        QTest::newRow("granted") << 1;
        QTest::newRow("refused: listed all the same") << 2;
    }
    void recordedLoadReplacesTheListAndKeepsAccess()
    {
        QFETCH(int, access);
        LectureRun run;
        LogCapture log;
        run.load(QStringLiteral("recorded"));
        // The reply is held back 50 ms so the loading state and the emptied list can be seen
        // before it arrives.
        run.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                    FakeService::jsonAfter(recordedReply(3, access), 50));
        QCoro::Task<> load = run.lectures().loadRecordedVideo(3);
        QVERIFY(run.lectures().isLoading());
        QVERIFY(run.lectures().recordedLectures().isEmpty());
        QCoro::waitFor(std::move(load));
        QVERIFY(!run.lectures().isLoading());
        QCOMPARE(run.lectures().recordedAccess(), access);
        QCOMPARE(titles(run.lectures().recordedLectures()),
                 QStringList({QStringLiteral("Subject 3 part 1"), QStringLiteral("Subject 3 part 2")}));
        QCOMPARE(run.lectures().recordedLecture(0)->videos, QStringLiteral("http://127.0.0.1/v3a.mp4"));
        QVERIFY(!run.lectures().recordedLecture(1)->videos);
        QVERIFY(log.lines().contains(QStringLiteral("is Recorded AccessRecorded: %1").arg(access)));
        QVERIFY(log.indexOf(QStringLiteral("NewUpdateDataList: [{")) >= 0);
    }

    // For each of the three loads there is one row per unanswered failure from LoadFailures, with
    // an empty body. There is also one row per malformed shape, sent as JSON. The shapes are the
    // wrong top-level type, null, data not a list, access as text, access missing, and elements
    // that are not objects.
    void failedLoadsEndCleanly_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QByteArray>("body");
        struct Shape {
            const char* name;
            const char* live;
            const char* subjects;
            const char* recorded;
        };
        const Shape shapes[] = {
            {"a bare array / an object", "[]", R"({"data": []})", "[]"},
            {"null", "null", "null", "null"},
            {"data not a list", R"({"data": {}, "access": 1})", R"("subjects")",
             R"({"data": 3, "access": 1})"},
            {"access as text", R"({"data": [], "access": "1"})", R"([{"id": "1"}])",
             R"({"data": [], "access": "1"})"},
            {"access missing", R"({"data": []})", R"([{"is_deleted": 0}])", R"({"data": []})"},
            {"element not an object", R"({"data": [7], "access": 1})", R"([7])",
             R"({"data": [[]], "access": 1})"},
        };
        for (const char* load : {"live", "subjects", "recorded"}) {
            for (const LoadFailures::Unanswered& unanswered : LoadFailures::unanswered)
                QTest::addRow("%s, %s", load, unanswered.failure)
                    << load << unanswered.failure << QByteArray();
            for (const Shape& shape : shapes) {
                const char* body = QByteArray(load) == "live"       ? shape.live
                                   : QByteArray(load) == "subjects" ? shape.subjects
                                                                    : shape.recorded;
                QTest::addRow("%s, %s", load, shape.name) << load << "json" << QByteArray(body);
            }
        }
    }
    void failedLoadsEndCleanly()
    {
        QFETCH(QString, load);
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        // 500 ms, so the unanswered failures time out quickly.
        LectureRun run(500ms);
        LogCapture log;
        // All three lists are filled first, so a failure can be checked to leave what was shown
        // before.
        run.load(QStringLiteral("subjects"));
        run.load(QStringLiteral("live"));
        run.load(QStringLiteral("recorded"));
        const int liveAccess = run.lectures().liveAccess();
        const int recordedAccess = run.lectures().recordedAccess();
        const QStringList liveBefore = titles(run.lectures().liveLectures());
        const QStringList subjectsBefore = sectionNames(run.lectures());
        const QStringList recordedBefore = titles(run.lectures().recordedLectures());

        LoadFailures::breakFrom(run.app, endpointOf(load), failure, body, 500);
        // The spy starts after the lists are filled, so it sees only the failing load's signals.
        QSignalSpy changed(&run.lectures(), &Holder::changed);
        run.load(load);

        const LectureProveder& holder = run.lectures();
        // The load is no longer running, and its last change signal has been emitted with no
        // arguments.
        QVERIFY(!holder.isLoading());
        QCOMPARE(changed.last(), QList<QVariant>());
        QVERIFY(log.indexOf(QStringLiteral("API Error: ")) >= 0);
        // Exactly one message is shown, with the load-failed text, and both access values are
        // unchanged.
        QCOMPARE(run.shown.count(), 1);
        QCOMPARE(run.shown.first().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        QCOMPARE(holder.liveAccess(), liveAccess);
        QCOMPARE(holder.recordedAccess(), recordedAccess);
        // The subject load empties the live list when it starts (the live load beside it refills it);
        // the failed list itself shows again what it showed before.
        QCOMPARE(titles(holder.liveLectures()),
                 load == QLatin1String("subjects") ? QStringList() : liveBefore);
        QCOMPARE(sectionNames(holder), subjectsBefore);
        QCOMPARE(titles(holder.recordedLectures()), recordedBefore);
        QVERIFY(!log.contains(apiToken));
    }

    // A failed recorded-lecture load puts back the lectures shown before only when they were of the
    // subject it asked for; another subject's list is left empty.
    void failedRecordedLoadPutsBackOnlyItsSubject_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the same subject")
            << 7 << QStringList({QStringLiteral("Subject 7 part 1"), QStringLiteral("Subject 7 part 2")});
        QTest::newRow("another subject") << 8 << QStringList();
    }
    // The lectures of subject 7 are listed, then a load for the given subject gets an HTML error
    // reply.
    void failedRecordedLoadPutsBackOnlyItsSubject()
    {
        QFETCH(int, subject);
        QFETCH(QStringList, shown);
        LectureRun run;
        run.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                    HttpResponse::json(recordedReply(7, 1)));
        run.load(QStringLiteral("recorded"));
        QCOMPARE(run.lectures().recordedLectures().size(), 2);
        run.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                    HttpResponse::text("<html>502</html>", 502));
        QCoro::waitFor(run.start(QStringLiteral("recorded"), subject));
        QCOMPARE(titles(run.lectures().recordedLectures()), shown);
        QVERIFY(!run.lectures().isLoading());
        QCOMPARE(run.shown.count(), 1);
    }

    // In each reply, the second record has a field of the wrong type: id as text, display_order as
    // a number, or videos as a number. The first record must stay, and one message is shown.
    void recordsBeforeABadOneStay_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("live") << "live"
                              << QByteArray(R"({"access": 1, "data": [{"title": "kept"}, {"id": "2"}]})");
        QTest::newRow("subjects") << "subjects"
                                  << QByteArray(R"([{"section_name": "kept"}, {"display_order": 4}])");
        QTest::newRow("recorded") << "recorded"
                                  << QByteArray(
                                         R"({"access": 1, "data": [{"title": "kept"}, {"videos": 5}]})");
    }
    void recordsBeforeABadOneStay()
    {
        QFETCH(QString, load);
        QFETCH(QByteArray, body);
        LectureRun run;
        run.app.service.setResponse(endpointOf(load), HttpResponse::json(body));
        run.load(load);
        const LectureProveder& holder = run.lectures();
        const QStringList kept = load == QLatin1String("live")       ? titles(holder.liveLectures())
                                 : load == QLatin1String("subjects") ? sectionNames(holder)
                                                                     : titles(holder.recordedLectures());
        QCOMPARE(kept, QStringList({QStringLiteral("kept")}));
        QVERIFY(!holder.isLoading());
        QCOMPARE(run.shown.count(), 1);
    }

    // Two recorded loads overlap, and only the one started last, for subject 2, is applied
    // whichever reply comes first.
    void onlyTheLatestRecordedLoadApplies_data()
    {
        QTest::addColumn<int>("olderDelay");
        QTest::addColumn<int>("newerDelay");
        QTest::newRow("the older reply comes last") << 300 << 0;
        QTest::newRow("the older reply comes first") << 100 << 400;
    }
    void onlyTheLatestRecordedLoadApplies()
    {
        QFETCH(int, olderDelay);
        QFETCH(int, newerDelay);
        LectureRun run;
        run.app.service.enqueueResponse(QStringLiteral("/api/recorded_lectures"),
                                        FakeService::jsonAfter(recordedReply(1, 1), olderDelay));
        run.app.service.enqueueResponse(QStringLiteral("/api/recorded_lectures"),
                                        FakeService::jsonAfter(recordedReply(2, 2), newerDelay));
        QCoro::Task<> older = run.lectures().loadRecordedVideo(1);
        // Waiting for the first request before starting the second makes the older load take the
        // first queued reply.
        QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/recorded_lectures")).size(), 1);
        QCoro::Task<> newer = run.lectures().loadRecordedVideo(2);
        QCoro::waitFor(std::move(older));
        // When the older reply arrives first (100 ms against 400 ms), it is dropped. The list is
        // still empty, and the newer load is still running.
        if (olderDelay < newerDelay) {
            QVERIFY(run.lectures().recordedLectures().isEmpty());
            QVERIFY(run.lectures().isLoading());
        }
        QCoro::waitFor(std::move(newer));
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/recorded_lectures"))
                     .at(1)
                     .field(QStringLiteral("subject_id")),
                 QStringLiteral("2"));
        QCOMPARE(titles(run.lectures().recordedLectures()),
                 QStringList({QStringLiteral("Subject 2 part 1"), QStringLiteral("Subject 2 part 2")}));
        // The access value also comes from the newer reply only.
        QCOMPARE(run.lectures().recordedAccess(), 2);
        QVERIFY(!run.lectures().isLoading());
    }

    // Each tap starts a subject load and a live load. A tap that arrives while the other's replies
    // are pending must leave one copy of each list, not two.
    void aPairOfLoadsGivesOneReplyPerList_data()
    {
        QTest::addColumn<bool>("subjectsFirst");
        QTest::newRow("subjects, then live") << true;
        QTest::newRow("live, then subjects") << false;
    }
    void aPairOfLoadsGivesOneReplyPerList()
    {
        QFETCH(bool, subjectsFirst);
        LectureRun run;
        // The first tap's replies come after the second tap's.
        run.app.service.enqueueResponse(QStringLiteral("/api/live_lectures"),
                                        FakeService::jsonAfter(liveReply, 300));
        run.app.service.enqueueResponse(QStringLiteral("/api/get-subjects"),
                                        FakeService::jsonAfter(subjectsReply, 300));
        auto tap = [&] {
            std::vector<QCoro::Task<>> loads;
            loads.push_back(run.start(subjectsFirst ? QStringLiteral("subjects") : QStringLiteral("live")));
            loads.push_back(run.start(subjectsFirst ? QStringLiteral("live") : QStringLiteral("subjects")));
            return loads;
        };
        std::vector<QCoro::Task<>> first = tap();
        QTRY_COMPARE(run.app.service.requests().size(), 2);
        std::vector<QCoro::Task<>> second = tap();
        // Awaits the second tap's loads first, then the first tap's.
        for (std::vector<QCoro::Task<>>* loads : {&second, &first})
            for (QCoro::Task<>& load : *loads)
                QCoro::waitFor(std::move(load));
        QCOMPARE(run.app.service.requests().size(), 4);
        QCOMPARE(titles(run.lectures().liveLectures()),
                 QStringList({QStringLiteral("Ratios live"), QStringLiteral("Syllogisms live")}));
        QCOMPARE(sectionNames(run.lectures()),
                 QStringList({QStringLiteral("Quant"), QStringLiteral("Reasoning")}));
    }

    // The older live reply is held back 200 ms, and a newer live load ends first. The older reply
    // must not append again, so 2 records remain, not 4.
    void overlappingLiveLoadsNeverDoubleTheList()
    {
        LectureRun run;
        run.app.service.enqueueResponse(QStringLiteral("/api/live_lectures"),
                                        FakeService::jsonAfter(liveReply, 200));
        QCoro::Task<> older = run.lectures().loadLiveLecturesData();
        QTRY_COMPARE(run.app.service.requestsTo(QStringLiteral("/api/live_lectures")).size(), 1);
        QCoro::waitFor(run.lectures().loadLiveLecturesData());
        QCoro::waitFor(std::move(older));
        QCOMPARE(run.lectures().liveLectures().size(), 2);
    }

    // Columns are the reply, the link to open, the links expected to be opened, the message
    // expected to be shown (empty for none), and a text expected in the log.
    void joinOutcomes_data()
    {
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        const QString meet = QStringLiteral("https://meet.example.com/live-5");
        auto json = [](const char* body) { return HttpResponse::json(body); };
        HttpResponse dropped = json("{}");
        // drop makes the fake service break the connection instead of answering.
        dropped.drop = true;
        QTest::newRow("granted") << json(R"({"success": true, "data": "ok"})") << meet << QStringList{meet}
                                 << QString() << meet;
        // Success with the link "null": the opener refuses it and logs "Could not launch null".
        QTest::newRow("granted, link the opener refuses")
            << json(R"({"success": true})") << "null" << QStringList() << QString()
            << "Could not launch null";
        QTest::newRow("refused") << json(R"({"success": false, "data": "The lecture has not started."})")
                                 << meet << QStringList() << "The lecture has not started." << QString();
        // success given as the text "true" is not taken as success, so data is shown as a refusal.
        QTest::newRow("success as text") << json(R"({"success": "true", "data": "Not yet"})") << meet
                                         << QStringList() << "Not yet" << QString();
        // With no data, the message shown is the text "null", and a number in data is shown as its
        // digits.
        QTest::newRow("refused without data")
            << json(R"({"success": false})") << meet << QStringList() << "null" << QString();
        QTest::newRow("data a number")
            << json(R"({"data": 42})") << meet << QStringList() << "42" << QString();
        QTest::newRow("not an object")
            << json("[true]") << meet << QStringList() << QString() << "API Error: ";
        QTest::newRow("html error page") << HttpResponse::text("<html>502</html>", 502) << meet
                                         << QStringList() << QString() << "API Error: ";
        QTest::newRow("dropped connection") << dropped << meet << QStringList() << QString() << "API Error: ";
    }
    void joinOutcomes()
    {
        QFETCH(HttpResponse, reply);
        QFETCH(QString, link);
        QFETCH(QStringList, opened);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        LectureRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/join_lecture"), reply);
        QSignalSpy changed(&run.lectures(), &Holder::changed);
        QCoro::waitFor(run.lectures().joinLectures(5, nullptr, link));
        QCOMPARE(run.app.openedLinks, opened);
        // At most one message per join, always in the Standard tone.
        QCOMPARE(run.shown.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(run.shown.first().at(0).toString(), message);
            QCOMPARE(run.shown.first().at(1).value<Messages::Tone>(), Messages::Tone::Standard);
        }
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.joined()));
        // A join emits changed twice, once at its start and once at its end, whatever the outcome.
        QCOMPARE(changed.count(), 2);
    }

    void joinRefusalIsForTheAskingPageOnly_data()
    {
        QTest::addColumn<bool>("closePage");
        QTest::newRow("page still open") << false;
        QTest::newRow("page closed before the reply") << true;
    }
    // The asking page is passed as a QObject. If it is destroyed before the reply, the refusal is
    // logged instead of shown.
    void joinRefusalIsForTheAskingPageOnly()
    {
        QFETCH(bool, closePage);
        LectureRun run;
        LogCapture log;
        run.app.service.setResponse(QStringLiteral("/api/join_lecture"),
                                    FakeService::jsonAfter(R"({"success": false, "data": "Not yet"})", 100));
        auto page = std::make_unique<QObject>();
        QCoro::Task<> join =
            run.lectures().joinLectures(5, page.get(), QStringLiteral("https://x.example.com"));
        if (closePage)
            page.reset();
        QCoro::waitFor(std::move(join));
        QCOMPARE(run.shown.count(), closePage ? 0 : 1);
        QCOMPARE(log.contains(QStringLiteral("Join refused after its page closed: Not yet")), closePage);
    }

    // https, http, tel, mailto and the chat scheme are opened. file, javascript, ftp, the text
    // "null" and an empty link are not, and each refusal is logged.
    void launchURLAcceptsTheOpenersSchemesOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://quorvia.example.com/course-details/4" << true;
        QTest::newRow("http") << "http://127.0.0.1:8787/live/101" << true;
        QTest::newRow("tel") << "tel:+911234567890" << true;
        QTest::newRow("mailto") << "mailto:help@example.com" << true;
        QTest::newRow("chat") << "whatsapp://send?phone=911234567890" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.com/a" << false;
        QTest::newRow("the text null") << "null" << false;
        QTest::newRow("empty") << "" << false;
    }
    void launchURLAcceptsTheOpenersSchemesOnly()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        LectureRun run;
        LogCapture log;
        // launchURL returns whether the link was opened, and only opened links reach openedLinks.
        QCOMPARE(QCoro::waitFor(run.lectures().launchURL(link)), opens);
        QCOMPARE(run.app.openedLinks, opens ? QStringList{link} : QStringList());
        QCOMPARE(log.lines().contains(QStringLiteral("Could not launch ") + link), !opens);
    }

    // Only http and https addresses with a host are kept, even when the path has a blank, braces
    // or a bar. Every other address leaves no current video.
    void sendDataKeepsPlayableVideosOnly_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<bool>("kept");
        QTest::newRow("http") << "http://127.0.0.1:8787/media/videos/lecture-sample.mp4" << true;
        QTest::newRow("https") << "https://media.example.com/lectures/a.mp4" << true;
        QTest::newRow("blank in the path") << "https://media.example.com/lectures/week 1.mp4" << true;
        QTest::newRow("braces in the path") << "https://media.example.com/{term}/a|b.mp4" << true;
        QTest::newRow("file") << "file:///home/student/a.mp4" << false;
        QTest::newRow("rtsp") << "rtsp://127.0.0.1/stream" << false;
        QTest::newRow("no scheme") << "/media/videos/a.mp4" << false;
        QTest::newRow("no host") << "http:///a.mp4" << false;
        QTest::newRow("the text null") << "null" << false;
        QTest::newRow("empty") << "" << false;
    }
    void sendDataKeepsPlayableVideosOnly()
    {
        QFETCH(QString, video);
        QFETCH(bool, kept);
        LectureRun run;
        LogCapture log;
        // A playable video is set first, so a rejected address can be seen to clear it rather than
        // leave it in place.
        run.lectures().sendData(QStringLiteral("https://media.example.com/earlier.mp4"));
        QSignalSpy changed(&run.lectures(), &Holder::changed);
        run.lectures().sendData(video);
        // Each sendData emits changed once and logs the address it was given, whether kept or not.
        QCOMPARE(changed.count(), 1);
        QVERIFY(log.lines().contains(QStringLiteral("sendVideo: ") + video));
        if (kept)
            QCOMPARE(run.lectures().currentVideo(), video);
        else
            QCOMPARE(run.lectures().currentVideo(), std::nullopt);
    }

    // Ending the session clears every list, both access values, the current video and the menu's
    // video type. It also sets the menu screen to "Home", and replies still in flight must not
    // refill anything afterwards.
    void logoutDropsTheStudentsLectures()
    {
        LectureRun run;
        run.load(QStringLiteral("live"));
        run.load(QStringLiteral("subjects"));
        run.load(QStringLiteral("live"));
        run.load(QStringLiteral("recorded"));
        run.lectures().sendData(QStringLiteral("http://127.0.0.1/v.mp4"));
        MenueProveder& menu = run.app.registry.get<MenueProveder>();
        menu.updateScreen(QStringLiteral("Learn"));
        menu.videoTypeData(QStringLiteral("play_video"));

        // Replies still in flight at the end of the session are never applied.
        run.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                    FakeService::jsonAfter(recordedReply(9), 150));
        run.app.service.setResponse(QStringLiteral("/api/live_lectures"),
                                    FakeService::jsonAfter(liveReply, 150));
        run.app.service.setResponse(QStringLiteral("/api/join_lecture"),
                                    FakeService::jsonAfter(R"({"success": true})", 150));
        QCoro::Task<> recorded = run.lectures().loadRecordedVideo(9);
        QCoro::Task<> live = run.lectures().loadLiveLecturesData();
        QCoro::Task<> join =
            run.lectures().joinLectures(5, nullptr, QStringLiteral("https://meet.example.com/5"));
        QSignalSpy changed(&run.lectures(), &Holder::changed);
        QCoro::Task<> ending = SessionEnder::endSession(false);
        // The clearing happens as endSession starts, with one change signal before it is awaited.
        QCOMPARE(changed.count(), 1);
        QCoro::waitFor(std::move(ending));
        QCoro::waitFor(std::move(recorded));
        QCoro::waitFor(std::move(live));
        QCoro::waitFor(std::move(join));

        const LectureProveder& holder = run.lectures();
        QVERIFY(holder.liveLectures().isEmpty());
        QVERIFY(holder.subjects().isEmpty());
        QVERIFY(holder.recordedLectures().isEmpty());
        QCOMPARE(holder.liveAccess(), 0);
        QCOMPARE(holder.recordedAccess(), 0);
        QCOMPARE(holder.currentVideo(), std::nullopt);
        QVERIFY(!holder.isLoading());
        // The join reply, which came after the end, opened no link and showed no message.
        QVERIFY(run.app.openedLinks.isEmpty());
        QCOMPARE(run.shown.count(), 0);
        QCOMPARE(menu.videoType(), QString());
        QCOMPARE(menu.screenName(), QStringLiteral("Home")); // the next session starts on the dashboard
    }

    // Only the lecture holder is created, and ending the session must not create MenueProveder
    // just to clear its video type.
    void logoutLeavesTheDesktopPaneAloneOffThePlayer()
    {
        LectureRun run;
        run.lectures();
        QCoro::waitFor(SessionEnder::endSession(false));
        QVERIFY(!run.app.registry.isCreated<MenueProveder>());
    }
};

// Builds the test runner's main function around TestLectureProveder.
QTEST_MAIN(TestLectureProveder)
#include "tst_lecture_proveder.moc"
