/*
 * Drives the notification page through a test app and checks what it shows. `ScreenRun` registers
 * the notification list provider, puts a bottom page on the navigator, feeds a canned JSON reply
 * to the provider's load and then pushes a `NotificationScreen` above it. Most tests finish the
 * load before opening the page, so rows are in the model when it appears. The spinner test instead
 * starts the load and opens the page while the reply is still pending. Assertions read the list
 * view's model roles, its row delegate, widget geometry and grabbed pixels.
 */
#include "support/pages/page_test_app.h"

#include "shell/notifications_list_provider.h"
#include "shell/pages/notification_list_model.h"
#include "shell/pages/notification_row_delegate.h"
#include "shell/pages/notification_screen.h"
#include "widgets/progress_ring.h"

#include <QCoroTask>
#include <QListView>
#include <QToolButton>
#include <QtTest>

namespace {

// Three rows: one with a full UTC timestamp, one with no `created_at` key, and one with a null
// message and a date that has a space and no zone.
const QByteArray threeRows = R"([)"
                             R"({"id": 1, "message": "Mock 4 is out", "created_at": "2024-03-05T09:00:00Z"},)"
                             R"({"id": 2, "message": "No date here"},)"
                             R"({"id": 3, "message": null, "created_at": "2024-03-05 14:30:00"}])";

// Builds a JSON array of `count` objects with ids and messages numbered 0 to count-1. For example,
// count 2 gives [{"id": 0,…},{"id": 1,…}], and count 0 gives "[]".
QByteArray manyRows(int count)
{
    QByteArray body = "[";
    for (int i = 0; i < count; ++i) {
        // A comma goes before every element but the first, so the array has no trailing comma.
        if (i)
            body += ',';
        body += R"({"id": )" + QByteArray::number(i) + R"(, "message": "Notice )" + QByteArray::number(i) +
                R"(", "created_at": "2024-03-05T09:00:00.000000Z"})";
    }
    return body + "]";
}

// A client whose navigator holds a bottom page, ready to show the notification page above it.
struct ScreenRun {
    // The provider is registered before `holder()` or the page can ask the registry for it. The
    // bottom page makes an opened screen the second entry, so the back button has something to
    // return to.
    explicit ScreenRun(const QString& deviceType = QStringLiteral("Windows"))
    {
        app.registry.add<NotificationsListProvider>();
        session().deviceType = deviceType;
        app.navigator.push(new Page);
        app.navigator.resize(900, 700);
    }
    // The page reads its rows from this same registry entry, so loading through it fills what the
    // page shows.
    NotificationsListProvider& holder() { return app.registry.get<NotificationsListProvider>(); }
    void load(const QByteArray& body)
    {
        app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(body));
        // Blocks until the load coroutine finishes, so the rows are in the provider before a test
        // opens the page.
        QCoro::waitFor(holder().loadNotificationsList());
    }
    NotificationScreen* open()
    {
        auto* page = new NotificationScreen;
        app.navigator.push(page);
        app.navigator.show();
        return page;
    }
    // Reads one role from column 0 of each row of the model the list view holds, as strings, in
    // row order.
    QStringList column(NotificationScreen* page, int role)
    {
        QStringList texts;
        const QAbstractItemModel* model = page->listView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data(role).toString();
        return texts;
    }

    PageTestApp app;
};

} // namespace

class TestNotificationScreen : public QObject {
    Q_OBJECT
private slots:
    void rowsShowMessagesAndDates()
    {
        ScreenRun run;
        run.load(threeRows);
        NotificationScreen* page = run.open();
        // The load finished before the page opened, so the page shows the list and not the
        // spinner.
        QVERIFY(!page->showsSpinner());
        // A JSON null message comes out as the text "null", not as an empty string.
        QCOMPARE(run.column(page, Qt::DisplayRole),
                 QStringList({QStringLiteral("Mock 4 is out"), QStringLiteral("No date here"),
                              QStringLiteral("null")}));
        // Both dated rows are expected to read 02:30 PM. The stamp ending in Z at 09:00 is shifted
        // by five and a half hours, while the zone-less 14:30 is shown as written. The undated row
        // gives an empty string.
        QCOMPARE(run.column(page, NotificationListModel::DateRole),
                 QStringList({QStringLiteral("Mar 05, 2024 02:30 PM"), QStringLiteral(""),
                              QStringLiteral("Mar 05, 2024 02:30 PM")}));
        QVERIFY(!page->grab().isNull()); // a row without a date paints too
    }

