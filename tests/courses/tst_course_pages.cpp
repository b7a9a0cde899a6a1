/*
 * Tests the course catalogue and course details pages in their desktop and phone forms through the
 * fixtures' CoursePagesRun. Each test makes a run with a window size and sometimes a platform
 * name, sets canned replies for the request paths on its fake service, opens a pane or a page by
 * name, drives the provider's load, and then reads the widgets' text, geometry and state.
 * Data-driven checks pair a `_data` slot that adds columns and rows with a slot of the same name
 * that fetches them. The helpers `model` and `args` turn a JSON course object into the typed
 * record and into the argument map that the details pages are opened with.
 */
#include "course_page_fixture.h"

#include "courses/course_texts.h"
#include "courses/desktop/courses_list_details.h"
#include "courses/desktop/courses_list_screen.h"
#include "courses/mobile/course_details.h"
#include "courses/mobile/courses_screen.h"
#include "courses/order_list_provider.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "widgets/html_view.h"
#include "widgets/remote_image.h"
#include "widgets/text_button.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace fixtures;

namespace {

// Request path of the course list; each catalogue test sets its canned reply under this path
// before loading.
const QString coursesPath = QStringLiteral("/api/get-courses");

// Builds the course record through the model's own fromJson, so a JSON object with missing keys
// gives whatever record the model makes of it, as the id-only and name-only courses below rely on.
courses::CoursesListModel model(const QJsonObject& object)
{
    return courses::CoursesListModel::fromJson(object);
}

// Page arguments for a details page: the parsed record's courseName as the title plus the record
// itself, packed by CourseArgs::toArgs into the map that openPage takes.
QVariantMap args(const QJsonObject& object)
{
    const courses::CoursesListModel course = model(object);
    return courses::pages::CourseArgs{course.courseName, course}.toArgs();
}

} // namespace

// The catalogue and course details pages of both sets: what they show of a course, their width rules
// and the enrolment link.
class TestCoursePages : public QObject {
    Q_OBJECT

private slots:
    void catalogueShowsTheHeadingAloneUntilTheReplyAndThenOneCardPerCourse()
    {
        CoursePagesRun run;
        // The reply is held back 200 ms so the pane can be checked before any course arrives. The
        // second course carries only an id, so its name, price and subtitle are all absent.
        HttpResponse reply = FakeService::jsonAfter(
            jsonText({course(1, QStringLiteral("Banking")), QJsonObject{{QStringLiteral("id"), 2}}}), 200);
        run.service().setResponse(coursesPath, reply);
        auto* pane = run.openPane<CoursesListScreen>(courses::pages::CoursesListScreen);
        QVERIFY(pane);
        // The task is kept in `loading` and not awaited, so the assertions below run while the
        // delayed reply is still pending.
        auto loading = run.holder<CoursesDetailsProveder>().loadCoursesDetails(1);
        PageDriver::settle();
        QCOMPARE(pane->heading()->text(), QStringLiteral("Courses"));
        QVERIFY(pane->heading()->isVisible());
        QVERIFY(pane->cards().isEmpty());

        // QTRY_COMPARE keeps spinning the event loop until both cards exist, that is, until the
        // 200 ms reply has been handled.
        QTRY_COMPARE(pane->cards().size(), 2);
        QCOMPARE(pane->cards()[0]->courseName(), QStringLiteral("Banking"));
        QCOMPARE(pane->cards()[0]->priceText(), QStringLiteral("Rs. 4999"));
        // A course without a name or a price: empty name, "Rs. " alone, and no subtitle.
        QCOMPARE(pane->cards()[1]->courseName(), QString());
        QCOMPARE(pane->cards()[1]->priceText(), QStringLiteral("Rs. "));
        QVERIFY(!pane->cards()[1]->hasSubtitle());
        // For course 1 the expected picture is the session's media base URL followed by
        // /courses/course1.png.
        QCOMPARE(pane->cards()[0]->picture()->url().toString(),
                 session().mediaBaseUrl + QStringLiteral("/courses/course1.png"));

        // "View Details" opens the desktop details page with the card's name and record.
        QTest::mouseClick(pane->cards()[0]->viewDetailsButton(), Qt::LeftButton);
        // openedPages lists page names in the order they were opened, so last() is the page that
        // this click opened.
        QCOMPARE(run.driver.openedPages().last(), QStringLiteral("CoursesListDetails"));
        auto* details = qobject_cast<CoursesListDetails*>(run.driver.app.navigator.top());
        QVERIFY(details);
        QCOMPARE(details->title()->text(), QStringLiteral("Banking"));
        // The record's id is optional, so a present id compares equal to std::optional<int>(1).
        QCOMPARE(details->course().id, std::optional<int>(1));
    }

