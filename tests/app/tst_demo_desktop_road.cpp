#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "accounts/pages/accounts_pages.h"
#include "app/app_pages.h"
#include "app/holder_table.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_list_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/start_test_proveder.h"
#include "lectures/lecture_proveder.h"
#include "shell/desktop/layout_app_bar.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_row.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/notifications_list_provider.h"
#include "widgets/pane_table.h"

#include <QCoroTask>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The desktop's main road against the demo service: sign in, the dashboard, every side-menu entry, the
// bell, a test that needs a course first, and logging out, with every sample reply read without a
// failure message.
class TestDemoDesktopRoad : public QObject {
    Q_OBJECT

private slots:
    void signInWorkThroughTheMenuAndLogOut()
    {
        DemoPagesApp client(QStringLiteral("Windows"), QSize(1400, 900));
        PageTestApp& app = client.app;
        QSignalSpy& shown = client.shown;

        Page* login = app.navigator.open(QStringLiteral("NewLoginScreen"));
        QVERIFY(login);
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("emailField")),
                         QStringLiteral("student@example.com"));
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("passwordField")),
                         QStringLiteral("demo1234"));
        login->findChild<QPushButton*>(QStringLiteral("loginButton"))->click();
        QTRY_VERIFY(qobject_cast<LayoutScreen*>(app.navigator.top()));
        auto* layout = qobject_cast<LayoutScreen*>(app.navigator.top());
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("Dashboard"));
        QTRY_VERIFY(layout->paneHost()->pane());

        const QList<std::pair<QString, QString>> entries{
            {"Test", "TestScreen"},        {"Sectional", "TestScreen"}, {"Full Mock", "AllTestScreen"},
            {"Learn", "AllLectureScreen"}, {"Blogs", "BlogScreen"},     {"My Courses", "PopularCouresScreen"},
            {"Support", "SupportScreen"},  {"Home", "Dashboard"}};
        for (const auto& [entry, pane] : entries) {
            MenueRow* row = layout->sideMenu()->row(entry);
            QVERIFY2(row && row->isVisible(), qPrintable(entry));
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
            QTRY_COMPARE(layout->paneHost()->paneName(), pane);
        }
        QTest::mouseClick(layout->sideMenu()->row(QStringLiteral("Analysis")), Qt::LeftButton);
        QCOMPARE(app.openedPages.last().page, QStringLiteral("AnalyzeScreen"));
        layout->appBar()->bell()->click();
        QCOMPARE(app.openedPages.last().page, QStringLiteral("NotificationScreen"));
        // The loads the entries started have had time to arrive and be read.
        QTRY_VERIFY(!app.registry.get<AllTestListProveder>().isLoading() &&
                    !app.registry.get<LectureProveder>().isLoading() &&
                    !app.registry.get<OrderListProvider>().isLoading() &&
                    !app.registry.get<NotificationsListProvider>().isLoading());
        QTRY_VERIFY(!app.registry.get<BlogListProvider>().blogs().isEmpty());
        QCOMPARE(shown.count(), 0);

        // A test that needs a course first: its start opens the course catalogue in a new layout.
        app.navigator.pop(); // the notification page
        QCoro::waitFor(app.registry.get<StartTestProveder>().loadStartTestData(104));
        QTRY_VERIFY(qobject_cast<LayoutScreen*>(app.navigator.top()) && app.navigator.top() != layout);
        layout = qobject_cast<LayoutScreen*>(app.navigator.top());
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("CoursesListScreen"));
        QTRY_VERIFY(!app.registry.get<CoursesDetailsProveder>().courses().isEmpty());
        QCOMPARE(shown.count(), 0);

        QTest::mouseClick(layout->sideMenu()->row(QStringLiteral("Log Out")), Qt::LeftButton);
        QTRY_COMPARE(app.openedPages.last().page, QStringLiteral("NewLoginScreen"));
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
    }
};

QTEST_MAIN(TestDemoDesktopRoad)
#include "tst_demo_desktop_road.moc"
