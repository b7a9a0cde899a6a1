/*
 * Checks what a session end does to the client's data holders, with every holder registered in a
 * test app. One case fills the credential and preference stores and ends the session, recording
 * the stores' contents when the restart route fires. The other points the session at a local demo
 * service and loads each holder through its real requests. It then checks that exactly one message
 * appeared, ends the session, and checks which holders were cleared, which were kept and which
 * menu selections were reset.
 */
#include "demo_service.h"
#include "support/pages/page_test_app.h"

#include "app/holder_table.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_list_provider.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"
#include "exams/test_series_proveder.h"
#include "lectures/lecture_proveder.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/menus_proveder.h"
#include "shell/session_ender.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>

// The whole client's holders against the demo service: every sample reply decodes without a message,
// and a logout leaves nothing of the student behind.
class TestDemoSessionEnd : public QObject {
    Q_OBJECT

private slots:
    // The phone login page reads the saved password when it is created: the stores must be empty by
    // the time the stack goes back to it.
    void storesAreEmptyBeforeTheLoginPageOpens()
    {
        PageTestApp app;
        HolderTable::registerAll(app.registry);
        // Both stores start with content so the check at the route can tell whether the session
        // end emptied them first.
        app.credentials.entries.insert(QStringLiteral("pass"), QStringLiteral("pw-SECRET"));
        app.credentials.entries.insert(QStringLiteral("api_token"), QStringLiteral("tok-SECRET"));
        app.preferences.setValue(QStringLiteral("LoginUser"), true);
        app.preferences.setValue(QStringLiteral("email"), QStringLiteral("asha@example.com"));
        QStringList seenAtLogin;
        // The snapshot is taken inside the routed handler, which shows what the stores held at the
        // moment the login restart was requested rather than after the coroutine finished.
        QObject::connect(&app.routes, &RecordingRoutes::routed, &app.routes, [&](const QString& route) {
            if (route == QLatin1String("restartAtLogin"))
                seenAtLogin =
                    app.credentials.entries.keys()
                    << app.preferences.textValue(QStringLiteral("email")).value_or(QStringLiteral(""));
        });
        QCoro::waitFor(SessionEnder::endSession(true));
        QCOMPARE(app.routes.routes(), QStringList{QStringLiteral("restartAtLogin")});
        // The snapshot is the credential keys plus the saved email, with "" when there is none, so
        // a match with one empty string means no key was left and no email was readable. If "pass"
        // had survived, the list would be {"pass", ""} and the comparison would fail.
        QCOMPARE(seenAtLogin, QStringList{QString()});
    }