    void aCardSubtitleIsCutToTwoLinesWithAnEllipsis()
    {
        // The run starts 1000 wide, so the subtitle is first laid out in a wide column; only the
        // later resize forces the clamp.
        CoursePagesRun run({1000, 800});
        run.service().setResponse(coursesPath,
                                  HttpResponse::json(jsonText({course(1, QStringLiteral("Banking"))})));
        auto* pane = run.openPane<CoursesListScreen>(courses::pages::CoursesListScreen);
        QCoro::waitFor(run.holder<CoursesDetailsProveder>().loadCoursesDetails(1));
        QTRY_COMPARE(pane->cards().size(), 1);
        CourseCard* card = pane->cards().first();
        // The subtitle widget is made lazily, so the test waits until it exists before shrinking
        // the window.
        QTRY_VERIFY(card->subtitle());
        // A narrow column makes the long subtitle need more than two lines.
        run.resize({520, 800});
        QTRY_VERIFY(card->subtitle()->isClamped());
        QCOMPARE(card->subtitle()->visibleLineCount(), 2);
        // QChar(0x2026) is the single-character horizontal ellipsis that marks the cut text.
        QVERIFY(card->subtitle()->toPlainText().endsWith(QChar(0x2026)));
        QCOMPARE(card->subtitle()->openLinks(), false);
    }

    // A subtitle nested thousands of levels deep leaves the catalogue responsive: its card shows the
    // subtitle's text, cut to two lines, and a new window width lays it out again at once.
    void aDeeplyNestedSubtitleLeavesTheCatalogueResponsive()
    {
        CoursePagesRun run({1000, 800});
        QJsonObject deep = course(1, QStringLiteral("Banking"));
        const QString text =
            QStringLiteral("120+ mock tests with live doubt sessions, every day of the week, "
                           "for every section of the exam, with answers explained");
        // Wraps the text in 3000 opening and 3000 closing div tags, which gives 3000 levels of
        // nesting.
        deep[QStringLiteral("subtitle")] =
            QStringLiteral("<div>").repeated(3000) + text + QStringLiteral("</div>").repeated(3000);
        run.service().setResponse(coursesPath, HttpResponse::json(jsonText({deep})));
        auto* pane = run.openPane<CoursesListScreen>(courses::pages::CoursesListScreen);
        // The clock starts before the load, so the 3000 ms bound covers parsing, the first layout
        // and the relayout after the resize together.
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(run.holder<CoursesDetailsProveder>().loadCoursesDetails(1));
        QTRY_COMPARE(pane->cards().size(), 1);
        CourseCard* card = pane->cards().first();
        QTRY_VERIFY(card->subtitle());
        run.resize({520, 800});
        QTRY_VERIFY(card->subtitle()->isClamped());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // The deep markup ends up shown as plain text rather than as rich text.
        QVERIFY(card->subtitle()->showsPlainText());
        QCOMPARE(card->subtitle()->visibleLineCount(), 2);
        // chopped(1) drops the ellipsis and trimmed() drops the space before it. What is left must
        // be a prefix of the source text, which proves that the visible words are the text's own
        // words, in order.
        QVERIFY(text.startsWith(card->subtitle()->toPlainText().chopped(1).trimmed()));
        QVERIFY(card->subtitle()->toPlainText().endsWith(QChar(0x2026)));
    }

    void aHundredCoursesMakeCheapCardsAndFetchTheirPictureOnce()
    {
        CoursePagesRun run({1000, 800});
        // A hundred course objects with ids 0 to 99 and names "Course 0" to "Course 99".
        QJsonArray hundred;
        for (int i = 0; i < 100; ++i)
            hundred.append(course(i, QStringLiteral("Course %1").arg(i)));
        run.service().setResponse(coursesPath, HttpResponse::json(jsonText(hundred)));
        auto* pane = run.openPane<CoursesListScreen>(courses::pages::CoursesListScreen);
        QCoro::waitFor(run.holder<CoursesDetailsProveder>().loadCoursesDetails(1));
        QTRY_COMPARE(pane->cards().size(), 100);
        QTRY_VERIFY(pane->cards().first()->subtitle());
        // Only the cards in view have made their rich text; the rest wait until they are scrolled to.
        int made = 0;
        for (CourseCard* card : pane->cards())
            made += card->subtitle() ? 1 : 0;
        // The bound of 20 is far below 100, so building every card's subtitle eagerly would fail
        // here.
        QVERIFY2(made < 20, qPrintable(QString::number(made)));
        // One picture shared by every card is asked for once.
        QTRY_VERIFY(pane->cards().last()->picture()->state() != RemoteImage::State::Loading);
        // Exactly one request to this path, although every card displays the picture.
        QCOMPARE(run.service().requestsTo(QStringLiteral("/media/courses/course1.png")).size(), 1);
    }