    void cardsArePaintedOnThePageBackground()
    {
        ScreenRun run;
        run.load(threeRows);
        NotificationScreen* page = run.open();
        QTRY_VERIFY(page->isVisible());
        const QImage shot = page->grab().toImage();
        const QRect list = page->listView()->geometry();
        const QPoint listTop = page->listView()->mapTo(page, QPoint(0, 0));
        // The first card starts `cardMargin` below the top of the list, so cardTop + 4 lies just
        // inside it.
        const int cardTop = listTop.y() + NotificationRowDelegate::cardMargin;
        // Inside the first card, past the bell and the text: white. In the inset beside it: the page.
        const QPoint insideCard(listTop.x() + list.width() - 30, cardTop + 4);
        // `grab()` gives an image in device pixels while widget geometry is in logical pixels, so
        // each point is scaled by the image's ratio before sampling.
        QCOMPARE(shot.pixelColor(insideCard * shot.devicePixelRatio()).rgb(), QColor(Qt::white).rgb());
        // Twenty pixels left of the list lies in the side inset, which is 50 on a desktop device
        // type.
        const QPoint inInset(listTop.x() - 20, cardTop + 20);
        QCOMPARE(shot.pixelColor(inInset * shot.devicePixelRatio()).rgb(),
                 QColor::fromRgba(0xFFFCFAFA).rgb());
    }

    // Checks that the spinner shows while the load is pending and goes away when rows arrive,
    // including for a second load started while the page is already open.
    void spinnerWhileLoading()
    {
        ScreenRun run;
        run.load(threeRows);
        HttpResponse slow = FakeService::jsonAfter(R"([{"message": "fresh"}])", 200);
        run.app.service.setResponse(QStringLiteral("/api/notifications"), slow);
        // A bell tap: the load starts and the page is pushed at once.
        QCoro::Task<> load = run.holder().loadNotificationsList();
        NotificationScreen* page = run.open();
        // The reply is still pending when the page opens, so the page starts in its spinner state.
        QVERIFY(page->showsSpinner());
        // `QTRY_VERIFY` waits, because the ring may start turning only after the page has been
        // shown.
        QTRY_VERIFY(page->spinner()->isSpinning());
        QTRY_VERIFY(!page->showsSpinner());
        QCOMPARE(run.column(page, Qt::DisplayRole), QStringList({QStringLiteral("fresh")}));
        // Once the rows are shown, the ring must also have stopped, not just been hidden.
        QVERIFY(!page->spinner()->isSpinning());

        // A load started while the page is open clears it and brings the spinner back.
        HttpResponse empty = HttpResponse::json("[]");
        empty.delayMs = 300; // long enough for the spinner to be seen on a busy machine
        run.app.service.setResponse(QStringLiteral("/api/notifications"), empty);
        QCoro::Task<> again = run.holder().loadNotificationsList();
        // The second load empties the page and shows the spinner again. The empty reply then
        // leaves zero rows.
        QTRY_VERIFY(page->showsSpinner());
        QTRY_VERIFY(!page->showsSpinner());
        QCOMPARE(page->listView()->model()->rowCount(), 0);
    }

