#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_list_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/desktop/all_test_screen.h"
#include "exams/desktop/test_screen.h"
#include "exams/pages/series_card.h"
#include "exams/pages/test_card.h"
#include "lectures/lecture_proveder.h"
#include "shell/desktop/layout_app_bar.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/notifications_list_provider.h"
#include "shell/pages/menue_row.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/pane_table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// The card of the demo's test that the student may not take without a course.
TestCard* courseCard(const AllTestScreen* list)
{
    for (TestCard* card : list ? list->cards() : QList<TestCard*>{})
        if (card->mock().id == 104)
            return card;
    return nullptr;
}

} // namespace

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
        QVERIFY(client.listening);

        QVERIFY(client.signInByTyping());
        auto* layout = qobject_cast<LayoutScreen*>(app.navigator.top());
        QVERIFY(layout);
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("Dashboard"));
        QTRY_VERIFY(layout->paneHost()->pane());
        // Taps a side-menu entry that the menu shows; false when it shows none of that label.
        const auto tapRow = [&](const QString& entry) {
            MenueRow* row = layout->sideMenu()->row(entry);
            const bool onScreen = row && row->isVisible();
            if (onScreen)
                QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
            return onScreen;
        };

        const QList<std::pair<QString, QString>> entries{
            {QStringLiteral("Test"), QStringLiteral("TestScreen")},
            {QStringLiteral("Sectional"), QStringLiteral("TestScreen")},
            {QStringLiteral("Full Mock"), QStringLiteral("AllTestScreen")},
            {QStringLiteral("Learn"), QStringLiteral("AllLectureScreen")},
            {QStringLiteral("Blogs"), QStringLiteral("BlogScreen")},
            {QStringLiteral("My Courses"), QStringLiteral("PopularCouresScreen")},
            {QStringLiteral("Support"), QStringLiteral("SupportScreen")},
            {QStringLiteral("Home"), QStringLiteral("Dashboard")}};
        for (const auto& [entry, pane] : entries) {
            QVERIFY2(tapRow(entry), qPrintable(entry));
            QTRY_COMPARE(layout->paneHost()->paneName(), pane);
        }
        QVERIFY(tapRow(QStringLiteral("Analysis")));
        QCOMPARE(app.openedPages.last().page, QStringLiteral("AnalyzeScreen"));
        QTest::mouseClick(layout->appBar()->bell(), Qt::LeftButton);
        QCOMPARE(app.openedPages.last().page, QStringLiteral("NotificationScreen"));
        // The loads the entries started have had time to arrive and be read.
        QTRY_VERIFY(!app.registry.get<AllTestListProveder>().isLoading() &&
                    !app.registry.get<LectureProveder>().isLoading() &&
                    !app.registry.get<OrderListProvider>().isLoading() &&
                    !app.registry.get<NotificationsListProvider>().isLoading());
        QTRY_VERIFY(!app.registry.get<BlogListProvider>().blogs().isEmpty());
        QCOMPARE(shown.count(), 0);

        // Back from the notifications and the analysis notice to the layout.
        QVERIFY(client.tap(QStringLiteral("backButton")));
        QCOMPARE(app.navigator.top()->pageName(), QStringLiteral("AnalyzeScreen"));
        QVERIFY(client.tap(QStringLiteral("backButton")));
        QCOMPARE(app.navigator.top(), layout);

        // A test that needs a course first, from the area series' list: its start opens the course
        // catalogue in a new layout.
        QVERIFY(tapRow(QStringLiteral("Test")));
        MenueRow* areaTests = layout->sideMenu()->row(QStringLiteral("Area Test"));
        QVERIFY(areaTests);
        QTRY_VERIFY(areaTests->isVisible()); // the sub-menu opens
        QVERIFY(tapRow(QStringLiteral("Area Test")));
        QTRY_VERIFY(qobject_cast<TestScreen*>(layout->paneHost()->pane()));
        auto* series = qobject_cast<TestScreen*>(layout->paneHost()->pane());
        QTRY_VERIFY(!series->cards().isEmpty());
        QTest::mouseClick(series->cards().first(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<AllTestScreen*>(layout->paneHost()->pane()));
        TestCard* needsCourse = nullptr;
        QTRY_VERIFY((needsCourse = courseCard(qobject_cast<AllTestScreen*>(layout->paneHost()->pane()))));
        QTest::mouseClick(needsCourse->button(), Qt::LeftButton);
        QCOMPARE(app.navigator.top()->pageName(), QStringLiteral("InstructionScreen"));
        QVERIFY(client.tap(QStringLiteral("startTestButton")));
        QTRY_VERIFY(qobject_cast<LayoutScreen*>(app.navigator.top()) && app.navigator.top() != layout);
        layout = qobject_cast<LayoutScreen*>(app.navigator.top());
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("CoursesListScreen"));
        QTRY_VERIFY(!app.registry.get<CoursesDetailsProveder>().courses().isEmpty());
        QCOMPARE(shown.count(), 0);

        QVERIFY(tapRow(QStringLiteral("Log Out")));
        QTRY_COMPARE(app.openedPages.last().page, QStringLiteral("NewLoginScreen"));
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
    }
};

QTEST_MAIN(TestDemoDesktopRoad)
#include "tst_demo_desktop_road.moc"