    void logoutLeavesNoStudentDataBehind()
    {
        // Listening on port 0 lets the system pick a free port, which the base address reads back
        // through demo.port().
        DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
        QVERIFY(demo.listen(0));
        PageTestApp app;
        HolderTable::registerAll(app.registry);
        QSignalSpy shown(&app.messages, &RecordingMessages::shown);
        Session& s = session();
        s.apiBaseUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(demo.port());
        s.customersId = s.studentId = 1;
        s.examCategoryId = 1;
        s.apiToken = QStringLiteral("demo-token");
        s.deviceType = QStringLiteral("Windows");

        HolderRegistry& r = app.registry;
        // Both menu holders are moved off their start values here, so the checks at the end can
        // show which selection the logout resets and which it keeps.
        r.get<MenusProveder>().showData(QStringLiteral("Blog"));
        r.get<MenueProveder>().testTypeData(QStringLiteral("Sectional"));
        QCoro::waitFor(r.get<HomeScreenProvider>().loadHomeScreenDetails());
        QCoro::waitFor(r.get<TestSeriesProveder>().loadTestSeriesList(1));
        QCoro::waitFor(r.get<AllTestListProveder>().loadAllTestList(11, QStringLiteral("Area Test")));
        QCoro::waitFor(r.get<CoursesDetailsProveder>().loadCoursesDetails(1));
        QCoro::waitFor(r.get<OrderListProvider>().loadAllOrderList());
        QCoro::waitFor(r.get<BlogListProvider>().loadBlogCategory());
        QCoro::waitFor(r.get<BlogListProvider>().loadBlogDetails(1, true));
        LectureProveder& lectures = r.get<LectureProveder>();
        QCoro::waitFor(lectures.loadSubjectData());
        QCoro::waitFor(lectures.loadLiveLecturesData());
        QVERIFY(!lectures.subjects().isEmpty());
        // The first subject's id selects the recorded videos, with 0 when the reply gave that
        // subject no id.
        QCoro::waitFor(lectures.loadRecordedVideo(lectures.subjects().first().id.value_or(0)));
        StartTestProveder& exam = r.get<StartTestProveder>();
        QCoro::waitFor(exam.loadStartTestData(101));
        QVERIFY(exam.resultId().has_value());
        // The submission is what raises the single message counted below, and its score arrives
        // later, so the next line waits for it instead of checking once.
        QCoro::waitFor(exam.submitAnswerData(101, exam.resultId().value_or(0), 60));
        QTRY_VERIFY(!r.get<ScoreTestResultProveder>().result().isEmpty());
        QCoro::waitFor(exam.loadStartTestData(102));
        SpeedMathTestProvider& drill = r.get<SpeedMathTestProvider>();
        QCoro::waitFor(drill.loadSpeedmathScore(6));
        drill.setOnScreen(true); // as the drill page does once it shows the run
        QTRY_VERIFY(drill.isQuestionOpen());

        // The only message is the submission's own.
        QCOMPARE(shown.count(), 1);
        // The message only has to differ from the load-failure text, so any failed decode among
        // the loads above would show up here.
        QVERIFY(shown.first().first().toString() != QLatin1String(Messages::loadFailedText));
        QVERIFY(r.get<HomeScreenProvider>().model().banners.has_value());
        QVERIFY(!r.get<TestSeriesProveder>().testSeries().isEmpty());
        QVERIFY(!r.get<AllTestListProveder>().mocks().isEmpty());
        QVERIFY(!r.get<CoursesDetailsProveder>().courses().isEmpty());
        QVERIFY(!r.get<OrderListProvider>().orders().isEmpty());
        QVERIFY(!r.get<BlogListProvider>().blogs().isEmpty());
        QVERIFY(!r.get<BlogListProvider>().categories().isEmpty());
        QVERIFY(!lectures.liveLectures().isEmpty());
        QVERIFY(!lectures.recordedLectures().isEmpty());
        QVERIFY(!exam.questions().isEmpty());
        QVERIFY(exam.isCountdownRunning());
        QVERIFY(!r.get<ScoreTestResultProveder>().result().isEmpty());
        // At least one tick must be running before the logout, so the zero checked after it shows
        // that the session end stopped them.
        QVERIFY(app.ticks.running() > 0);

        // Unlike the first case, this call passes false, and no route is checked here.
        QCoro::waitFor(SessionEnder::endSession(false));

        QVERIFY(!r.get<HomeScreenProvider>().model().banners.has_value());
        // What is not the student's stays: the series, the course catalogue and the blog.
        QVERIFY(!r.get<TestSeriesProveder>().testSeries().isEmpty());
        QVERIFY(!r.get<CoursesDetailsProveder>().courses().isEmpty());
        QVERIFY(!r.get<BlogListProvider>().blogs().isEmpty());
        QVERIFY(!r.get<BlogListProvider>().categories().isEmpty());
        // The mock list, orders, lectures, questions and score belong to the student, so each must
        // be empty once the session ends.
        QVERIFY(r.get<AllTestListProveder>().mocks().isEmpty());
        QVERIFY(r.get<OrderListProvider>().orders().isEmpty());
        QVERIFY(lectures.liveLectures().isEmpty());
        QVERIFY(lectures.subjects().isEmpty());
        QVERIFY(lectures.recordedLectures().isEmpty());
        QVERIFY(exam.questions().isEmpty());
        QVERIFY(r.get<ScoreTestResultProveder>().result().isEmpty());
        QVERIFY(!drill.isQuestionOpen());
        QCOMPARE(app.ticks.running(), 0);
        // The test type keeps the "Sectional" set at the start, while the screen name and selected
        // menu go back to "Home".
        QCOMPARE(r.get<MenueProveder>().testType(), QStringLiteral("Sectional"));
        // The next session starts on the dashboard on both sets.
        QCOMPARE(r.get<MenueProveder>().screenName(), QStringLiteral("Home"));
        QCOMPARE(r.get<MenusProveder>().selectedMenu(), QStringLiteral("Home"));
    }
};

QTEST_MAIN(TestDemoSessionEnd)
#include "tst_demo_session_end.moc"