    // The rows bracket the switch: 899 stacks the blocks and 900 puts them side by side, and 1400
    // checks a wide window.
    void desktopDetailsFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("899 stacks") << 899 << false;
        QTest::newRow("900 side by side") << 900 << true;
        QTest::newRow("1400 side by side") << 1400 << true;
    }
    void desktopDetailsFollowTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        CoursePagesRun run({width, 800});
        auto* page = run.openPage<CoursesListDetails>(courses::pages::CoursesListDetails,
                                                      args(course(42, QStringLiteral("Banking"))));
        QVERIFY(page);
        PageDriver::settle();
        const QRect picture = page->pictureBlock()->geometry();
        const QRect text = page->textBlock()->geometry();
        // Side by side means the picture block and the text block share the same top edge.
        QCOMPARE(text.top() == picture.top(), sideBySide);
        if (sideBySide) {
            // The picture block is the window width divided by 2.3, truncated. For example, 900 /
            // 2.3 = 391.3 gives 391, and 1400 / 2.3 = 608.7 gives 608.
            QCOMPARE(picture.width(), int(width / 2.3));
            QVERIFY(text.left() >= picture.right());
        } else {
            QVERIFY(text.top() > picture.bottom());
        }
        // The enrol button is a quarter of the width side by side (900 gives 225) and half the
        // width when stacked (899 gives 449, by integer division).
        QCOMPARE(page->enrollButton()->width(), sideBySide ? width / 4 : width / 2);
        // The picture height depends only on the 800 height: 800 / 1.5 = 533.3, truncated to 533.
        QCOMPARE(page->picture()->height(), int(800 / 1.5));
    }

    void detailsShowWhatTheCourseHas_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop") << false;
        QTest::newRow("phone") << true;
    }
    void detailsShowWhatTheCourseHas()
    {
        QFETCH(bool, phone);
        CoursePagesRun run({1000, 800});
        // The window and the run are the same in both rows; only the page name decides between the
        // phone and desktop details pages.
        const QString name =
            phone ? QString(courses::pages::CourseDetails) : QString(courses::pages::CoursesListDetails);
        // Only a name: no subtitle, no "Features", but the description area stands, empty.
        Page* bare = run.openPage<Page>(
            name, args(QJsonObject{{QStringLiteral("id"), 3},
                                   {QStringLiteral("course_name"), QStringLiteral("SSC")}}));
        QVERIFY(bare);
        QVERIFY(!bare->findChild<QWidget*>(QStringLiteral("featuresHeading")));
        QVERIFY(!bare->findChild<QWidget*>(QStringLiteral("subtitle")));
        auto* description = bare->findChild<HtmlView*>(QStringLiteral("description"));
        QVERIFY(description && description->isVisible());
        QCOMPARE(description->toPlainText(), QString());
        auto* barePrice = bare->findChild<QLabel*>(QStringLiteral("price"));
        QVERIFY(barePrice);
        // The desktop price ends in "/-" and the phone price does not. An absent price leaves the
        // prefix "Rs. " on its own.
        QCOMPARE(barePrice->text(), phone ? QStringLiteral("Rs. ") : QStringLiteral("Rs. /-"));

        Page* full = run.openPage<Page>(name, args(course(4, QStringLiteral("Banking"))));
        QVERIFY(full);
        auto* heading = full->findChild<QLabel*>(QStringLiteral("featuresHeading"));
        QVERIFY(heading);
        QVERIFY(heading->isVisible());
        QCOMPARE(heading->text(), QStringLiteral("Features"));
        auto* subtitle = full->findChild<HtmlView*>(QStringLiteral("subtitle"));
        QVERIFY(subtitle);
        QVERIFY(subtitle->toPlainText().contains(QStringLiteral("mock tests")));
        // Full length on the details pages: not cut.
        QVERIFY(!subtitle->isClamped());
        auto* fullPrice = full->findChild<QLabel*>(QStringLiteral("price"));
        QVERIFY(fullPrice);
        QCOMPARE(fullPrice->text(), phone ? QStringLiteral("Rs. 4999") : QStringLiteral("Rs. 4999/-"));
    }

    // A course name on a card of a list is cut to one line where its page says so (the desktop
    // catalogue, the order lists) and wraps everywhere else (the phone catalogue, the order pages).
    void courseNamesWrapWhereNoLineRuleCutsThem_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("phone catalogue") << QString(courses::pages::CoursesScreen) << true << true;
        QTest::newRow("phone order") << QString(courses::pages::OrderDetails) << true << true;
        QTest::newRow("desktop order") << QString(courses::pages::PopularCouresDetails) << false << true;
        QTest::newRow("desktop catalogue") << QString(courses::pages::CoursesListScreen) << false << false;
        QTest::newRow("phone order list") << QString(courses::pages::OrderList) << true << false;
        QTest::newRow("desktop order list") << QString(courses::pages::PopularCouresScreen) << false << false;
    }
    void courseNamesWrapWhereNoLineRuleCutsThem()
    {
        QFETCH(QString, page);
        QFETCH(bool, phone);
        QFETCH(bool, wraps);
        // Phone rows use a 360×640 window with the platform name Android; desktop rows use
        // 1000×800 with Windows.
        const QSize window = phone ? QSize(360, 640) : QSize(1000, 800);
        CoursePagesRun run(window, phone ? QStringLiteral("Android") : QStringLiteral("Windows"));
        const QString name = QStringLiteral(
            "Banking Complete Pack with Live Classes, Sectional Mocks, Full Mocks and Interviews");
        run.service().setResponse(coursesPath, HttpResponse::json(jsonText({course(1, name)})));
        // Order 1001 holds the same long-named course, so the order list and order pages also have
        // a card to check.
        run.service().setResponse(QStringLiteral("/api/my-orders"),
                                  HttpResponse::json(jsonText({order(1001, orderCourse(name))})));
        QCoro::waitFor(run.holder<CoursesDetailsProveder>().loadCoursesDetails(1));
        // Both loads finish before any page opens, so the cards are built from data that is
        // already held.
        QCoro::waitFor(run.holder<OrderListProvider>().loadAllOrderList());
        QWidget* shown = nullptr;
        // The two list screens open as panes without arguments. The other pages open with
        // arguments: the phone catalogue with empty CatalogueArgs, and the order pages with
        // OrderArgs for order 1001, parsed from the same JSON as the reply.
        if (page == QLatin1String(courses::pages::CoursesListScreen) ||
            page == QLatin1String(courses::pages::PopularCouresScreen)) {
            shown = run.openPane<QWidget>(page);
        } else {
            const QVariantMap arguments =
                page == QLatin1String(courses::pages::CoursesScreen)
                    ? courses::pages::CatalogueArgs{}.toArgs()
                    : courses::pages::OrderArgs{1001, courses::MyOrdersCoursesModel::fromJson(
                                                          order(1001, orderCourse(name)))}
                          .toArgs();
            shown = run.openPage<Page>(page, arguments);
        }
        QVERIFY(shown);
        QTRY_VERIFY(shown->findChild<CourseCard*>());
        CourseCard* card = shown->findChild<CourseCard*>();
        PageDriver::settle();
        QCOMPARE(card->courseName(), name);
        // One line is the height of CourseCard::lineFont. A wrapped name must be at least two
        // lines tall, and a cut name exactly one line.
        const int line = QFontMetrics(CourseCard::lineFont()).height();
        if (wraps)
            QVERIFY2(card->nameBox().height() >= 2 * line,
                     qPrintable(QString::number(card->nameBox().height())));
        else
            QCOMPARE(card->nameBox().height(), line);
        // The name box ends inside the card, and the card's right edge ends inside the window,
        // whether the name wraps or is cut.
        QVERIFY(card->nameBox().right() < card->width());
        QVERIFY(card->mapTo(card->window(), QPoint(card->width(), 0)).x() <= window.width());
        // Wrapped, the name pushes the rest of the column down instead of running into it.
        QVERIFY(card->textColumn().bottom() > card->nameBox().bottom());
    }

    // A course name of one word longer than the phone's width breaks inside the word: the page keeps
    // the screen's width and the name all its lines.
    void aLongWordInTheNameStaysOnThePhone()
    {
        const QSize window(360, 640);
        CoursePagesRun run(window, QStringLiteral("Android"));
        const QString name = QStringLiteral("PercentagesRatiosAndProportionsFromFirstPrinciplesForTheExams");
        // A single word of 62 letters cannot break at a space, so the 360-wide phone page must
        // break it inside the word.
        auto* page = run.openPage<CourseDetails>(courses::pages::CourseDetails, args(course(5, name)));
        QVERIFY(page);
        PageDriver::settle();
        wrapsOnThePhone(page, QStringLiteral("courseName"), name, window.width());
    }

    void enrollNowOpensTheCoursePage_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop") << false;
        QTest::newRow("phone") << true;
    }
    void enrollNowOpensTheCoursePage()
    {
        QFETCH(bool, phone);
        CoursePagesRun run({1000, 800});
        const QString name =
            phone ? QString(courses::pages::CourseDetails) : QString(courses::pages::CoursesListDetails);
        // Course 42 has an id, so its button has a link to open, unlike the id-less course further
        // down.
        auto* page = run.openPage<Page>(name, args(course(42, QStringLiteral("Banking"))));
        QVERIFY(page);
        auto* enroll = page->findChild<QPushButton*>(QStringLiteral("enrollNow"));
        QVERIFY(enroll);
        QCOMPARE(enroll->text(), QStringLiteral("Enroll Now"));
        QTest::mouseClick(enroll, Qt::LeftButton);
        // The course's page on the build's web site, by the scheme rule the next test tables.
        QCOMPARE(run.driver.app.openedLinks, QStringList{*CourseTexts::enrolmentLink(42)});
        // The link for id 42 ends in /course-details/42 whatever the configured site is.
        QVERIFY(run.driver.app.openedLinks.first().endsWith(QStringLiteral("/course-details/42")));
        // The navigator's top is still the details page: the click opens a link and pushes no
        // page.
        QCOMPARE(run.driver.app.navigator.top(), page);

        // A course without an id has no page to open.
        auto* noId = run.openPage<Page>(
            name, args(QJsonObject{{QStringLiteral("course_name"), QStringLiteral("SSC")}}));
        QVERIFY(noId);
        auto* noIdEnroll = noId->findChild<QPushButton*>(QStringLiteral("enrollNow"));
        QVERIFY(noIdEnroll);
        QTest::mouseClick(noIdEnroll, Qt::LeftButton);
        // The count stays at one, so the click on the id-less page added no link.
        QCOMPARE(run.driver.app.openedLinks.size(), 1);
    }

    // The web site is opened over HTTPS whatever scheme its setting names; only a site on this machine
    // (127.0.0.0/8, ::1, localhost), such as the demo service, keeps its own.
    void theEnrolmentLinkKeepsHttpsOffThisMachine_data()
    {
        // Every row maps one configured site to the link expected for course 42. Only loopback
        // hosts keep http; lookalike names and other addresses are switched to https.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("link");
        QTest::newRow("https site") << "https://www.quorvia.example"
                                    << "https://www.quorvia.example/course-details/42";
        QTest::newRow("http site is made https") << "http://www.quorvia.example"
                                                 << "https://www.quorvia.example/course-details/42";
        QTest::newRow("a port and a trailing slash") << "http://www.quorvia.example:8080/"
                                                     << "https://www.quorvia.example:8080/course-details/42";
        QTest::newRow("a path of its own") << "http://quorvia.example/site"
                                           << "https://quorvia.example/site/course-details/42";
        QTest::newRow("a private address is not this machine") << "http://10.0.0.5"
                                                               << "https://10.0.0.5/course-details/42";
        QTest::newRow("128.0.0.1 is not loopback") << "http://128.0.0.1:8787"
                                                   << "https://128.0.0.1:8787/course-details/42";
        QTest::newRow("a name starting like loopback")
            << "http://127.0.0.1.quorvia.example"
            << "https://127.0.0.1.quorvia.example/course-details/42";
        QTest::newRow("a name ending in localhost")
            << "http://demo.localhost.quorvia.example"
            << "https://demo.localhost.quorvia.example/course-details/42";
        QTest::newRow("demo service") << "http://127.0.0.1:8787"
                                      << "http://127.0.0.1:8787/course-details/42";
        QTest::newRow("elsewhere in 127/8") << "http://127.12.0.9:9000/"
                                            << "http://127.12.0.9:9000/course-details/42";
        QTest::newRow("IPv6 loopback") << "http://[::1]:8787"
                                       << "http://[::1]:8787/course-details/42";
        // The host comes back lower-cased: "LocalHost" appears as "localhost" in the link.
        QTest::newRow("localhost") << "http://LocalHost:8787"
                                   << "http://localhost:8787/course-details/42";
        QTest::newRow("loopback over https stays https") << "https://127.0.0.1:8443"
                                                         << "https://127.0.0.1:8443/course-details/42";
    }
    void theEnrolmentLinkKeepsHttpsOffThisMachine()
    {
        QFETCH(QString, site);
        // QTEST compares with the row's "link" column. value_or(QString()) makes a missing link
        // compare as an empty string rather than fail to compile against a QString.
        QTEST(CourseTexts::enrolmentLink(site, 42).value_or(QString()), "link");
        // A course without an id gives no link for any site.
        QCOMPARE(CourseTexts::enrolmentLink(site, std::nullopt), std::nullopt);
    }

    void phoneCatalogueTitleAndCards()
    {
        CoursePagesRun run({400, 800}, QStringLiteral("Android"));
        run.service().setResponse(coursesPath,
                                  HttpResponse::json(jsonText({course(1, QStringLiteral("Banking")),
                                                               course(2, QStringLiteral("SSC"))})));
        auto* page = run.openPage<CoursesScreen>(courses::pages::CoursesScreen,
                                                 courses::pages::CatalogueArgs{}.toArgs());
        QVERIFY(page);
        // The expected title keeps its leading space as the page sets it.
        QCOMPARE(page->title()->text(), QStringLiteral(" Courses"));
        QVERIFY(page->cards().isEmpty());
        QCoro::waitFor(run.holder<CoursesDetailsProveder>().loadCoursesDetails(1));
        QTRY_COMPARE(page->cards().size(), 2);
        CourseCard* card = page->cards()[1];
        // Phone cards have no View Details button; the whole card is the tap target.
        QVERIFY(!card->viewDetailsButton());
        // The text column is 1 / 2.3 of the screen's width.
        QCOMPARE(card->textColumn().width(), int(400 / 2.3));
        // On the phone the card picture has the fixed size 125×115.
        QCOMPARE(card->picture()->size(), QSize(125, 115));
        // A tap anywhere on the card opens the phone details page.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() - 12, card->height() / 2));
        QCOMPARE(run.driver.openedPages().last(), QStringLiteral("CourseDetails"));
        auto* details = qobject_cast<CourseDetails*>(run.driver.app.navigator.top());
        QVERIFY(details);
        QCOMPARE(details->title()->text(), QStringLiteral("SSC"));
    }

    void phoneEnrollNowStaysAtTheBottomWhileTheTextScrolls()
    {
        CoursePagesRun run({400, 600}, QStringLiteral("Android"));
        QJsonObject longCourse = course(5, QStringLiteral("Banking"));
        // Two hundred repeats of the sentence make the description much taller than the 600-high
        // window, so the scroll area gets a non-zero maximum.
        longCourse.insert(
            QStringLiteral("description"),
            QStringLiteral("<p>%1</p>").arg(QStringLiteral("A long paragraph. ").repeated(200)));
        auto* page = run.openPage<CourseDetails>(courses::pages::CourseDetails, args(longCourse));
        // The enrol button sits outside the scroll area, so scrolling the text cannot move it.
        QVERIFY(!page->scrollArea()->isAncestorOf(page->enrollButton()));
        const QRect before = page->enrollButton()->geometry();
        QVERIFY(page->scrollArea()->verticalScrollBar()->maximum() > 0);
        // Scrolls to the very end, the position where a button inside the scrolled content would
        // have moved the most.
        page->scrollArea()->verticalScrollBar()->setValue(page->scrollArea()->verticalScrollBar()->maximum());
        PageDriver::settle();
        QCOMPARE(page->enrollButton()->geometry(), before);
        QVERIFY(page->enrollButton()->isVisible());
        // The button is the window width less 60: 400 − 60 = 340.
        QCOMPARE(page->enrollButton()->width(), 400 - 60);
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test. The moc include
// supplies the meta-object for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestCoursePages)
#include "tst_course_pages.moc"
