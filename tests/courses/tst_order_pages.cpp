/*
 * Tests the order pages of the phone and desktop sets, the order list pane and the phone order
 * list, driving them through CoursePagesRun with a fake service that answers /api/my-orders.
 * Orders come from fixture JSON, decoded into MyOrdersCoursesModel and passed to a page as
 * OrderArgs; the tests then read labels by object name, card texts and widget geometry.
 * CourseTexts builds the address lines and the "Rs. " amounts, and is also called directly. The
 * pane and list tests load through the shared OrderListProvider while the view is open, so the
 * ring, "No Data", failure text and cards are seen following the holder's state.
 */
#include "course_page_fixture.h"

#include "core/messages.h"

#include "courses/course_texts.h"
#include "courses/desktop/popular_coures_details.h"
#include "courses/desktop/popular_coures_screen.h"
#include "courses/mobile/order_details.h"
#include "courses/mobile/order_list.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "widgets/remote_image.h"
#include "widgets/text_button.h"
#include "widgets/theme.h"

#include <QCoroTask>
#include <QFrame>
#include <QLabel>
#include <QtTest>

using namespace fixtures;

namespace {

// The holder posts to this path, so the fake service's answers for it feed the pane and the list.
const QString ordersPath = QStringLiteral("/api/my-orders");

// fromJson throws DecodeError on a wrongly typed field, so fixtures must keep the model's types.
courses::MyOrdersCoursesModel model(const QJsonObject& object)
{
    return courses::MyOrdersCoursesModel::fromJson(object);
}

// Packs the order id and the decoded order into the argument map that the detail pages read when
// opened.
QVariantMap args(const QJsonObject& object)
{
    const courses::MyOrdersCoursesModel order = model(object);
    return courses::pages::OrderArgs{order.id, order}.toArgs();
}

// The phone set shows an order in OrderDetails and the desktop set in PopularCouresDetails.
QString pageName(bool phone)
{
    return phone ? QString(courses::pages::OrderDetails) : QString(courses::pages::PopularCouresDetails);
}

QString labelText(Page* page, const QString& name)
{
    auto* label = page->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

// Registers HttpResponse with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(HttpResponse)

// The order pages of both sets: the composed texts, the amounts, the date, an order without a course,
// and the pane's ring, "No Data", failure and width rules.
class TestOrderPages : public QObject {
    Q_OBJECT

private slots:
    // The desktop lines start with the session's name, email and mobile, so these are set first.
    // The phone line is built from the order's address alone.
    void addressLinesAreComposedAsEachSetShowsThem()
    {
        TestApp app;
        session().userName = QStringLiteral("Asha");
        session().userEmail = QStringLiteral("asha@example.com");
        session().userMobile = QStringLiteral("9876543210");
        const courses::MyOrdersCoursesModel order = model(fixtures::order(7));
        // The strings are compared exactly, including the padding spaces and comma placement of
        // each set.
        QCOMPARE(CourseTexts::phoneAddressLine(order),
                 QStringLiteral("Old Mill, 5 Hill Street Riverton Eastshire, 123"));
        QCOMPARE(CourseTexts::desktopAddressLines(order),
                 (QStringList{QStringLiteral("Asha   , "), QStringLiteral("asha@example.com ,  "),
                              QStringLiteral("9876543210  , "),
                              QStringLiteral("5 Hill Street  ,Old Mill ,Riverton "),
                              QStringLiteral("Eastshire  ,123  ")}));
        // Absent parts show as nothing.
        QCOMPARE(CourseTexts::phoneAddressLine(courses::MyOrdersCoursesModel{}), QStringLiteral(",   , "));
    }

    void moneyIsTheValueAsItStands()
    {
        // money prefixes "Rs. " to the value as it stands: an int as plain digits, text including
        // its decimals, and absent values give the bare prefix.
        QCOMPARE(CourseTexts::money(std::optional<int>(11800)), QStringLiteral("Rs. 11800"));
        QCOMPARE(CourseTexts::money(std::optional<QString>(QStringLiteral("9999.00"))),
                 QStringLiteral("Rs. 9999.00"));
        QCOMPARE(CourseTexts::money(std::optional<int>()), QStringLiteral("Rs. "));
        QCOMPARE(CourseTexts::money(std::optional<QString>()), QStringLiteral("Rs. "));
    }

    // Each set runs four discount cases. The discount row appears for 1 and 250, and is hidden for
    // 0 and for an absent field.
    void detailPagesShowTheOrder_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QJsonValue>("discount");
        QTest::addColumn<bool>("discountRow");
        for (bool phone : {false, true}) {
            const char* set = phone ? "phone" : "desktop";
            QTest::addRow("%s, discount 0", set) << phone << QJsonValue(0) << false;
            QTest::addRow("%s, discount 1", set) << phone << QJsonValue(1) << true;
            QTest::addRow("%s, discount 250", set) << phone << QJsonValue(250) << true;
            QTest::addRow("%s, discount absent", set) << phone << QJsonValue(QJsonValue::Undefined) << false;
        }
    }
    void detailPagesShowTheOrder()
    {
        QFETCH(bool, phone);
        QFETCH(QJsonValue, discount);
        QFETCH(bool, discountRow);
        // Both sets use a 1000 by 800 window; the platform name passed to the run picks the set.
        CoursePagesRun run({1000, 800}, phone ? QStringLiteral("Android") : QStringLiteral("Windows"));
        QJsonObject order = fixtures::order(1001, orderCourse(QStringLiteral("Banking")));
        // The field is removed first so that the absent row has no key at all; the other rows put
        // their value back.
        order.remove(QStringLiteral("coupon_discount"));
        if (!discount.isUndefined())
            order.insert(QStringLiteral("coupon_discount"), discount);
        Page* page = run.openPage<Page>(pageName(phone), args(order));
        QVERIFY(page);
        QCOMPARE(labelText(page, QStringLiteral("title")), QStringLiteral("Order # 1001"));
        QCOMPARE(labelText(page, QStringLiteral("orderNumber")), QStringLiteral("#1001"));
        // 09:30 UTC seen five and a half hours ahead.
        QCOMPARE(labelText(page, QStringLiteral("orderDate")), QStringLiteral("May 10, 2023 03:00 PM"));
        QCOMPARE(labelText(page, QStringLiteral("paymentMethod")), QStringLiteral("UPI"));
        QCOMPARE(labelText(page, QStringLiteral("subtotal")), QStringLiteral("Rs. 10000"));
        QCOMPARE(labelText(page, QStringLiteral("tax")), QStringLiteral("Rs. 1800"));
        QCOMPARE(labelText(page, QStringLiteral("finalAmount")), QStringLiteral("Rs. 11800"));
        // The discount label exists only when the row is shown, so its presence must match
        // discountRow.
        QCOMPARE(bool(page->findChild<QLabel*>(QStringLiteral("discount"))), discountRow);
        if (discountRow)
            QCOMPARE(labelText(page, QStringLiteral("discount")),
                     QStringLiteral("Rs. ") + QString::number(discount.toInt()));
        auto* card = page->findChild<CourseCard*>(QStringLiteral("orderCourseCard"));
        QVERIFY(card);
        // The card on a detail page shows the course's full price as text, not the order's total.
        QCOMPARE(card->priceText(), QStringLiteral("Rs. 9999.00"));
        // A detail page's card has no View Details button, since the page already shows the order.
        QVERIFY(!card->viewDetailsButton());
        if (phone) {
            // The phone page's bar is brand-coloured.
            QWidget* bar = page->findChild<QWidget*>(QStringLiteral("appBar"));
            QVERIFY(bar);
            QCOMPARE(bar->height(), 60);
            // A pixel 5 px in from the bar's top-right corner is sampled from a grab and must be
            // the brand colour.
            QCOMPARE(bar->grab().toImage().pixelColor(bar->width() - 5, 5), theme::brand());
            QCOMPARE(labelText(page, QStringLiteral("fullPrice")), QStringLiteral("Rs. 9999.00"));
            QCOMPARE(labelText(page, QStringLiteral("addressLine")),
                     QStringLiteral("Old Mill, 5 Hill Street Riverton Eastshire, 123"));
        } else {
            // The fourth desktop line is the street line of desktopAddressLines.
            QCOMPARE(labelText(page, QStringLiteral("addressLine4")),
                     QStringLiteral("5 Hill Street  ,Old Mill ,Riverton "));
        }
    }

    // An address holding a word longer than the phone's width breaks inside the word: the page keeps
    // the screen's width and the address line all its lines.
    void aLongWordInTheAddressStaysOnThePhone()
    {
        // 360 px is the narrow phone width used for the wrapping check.
        const QSize window(360, 640);
        CoursePagesRun run(window, QStringLiteral("Android"));
        QJsonObject order = fixtures::order(1001, orderCourse(QStringLiteral("Banking")));
        order.insert(QStringLiteral("landmark"),
                     QStringLiteral("BehindTheOldMillAndTheRivertonBusStationOppositeTheGreenPark"));
        Page* page = run.openPage<Page>(pageName(true), args(order));
        QVERIFY(page);
        // Layout runs through the event loop, so it must settle before widths are measured.
        PageDriver::settle();
        // The expected text is rebuilt by the same CourseTexts call from the edited order, so the
        // check follows the line's composition.
        wrapsOnThePhone(page, QStringLiteral("addressLine"),
                        CourseTexts::phoneAddressLine(courses::MyOrdersCoursesModel::fromJson(order)),
                        window.width());
    }

    void anOrderWithoutCourseOrDateStillOpens_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop") << false;
        QTest::newRow("phone") << true;
    }
    // The phone flag here only picks the page; the run keeps its default platform.
    void anOrderWithoutCourseOrDateStillOpens()
    {
        QFETCH(bool, phone);
        CoursePagesRun run({1000, 800});
        // The order is built without a course, and its date and coupon fields are removed, so the
        // page must handle all three being absent.
        QJsonObject order = fixtures::order(5);
        order.remove(QStringLiteral("created_at"));
        order.remove(QStringLiteral("coupon_discount"));
        Page* page = run.openPage<Page>(pageName(phone), args(order));
        QVERIFY(page);
        QCOMPARE(labelText(page, QStringLiteral("orderDate")), QString());
        QVERIFY(!page->findChild<CourseCard*>(QStringLiteral("orderCourseCard")));
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("discount")));
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("fullPrice")));
        // The amounts still show; the final amount is the order total 11800.
        QCOMPARE(labelText(page, QStringLiteral("finalAmount")), QStringLiteral("Rs. 11800"));
        if (phone) {
            // Two dividers with nothing between them, then the amounts.
            const QList<QFrame*> rules = page->findChildren<QFrame*>(QStringLiteral("divider"));
            QCOMPARE(rules.size(), 2);
            // QRect's bottom is top + height − 1, so a top equal to bottom + 1 means the two
            // dividers touch with no gap.
            QCOMPARE(rules[1]->geometry().top(), rules[0]->geometry().bottom() + 1);
        }
        // An unreadable date is as good as none.
        order.insert(QStringLiteral("created_at"), QStringLiteral("soon"));
        // A second page is opened on the same run with the unreadable date in place.
        Page* unreadable = run.openPage<Page>(pageName(phone), args(order));
        QCOMPARE(labelText(unreadable, QStringLiteral("orderDate")), QString());
    }

    // The blocks sit side by side from 900 px wide and stack below that.
    void desktopDetailBlocksFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    void desktopDetailBlocksFollowTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        CoursePagesRun run({width, 800});
        auto* page = run.openPage<PopularCouresDetails>(
            courses::pages::PopularCouresDetails,
            args(fixtures::order(1, orderCourse(QStringLiteral("Banking")))));
        // Geometry is read only after the layout has settled.
        PageDriver::settle();
        const QRect first = page->orderBlock()->geometry();
        const QRect second = page->amountsBlock()->geometry();
        QCOMPARE(first.top() == second.top(), sideBySide);
        if (sideBySide)
            QCOMPARE(first.width(), int(width / 2.3));
        else
            QVERIFY(second.top() > first.bottom());
    }

    // Covers the pane's three states in order: "No Data" before any load, the ring while a delayed
    // reply is pending, then the cards.
    void paneShowsRingNoDataOrCards()
    {
        CoursePagesRun run;
        HttpResponse reply = HttpResponse::json(
            jsonText({fixtures::order(1, orderCourse(QStringLiteral("Banking"))), fixtures::order(2)}));
        // The 200 ms delay keeps the reply pending long enough for the ring to be seen.
        reply.delayMs = 200;
        run.service().setResponse(ordersPath, reply);
        auto* pane = run.openPane<PopularCouresScreen>(courses::pages::PopularCouresScreen);
        QVERIFY(pane->showsNoData());
        // The task is held and not awaited, so the load is still in flight when the ring is
        // checked.
        auto loading = run.holder<OrderListProvider>().loadAllOrderList();
        PageDriver::settle();
        QVERIFY(pane->showsRing());
        // QTRY polls the event loop until the delayed reply has been turned into two cards.
        QTRY_COMPARE(pane->cards().size(), 2);
        QVERIFY(!pane->showsRing());
        // The order without a course keeps its card: an empty name, the grey picture, its amount.
        CourseCard* bare = pane->cards()[1];
        QCOMPARE(bare->courseName(), QString());
        QCOMPARE(bare->picture()->state(), RemoteImage::State::Empty);
        // A card in the list shows the order total, so the order without a course still shows its
        // amount.
        QCOMPARE(bare->priceText(), QStringLiteral("Rs. 11800"));
        QTest::mouseClick(bare->viewDetailsButton(), Qt::LeftButton);
        // Clicking opens the desktop detail page; popping it brings the pane back for the reload.
        QCOMPARE(run.driver.openedPages().last(), QStringLiteral("PopularCouresDetails"));
        run.driver.app.navigator.pop();

        // A reload shows the ring again even over cards; an empty reply shows "No Data".
        run.service().setResponse(ordersPath, HttpResponse::json("[]"));
        // The reload is again held and not awaited, so the ring can be seen over the cards before
        // the empty answer clears them.
        auto again = run.holder<OrderListProvider>().loadAllOrderList();
        PageDriver::settle();
        QVERIFY(pane->showsRing());
        QTRY_VERIFY(pane->showsNoData());
        QVERIFY(pane->cards().isEmpty());
    }

    // A load that leaves the pane without orders because it failed says so in place of "No Data"; one
    // that failed over the student's orders puts them back, and a reload shows the ring again.
    void paneShowsTheFailureInPlaceOfNoData_data()
    {
        // Each row gives whether orders were loaded first, the reply to the next load, the cards
        // expected after it and whether that load failed.
        QTest::addColumn<bool>("ordersBefore");
        QTest::addColumn<HttpResponse>("reply");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("failure");
        const HttpResponse badGateway = HttpResponse::text("<html>502 Bad Gateway</html>", 502);
        HttpResponse dropped;
        // A dropped response is never answered, so the load can only end in failure.
        dropped.drop = true;
        QTest::newRow("no orders") << false << HttpResponse::json("[]") << 0 << false;
        QTest::newRow("failed") << false << badGateway << 0 << true;
        QTest::newRow("not JSON") << false << HttpResponse::text("<html>maintenance</html>") << 0 << true;
        QTest::newRow("no answer") << false << dropped << 0 << true;
        // The failed load puts back the two orders shown before, so neither the failure text nor
        // "No Data" shows.
        QTest::newRow("failed over orders shown") << true << badGateway << 2 << false;
        // The order read before the bad item stays as one card; the load still counts as failed,
        // but with a card shown the failure text stays hidden.
        QTest::newRow("a bad order after a good one")
            << false
            << HttpResponse::json(jsonText({fixtures::order(1, orderCourse(QStringLiteral("Banking"))), 5}))
            << 1 << true;
    }
    void paneShowsTheFailureInPlaceOfNoData()
    {
        QFETCH(bool, ordersBefore);
        QFETCH(HttpResponse, reply);
        QFETCH(int, cards);
        QFETCH(bool, failure);
        CoursePagesRun run;
        OrderListProvider& orders = run.holder<OrderListProvider>();
        auto* pane = run.openPane<PopularCouresScreen>(courses::pages::PopularCouresScreen);
        if (ordersBefore) {
            // Queued answers are served in order, one per request, so this load gets the two
            // orders and the next one gets the row's reply.
            run.service().enqueueResponse(
                ordersPath,
                HttpResponse::json(jsonText({fixtures::order(1, orderCourse(QStringLiteral("Banking"))),
                                             fixtures::order(2, orderCourse(QStringLiteral("Insurance")))})));
            QCoro::waitFor(orders.loadAllOrderList());
        }
        run.service().enqueueResponse(ordersPath, reply);
        QCoro::waitFor(orders.loadAllOrderList());
        PageDriver::settle();
        const QString failed = QString::fromLatin1(Messages::loadFailedText);
        QCOMPARE(pane->cards().size(), cards);
        // The failure text shows only when the failed load left no cards, and "No Data" only when
        // nothing failed and the list is empty.
        QCOMPARE(run.driver.visibleTexts().contains(failed), failure && cards == 0);
        QCOMPARE(pane->showsFailure(), failure && cards == 0);
        QCOMPARE(pane->showsNoData(), !failure && cards == 0);
        QCOMPARE(run.driver.visibleTexts().contains(QStringLiteral("No Data")), !failure && cards == 0);

        // A reload shows the ring, not the failure, until its answer comes.
        run.service().enqueueResponse(ordersPath, FakeService::jsonAfter("[]", 200));
        QCoro::Task<> reload = orders.loadAllOrderList();
        PageDriver::settle();
        QVERIFY(pane->showsRing());
        QVERIFY(!run.driver.visibleTexts().contains(failed));
        // Once the empty answer arrives, the pane must settle on "No Data".
        QCoro::waitFor(std::move(reload));
        PageDriver::settle();
        QVERIFY(pane->showsNoData());
    }

    // The pane's top gap is 27 px from a 600 px window width and 0 below it.
    void paneTopGapFollowsTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("gap");
        QTest::newRow("599") << 599 << 0;
        QTest::newRow("600") << 600 << 27;
    }
    void paneTopGapFollowsTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, gap);
        CoursePagesRun run({width, 900});
        auto* pane = run.openPane<PopularCouresScreen>(courses::pages::PopularCouresScreen);
        QCOMPARE(pane->topGap()->height(), gap);
    }

    // The price and "View Details" both show whole: beside each other where they fit, the button below
    // the price on the narrowest phone.
    void priceAndViewDetailsShowWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("below");
        QTest::newRow("360") << 360 << true;
        QTest::newRow("412") << 412 << false;
    }
    void priceAndViewDetailsShowWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, below);
        CoursePagesRun run({width, 800}, QStringLiteral("Android"));
        QJsonObject order = fixtures::order(1, orderCourse(QStringLiteral("Banking")));
        // A total of 4999 is set so the card's price text is Rs. 4999.
        order.insert(QStringLiteral("total_price"), 4999);
        run.service().setResponse(ordersPath, HttpResponse::json(jsonText({order})));
        auto* page = run.openPage<OrderList>(courses::pages::OrderList);
        QVERIFY(page);
        QCoro::waitFor(run.holder<OrderListProvider>().loadAllOrderList());
        QTRY_COMPARE(page->cards().size(), 1);
        PageDriver::settle();
        CourseCard* card = page->cards().first();
        const QRect price = card->priceBox();
        const QRect button = card->viewDetailsButton()->geometry();
        // The price text's advance in the card's line font must fit its box, so the text is shown
        // whole.
        QVERIFY(QFontMetrics(CourseCard::lineFont()).horizontalAdvance(card->priceText()) <= price.width());
        QVERIFY(!price.intersects(button));
        // The button must end inside the card and must not overlap the price.
        QVERIFY(button.right() < card->width());
        // At 360 px the button drops below the price; at 412 px they sit side by side.
        QCOMPARE(button.top() > price.bottom(), below);
    }

    // The phone list shows only orders that have a course. Order 2 is left out, and the remaining
    // cards keep the order of the reply.
    void phoneListLeavesOutOrdersWithoutCourse()
    {
        CoursePagesRun run({400, 800}, QStringLiteral("Android"));
        run.service().setResponse(
            ordersPath, HttpResponse::json(jsonText(
                            {fixtures::order(1, orderCourse(QStringLiteral("First"))), fixtures::order(2),
                             fixtures::order(3, orderCourse(QStringLiteral("Third")))})));
        auto* page = run.openPage<OrderList>(courses::pages::OrderList);
        // The list is empty before the load is started.
        QVERIFY(page->cards().isEmpty());
        QVERIFY(page);
        QCOMPARE(labelText(page, QStringLiteral("title")), QStringLiteral("My Courses"));
        QCoro::waitFor(run.holder<OrderListProvider>().loadAllOrderList());
        QTRY_COMPARE(page->cards().size(), 2);
        QCOMPARE(page->cards()[0]->courseName(), QStringLiteral("First"));
        QCOMPARE(page->cards()[1]->courseName(), QStringLiteral("Third"));
        QCOMPARE(page->cards()[0]->priceText(), QStringLiteral("Rs. 11800"));
        // Cards are stacked directly on one another with no gap.
        QCOMPARE(page->cards()[1]->geometry().top(), page->cards()[0]->geometry().bottom() + 1);
        QTest::mouseClick(page->cards()[1]->viewDetailsButton(), Qt::LeftButton);
        QCOMPARE(run.driver.openedPages().last(), QStringLiteral("OrderDetails"));
        auto* details = qobject_cast<OrderDetails*>(run.driver.app.navigator.top());
        QVERIFY(details);
        // The second card opens order 3, so clicking follows the filtered list rather than the
        // reply's second item, order 2.
        QCOMPARE(details->title()->text(), QStringLiteral("Order # 3"));
    }
};

QTEST_MAIN(TestOrderPages)
#include "tst_order_pages.moc"
