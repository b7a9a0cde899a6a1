#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "accounts/mobile/login_screen.h"
#include "app/app_pages.h"
#include "app/holder_table.h"
#include "courses/blog_list_provider.h"
#include "courses/courses_details_proveder.h"
#include "courses/order_list_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/test_series_proveder.h"
#include "lectures/lecture_proveder.h"
#include "platform/app_exit.h"
#include "shell/home_screen_provider.h"
#include "shell/menus_proveder.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_app_bar.h"
#include "shell/mobile/home_content.h"
#include "shell/mobile/main_drawer.h"
#include "shell/notifications_list_provider.h"
#include "shell/pages/menue_row.h"
#include "widgets/dialog.h"
#include "widgets/pane_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Comes back from a page that an entry opened, when that page exists in this build.
void comeBack(Navigator& navigator, Page* home)
{
    if (navigator.top() != home)
        navigator.pop();
    QTRY_COMPARE(navigator.top(), home);
}

} // namespace

// The phone's main road against the demo service: sign in on the phone login page, land on the home
// page, open every entry of the home page and of the drawer and come back, and log out from the drawer,
// with every sample reply read without a failure message.
class TestDemoPhoneRoad : public QObject {
    Q_OBJECT

private slots:
    void signInWorkThroughTheDrawerAndLogOut()
    {
        DemoPagesApp client(QStringLiteral("Android"), QSize(412, 860));
        PageTestApp& app = client.app;
        QSignalSpy& shown = client.shown;
        QList<int> exits;
        AppExit exit([&exits](int code) { exits << code; });
        app.registry.provide<AppExit>(&exit);

        QVERIFY(client.listening);
        Page* login = app.navigator.open(QStringLiteral("LoginScreen"));
        QVERIFY(qobject_cast<LoginScreen*>(login));
        QVERIFY(client.signInByTyping(login));
        QTRY_VERIFY(qobject_cast<Home*>(app.navigator.top()));
        auto* home = qobject_cast<Home*>(app.navigator.top());
        QTRY_VERIFY(home->content() && !home->showsSpinner());
        QVERIFY(home->content()->greeting()->text().startsWith(QStringLiteral("Hi ")));
        QVERIFY(!home->content()->lectureRows().isEmpty());
        QCOMPARE(session().examCategoryId, 1);
        // The phone login says "Login successfully"; nothing after it may report a failure.
        const int afterSignIn = int(shown.count());

        // The home page's own entries, then the bell.
        const QList<std::pair<QString, QString>> cards{
            {QStringLiteral("Learn"), QStringLiteral("LearnScreen")},
            {QStringLiteral("Test"), QStringLiteral("TestCategoryScreen")},
            {QStringLiteral("Analyse"), QStringLiteral("AnalyzeScreen")},
            {QStringLiteral("Courses"), QStringLiteral("CoursesScreen")}};
        for (const auto& [card, page] : cards) {
            auto* button = home->content()->findChild<QAbstractButton*>(card);
            QVERIFY2(button, qPrintable(card));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(app.openedPages.last().page, page);
            comeBack(app.navigator, home);
        }
        QTest::mouseClick(home->appBar()->bell(), Qt::LeftButton);
        QCOMPARE(app.openedPages.last().page, QStringLiteral("NotificationScreen"));
        comeBack(app.navigator, home);

        // Every entry of the drawer; the drawer stays open under the pages it opens.
        MainDrawer* drawer = home->openDrawer();
        QTRY_VERIFY(drawer->shown() >= 1.0);
        const QList<std::pair<QString, QString>> entries{
            {QStringLiteral("Practice Test"), QStringLiteral("")},
            {QStringLiteral("Area Mocks"), QStringLiteral("TestSeriesScreen")},
            {QStringLiteral("Sectional Mocks"), QStringLiteral("TestSeriesScreen")},
            {QStringLiteral("Mini Mocks"), QStringLiteral("MobileAllTestScreen")},
            {QStringLiteral("Full Mocks"), QStringLiteral("MobileAllTestScreen")},
            {QStringLiteral("Analyse"), QStringLiteral("AnalyzeScreen")},
            {QStringLiteral("Blogs"), QStringLiteral("BlogList")},
            {QStringLiteral("My Courses"), QStringLiteral("OrderList")},
            {QStringLiteral("Support"), QStringLiteral("HelpScreen")},
            {QStringLiteral("Home"), QStringLiteral("Home")}};
        for (const auto& [entry, page] : entries) {
            MenueRow* row = drawer->row(entry);
            QVERIFY2(row && row->isVisible(), qPrintable(entry));
            const int opened = int(app.openedPages.size());
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
            if (page.isEmpty()) {
                QCOMPARE(app.openedPages.size(), opened);
                continue;
            }
            QCOMPARE(app.openedPages.last().page, page);
            if (entry != QLatin1String("Home"))
                comeBack(app.navigator, home);
            QVERIFY(drawer->isOpen());
        }
        // "Home" pushed a new home page over the one with the drawer.
        auto* newHome = qobject_cast<Home*>(app.navigator.top());
        QVERIFY(newHome && newHome != home);
        QCOMPARE(app.registry.get<MenusProveder>().selectedMenu(), QStringLiteral("Home"));
        QTRY_VERIFY(!app.registry.get<AllTestListProveder>().isLoading() &&
                    !app.registry.get<LectureProveder>().isLoading() &&
                    !app.registry.get<OrderListProvider>().isLoading() &&
                    !app.registry.get<NotificationsListProvider>().isLoading());
        QTRY_VERIFY(!app.registry.get<BlogListProvider>().blogs().isEmpty());
        QTRY_VERIFY(!app.registry.get<TestSeriesProveder>().testSeries().isEmpty());
        QTRY_VERIFY(!app.registry.get<CoursesDetailsProveder>().courses().isEmpty());
        QCOMPARE(shown.count(), afterSignIn);

        // The back action asks; "No" keeps the page.
        QVERIFY(!app.navigator.back());
        QTRY_VERIFY(newHome->exitDialog());
        newHome->exitDialog()->button(0)->click();
        QTRY_VERIFY(!newHome->exitDialog());
        QVERIFY(exits.isEmpty());

        // Log out from the new home's drawer.
        MainDrawer* last = newHome->openDrawer();
        QTRY_VERIFY(last->shown() >= 1.0);
        MenueRow* logOut = last->row(QStringLiteral("Log Out"));
        QTest::mouseClick(logOut, Qt::LeftButton, {}, QPoint(logOut->width() - 5, logOut->height() / 2));
        QTRY_VERIFY(qobject_cast<LoginScreen*>(app.navigator.top()));
        QCOMPARE(app.navigator.depth(), 2);
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
        QCOMPARE(session().examCategoryId, 0);
    }
};

QTEST_MAIN(TestDemoPhoneRoad)
#include "tst_demo_phone_road.moc"