    void looksFollowTheDeviceType_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<int>("inset");
        QTest::addColumn<int>("titleWeight");
        QTest::addColumn<QString>("bell");
        // On a desktop device type, the list sits 50 px in from each side, titles are medium
        // weight, and the outline bell is used. On a phone, the list has no inset, titles are
        // bold, and the filled bell is used.
        QTest::newRow("desktop") << "Windows" << 50 << int(QFont::Medium) << "notifications_none";
        QTest::newRow("phone") << "Android" << 0 << int(QFont::Bold) << "notifications";
    }
    void looksFollowTheDeviceType()
    {
        QFETCH(QString, deviceType);
        QFETCH(int, inset);
        QFETCH(int, titleWeight);
        QFETCH(QString, bell);
        ScreenRun run(deviceType);
        run.load(threeRows);
        NotificationScreen* page = run.open();
        QTRY_VERIFY(page->listView()->isVisible());
        const QRect list = page->listView()->geometry();
        const int paneWidth = page->listView()->parentWidget()->width();
        QCOMPARE(list.left(), inset);
        // `QRect::right()` is left + width - 1. For example, a 900 px pane with the list spanning
        // 50 to 849 gives 900 - 849 - 1 = 50, the same inset as on the left.
        QCOMPARE(paneWidth - list.right() - 1, inset);

        auto* delegate = qobject_cast<NotificationRowDelegate*>(page->listView()->itemDelegate());
        QVERIFY(delegate);
        // The weight changes with the device type, while the 16 px title and 14 px subtitle sizes
        // are checked to stay the same on both.
        QCOMPARE(int(delegate->titleFont().weight()), titleWeight);
        QCOMPARE(delegate->titleFont().pixelSize(), 16);
        QCOMPARE(delegate->subtitleFont().pixelSize(), 14);
        QCOMPARE(delegate->bellIconName(), bell);
        QVERIFY(!page->grab().isNull());
    }

    void backArrowPopsThePage()
    {
        ScreenRun run;
        run.load("[]");
        NotificationScreen* page = run.open();
        // The depth is 2 here: the bottom page plus the notification screen. Clicking back must
        // drop it to 1.
        QCOMPARE(run.app.navigator.depth(), 2);
        QCOMPARE(page->backButton()->iconSize(), QSize(40, 40));
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QTRY_COMPARE(run.app.navigator.depth(), 1);
    }

    // A long message wraps and its row grows, on a narrow phone as on the desktop; nothing is cut off,
    // a word longer than the line broken inside it.
    void longMessagesWrap_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("times");
        // "lecture " repeated 40 times wraps at spaces. "Percentages" repeated 24 times is a
        // single word of 264 letters that can only be broken inside itself.
        QTest::newRow("many words") << QByteArray("lecture ") << 40;
        QTest::newRow("one long word") << QByteArray("Percentages") << 24;
    }
    void longMessagesWrap()
    {
        QFETCH(QByteArray, word);
        QFETCH(int, times);
        ScreenRun run(QStringLiteral("Android"));
        QByteArray words;
        for (int i = 0; i < times; ++i)
            words += word;
        // `trimmed()` drops the trailing space left by the last "lecture ".
        run.load(R"([{"message": "Short"}, {"message": ")" + words.trimmed() + R"("}])");
        NotificationScreen* page = run.open();
        run.app.navigator.resize(412, 800);
        QListView* list = page->listView();
        // The long row must be more than 40 px taller than the one-line "Short" row once the page
        // is 412 px wide.
        QTRY_VERIFY(list->visualRect(list->model()->index(1, 0)).height() >
                    list->visualRect(list->model()->index(0, 0)).height() + 40);
        const int narrow = list->visualRect(list->model()->index(1, 0)).height();
        run.app.navigator.resize(1200, 800);
        // At 1200 px, the same message needs fewer lines, so the row must be shorter than it was
        // at the narrow width.
        QTRY_VERIFY(list->visualRect(list->model()->index(1, 0)).height() < narrow);
    }

    void tenThousandRowsArePaintedNotBuilt()
    {
        ScreenRun run;
        run.load(manyRows(10000));
        QCOMPARE(run.holder().notificationCount(), 10000);
        NotificationScreen* page = run.open();
        QListView* list = page->listView();
        QCOMPARE(list->model()->rowCount(), 10000);
        QVERIFY(!page->grab().isNull());
        list->scrollToBottom();
        QVERIFY(!page->grab().isNull());
        // No widget per row: the viewport holds none, and the page as many as with three rows.
        QVERIFY(list->viewport()->findChildren<QWidget*>().isEmpty());
        QVERIFY(list->indexWidget(list->model()->index(9999, 0)) == nullptr);
        QVERIFY(page->findChildren<QWidget*>().size() < 30);
        // The last row's data is still reachable after scrolling, read straight from the model.
        QCOMPARE(list->model()->index(9999, 0).data().toString(), QStringLiteral("Notice 9999"));
    }
};

QTEST_MAIN(TestNotificationScreen)
#include "tst_notification_screen.moc"
