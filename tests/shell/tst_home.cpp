/*
 * Drives the phone home page end to end against a fake service and checks what each interaction
 * sends, opens and shows. HomeRun signs a client in, answers every endpoint the home and its
 * drawer reach with an empty list, loads a home record through the HomeScreenProvider holder and
 * pushes the home above a plain page. tap() and walk() turn the table's names for controls into
 * clicks. The slots then compare requests (send order from the captured log, the set from the
 * service), the page opened with its title argument, the MenusProveder highlight, console lines
 * and opened links. Other slots cover layout at two phone widths, long texts, joining, the
 * greeting, the avatar letter, the spinner, carousel reuse, the exit dialog, the drawer and
 * log-out.
 */
#include "support/json_fixtures.h"
#include "support/log_capture.h"
#include "support/pages/long_texts.h"
#include "support/pages/page_test_app.h"

#include "accounts/mobile/login_screen.h"
#include "app/app_pages.h"
#include "app/holder_table.h"
#include "core/session_store.h"
#include "drills/pages/drill_option_tile.h"
#include "lectures/pages/subject_tile.h"
#include "platform/app_exit.h"
#include "shell/home_screen_provider.h"
#include "shell/menus_proveder.h"
#include "shell/mobile/drawer_avatar.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_app_bar.h"
#include "shell/mobile/home_call_box.h"
#include "shell/mobile/home_content.h"
#include "shell/mobile/home_course_row.h"
#include "shell/mobile/main_drawer.h"
#include "shell/pages/dashboard_drill_tile.h"
#include "shell/pages/dashboard_drill_tiles.h"
#include "shell/pages/dashboard_lecture_row.h"
#include "shell/pages/menue_row.h"
#include "widgets/badge.h"
#include "widgets/carousel.h"
#include "widgets/dialog.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/elided_label.h"
#include "widgets/overlay.h"
#include "widgets/pane_table.h"
#include "widgets/wrapping_label.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// The exact message expected when joining is refused, trailing blank included;
// joinFollowsTheAccess compares the shown messages against it as a one-element list.
const QString joinRefusal = QStringLiteral(
    "You are not allowed to join lecture from this device. Please contact your administrator. ");

// One course entry of the home record; the subtitle carries HTML markup and full_price is a
// string, so the page has to handle both as sent.
QJsonObject course(int id, const QString& name)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("course_name"), name},
            {QStringLiteral("subtitle"),
             QStringLiteral("<p><b>120+</b> mock tests with live doubt sessions</p>")},
            {QStringLiteral("image"), QStringLiteral("courses/course1.png")},
            {QStringLiteral("exam_category_id"), 1},
            {QStringLiteral("full_price"), QStringLiteral("4999")}};
}

// One lecture entry; the id goes into the title and into a URL on the loopback address, so each
// lecture is told apart by its id, such as 101 in the join request.
QJsonObject lecture(int id)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), QStringLiteral("Percentages: live class %1").arg(id)},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/live/%1").arg(id)},
            {QStringLiteral("start_time"), QStringLiteral("18:30:00")},
            {QStringLiteral("lacture_date"), QStringLiteral("2027-01-09")},
            {QStringLiteral("created_at"), QStringLiteral("2026-12-01T22:00:00.000000Z")}};
}

// Banner entries with ids 1 to count, each naming its own image; banners(0) gives an empty array,
// and banners(2) gives ids 1 and 2.
QJsonArray banners(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), i},
                                {QStringLiteral("banner_image"), QStringLiteral("banners/b%1.png").arg(i)}});
    return list;
}

// The baseline record most slots load and then vary with with(): access 1, three banners, lectures
// 101 and 102, three notifications (the third has no message and still counts toward the badge of
// 3), two courses, and an empty purchase list.
QJsonObject record()
{
    return {{QStringLiteral("access"), 1},
            {QStringLiteral("banners"), banners(3)},
            {QStringLiteral("lectures"), QJsonArray{lecture(101), lecture(102)}},
            {QStringLiteral("notifications"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("message"), QStringLiteral("Mock 4 is out")}},
                        QJsonObject{{QStringLiteral("id"), 2},
                                    {QStringLiteral("message"), QStringLiteral("Live at 6")}},
                        QJsonObject{{QStringLiteral("id"), 3}}}},
            {QStringLiteral("courses"), QJsonArray{course(7, QStringLiteral("Banking Complete Pack")),
                                                   course(8, QStringLiteral("SSC"))}},
            {QStringLiteral("purchase"), QJsonArray{}}};
}

using jsonfixtures::with;

// An undefined value; the rows named "missing" and "no purchase list" pass it to with() for a key
// that the record lacks, not one set to an empty array.
const QJsonValue gone = QJsonValue(QJsonValue::Undefined);

// A received request as the table names it: its endpoint and the fields that tell the loads apart.
QString summary(const FakeService::Request& request)
{
    // Dropping the first four characters turns "/api/index" into "/index", the form the tables
    // use.
    QString text = request.path.mid(4); // without "/api"
    // Fields are added in this fixed order, whatever order the request had; a blog load with page
    // 1 and category 0 becomes "/blogs/ page=1 category_id=0".
    for (const char* key : {"series_type", "id", "lecture_id", "page", "category_id"})
        if (request.fieldNames().contains(QLatin1String(key)))
            text += QStringLiteral(" %1=%2").arg(QLatin1String(key), request.field(QLatin1String(key)));
    return text;
}

// The endpoints in the order the client sent them, as the log shows them.
QStringList sentOrder(const LogCapture& log)
{
    // The log shows each request as a URL line followed by a "requestBody: " line, so the pair
    // marks one sent request and keeps the order in which the client sent them.
    QStringList endpoints;
    const QStringList& lines = log.lines();
    const QString base = session().apiBaseUrl;
    // The loop starts at 1 because each body line looks one line back for its URL.
    for (int i = 1; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1String("requestBody: ")) && lines.at(i - 1).startsWith(base))
            endpoints << lines.at(i - 1).mid(base.size());
    return endpoints;
}

// A signed-in phone client with every holder and page, the phone home on the stack at a phone's size,
// and an exit hook that records instead of ending the process.
struct HomeRun {
    // The default size is the larger of the two phone sizes the tests use; the long-text and size
    // slots pass 360x640 instead.
    explicit HomeRun(const QSize& size = {412, 860})
        : exit([this](int code) { exitCodes << code; })
    {
        // The hook is put in the registry before registerAll, so the app's exit path reaches it.
        app.registry.provide<AppExit>(&exit);
        app.registerAll();
        // Every HomeRun overwrites the global session fields, so a slot that needs another name or
        // e-mail has to set it after constructing the run.
        session().deviceType = QStringLiteral("Android");
        // Both ids are 7; the "My Courses" row expects "/my-orders id=7" from this value.
        session().customersId = session().studentId = 7;
        session().apiToken = QStringLiteral("token-7");
        session().userName = QStringLiteral("Asha");
        session().userEmail = QStringLiteral("asha@example.com");
        session().examCategoryId = 1;
        // Every endpoint a tap from the home can reach answers an empty JSON list, so no load
        // waits for a reply; the score lines such as "speed_score: 0" come from these empty
        // replies.
        for (const char* path :
             {"/api/notifications", "/api/live_lectures", "/api/get-subjects", "/api/get-courses",
              "/api/mock-test-series", "/api/mock-test-list", "/api/blogs/", "/api/my-orders",
              "/api/speedmath-score", "/api/vocabulary-score"})
            app.service.setResponse(QString::fromLatin1(path), HttpResponse::json("[]"));
        // Joining answers with success false, so a join click gets a reply that reports no
        // success.
        app.service.setResponse(QStringLiteral("/api/join_lecture"),
                                HttpResponse::json(R"({"success": false, "data": "later"})"));
        // A plain page under the home plays the splash: the exit dialog test counts on the home
        // sitting just above it, and after log-out the depth is 2.
        app.navigator.push(new Page);
        app.navigator.resize(size);
    }
    HomeScreenProvider& holder() { return app.registry.get<HomeScreenProvider>(); }
    // Can be called more than once; each call replaces the /api/index reply and loads again, which
    // rebuildKeepsTheCarousel uses to rebuild the home.
    void load(const QJsonObject& reply)
    {
        app.service.setResponse(QStringLiteral("/api/index"),
                                HttpResponse::json(QJsonDocument(reply).toJson()));
        // Blocks until the holder's load finishes, so the record is in the holder before the home
        // is opened.
        QCoro::waitFor(holder().loadHomeScreenDetails());
    }
    // The phone home pushed and shown; nullptr when its window is not exposed.
    Home* open()
    {
        home = new Home;
        app.navigator.push(home);
        app.navigator.show();
        // A window that never gets exposed yields nullptr, which the slots catch with QVERIFY.
        if (!QTest::qWaitForWindowExposed(&app.navigator))
            return nullptr;
        // Lets queued events run, such as layout and the first build, before any slot looks at the
        // home.
        QCoreApplication::processEvents();
        return home;
    }
    HomeContent* content()
    {
        // Waits up to 5 s until the home exists, has built its content and shows no spinner;
        // nullptr when that does not happen in time.
        if (!QTest::qWaitFor([this] { return home && home->content() && !home->showsSpinner(); }, 5000))
            return nullptr;
        return home->content();
    }
    // The drawer opened from the home; nullptr when it has not slid fully in within 3 s.
    MainDrawer* drawer()
    {
        // The pointer is taken at once, but it is returned only after shown() reaches 1.0, meaning
        // the slide-in animation has finished.
        MainDrawer* drawer = home->openDrawer();
        return QTest::qWaitFor([drawer] { return drawer->shown() >= 1.0; }, 3000) ? drawer : nullptr;
    }
    void tapRow(MainDrawer* drawer, const QString& text)
    {
        MenueRow* row = drawer->row(text);
        // A QVERIFY inside a helper returns only from the helper; the failure is still recorded
        // for the slot.
        QVERIFY2(row && row->isVisible(), qPrintable(text));
        // The click lands 5 px inside the row's right edge, halfway down its height.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
    }
    // Non-API requests such as images are left out; sorting makes the comparison ignore send
    // order, which taps() checks separately through sentOrder.
    QStringList apiRequests() const
    {
        QStringList list;
        for (const FakeService::Request& request : app.service.requests())
            if (request.path.startsWith(QLatin1String("/api/")))
                list << summary(request);
        list.sort();
        return list;
    }
    // Counts the same filtered list, so it ignores requests outside /api/.
    int apiRequestCount() const { return int(apiRequests().size()); }

    PageTestApp app;
    QList<int> exitCodes;
    AppExit exit;
    QPointer<Home> home;
};

// Taps one control of the home page or of its drawer by the table's name for it.
void tap(HomeRun& run, const QString& control)
{
    // Every tap first waits for loaded content, so tap() needs a home built from a record.
    HomeContent* content = run.content();
    QVERIFY(content);
    if (control == QLatin1String("bell")) {
        run.home->appBar()->bell()->click();
    } else if (control == QLatin1String("banner")) {
        // With no position given, the click lands at the middle of the carousel.
        QTest::mouseClick(run.home->carousel(), Qt::LeftButton);
    } else if (control == QLatin1String("course row")) {
        // The first course row and the first lecture's join button, in record order: course 7 and
        // lecture 101 for the baseline record.
        QTest::mouseClick(content->courseRows().first(), Qt::LeftButton);
    } else if (control == QLatin1String("Join")) {
        content->lectureRows().first()->joinButton()->click();
    } else if (control.startsWith(QLatin1String("drawer:"))) {
        // Reuses a drawer that is already open, which is the case after a set-up tap such as
        // "drawer:Practice Test", and otherwise opens one and waits for it to slide in.
        MainDrawer* drawer = run.home->drawer() ? run.home->drawer() : run.drawer();
        QVERIFY(drawer);
        // Seven characters is the length of "drawer:".
        const QString entry = control.mid(7);
        // Entries whose name ends in "Link" are tool buttons found by object name; all other
        // entries are menu rows found by their text.
        if (entry.endsWith(QLatin1String("Link"))) {
            auto* link = drawer->findChild<QToolButton*>(entry);
            QVERIFY2(link, qPrintable(entry));
            link->click();
        } else {
            run.tapRow(drawer, entry);
        }
    } else {
        // Any other name is the object name of a button inside the content, such as "callUs" or
        // "speedMathTile".
        auto* button = content->findChild<QAbstractButton*>(control);
        QVERIFY2(button, qPrintable(control));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// One step of a road from the phone home: a control of the home or its drawer (as tap() names them),
// "drawer" to open the drawer, or "top:" and the object name of a widget of the page on top, which is
// waited for (lists fill when their replies arrive) and tapped near its top.
void walk(HomeRun& run, const QString& step)
{
    // Opening the drawer is a step of its own; it fails the slot when the drawer does not finish
    // sliding in.
    if (step == QLatin1String("drawer")) {
        QVERIFY(run.drawer());
        return;
    }
    if (!step.startsWith(QLatin1String("top:"))) {
        tap(run, step);
        return;
    }
    // Four characters is the length of "top:"; the rest is the object name that the helper finds
    // on the top page, waits for and taps.
    QVERIFY2(longtexts::tapShown(run.app.navigator, step.mid(4)), qPrintable(step));
}

// How a long text may show: whole, cut with an ellipsis, or either (one line that may have room).
enum class Shown { Whole, Cut, Either };

// The whole text of a label, or of a widget that paints its text, and the part of it that is painted.
std::pair<QString, QString> wholeAndPainted(QWidget* widget)
{
    // WrappingLabel is tried before QLabel, so it reports the text it actually shows instead of
    // its full text.
    if (auto* label = qobject_cast<WrappingLabel*>(widget))
        return {label->text(), label->shownText()};
    // A plain QLabel does not elide here, so its painted text is the same as its full text.
    if (auto* label = qobject_cast<QLabel*>(widget))
        return {label->text(), label->text()};
    if (auto* tile = qobject_cast<SubjectTile*>(widget))
        return {tile->name(), tile->shownName()};
    if (auto* row = qobject_cast<DashboardLectureRow*>(widget))
        return {row->title(), row->shownTitle()};
    if (auto* tile = qobject_cast<DrillOptionTile*>(widget))
        return {tile->text(), tile->shownText()};
    if (auto* view = qobject_cast<QTextEdit*>(widget)) // rich text, shown whole (fitsTheScreen)
        return {view->toPlainText(), view->toPlainText()};
    // An empty pair for any other widget, so such a widget only matches a row whose expected text
    // is empty.
    return {};
}

// Whether the text a drill tile paints keeps off its sides: between its border and its text's room,
// down the tile away from the rounded corners, every pixel has the tile's fill.
bool textKeepsOffTheSides(DrillOptionTile* tile)
{
    // Works on a grab of the tile, so what is compared is the painted result and not the tile's
    // text properties.
    const QImage image = tile->grab().toImage();
    // Only gray levels are compared, against the tile's fill colour turned to gray.
    const int fill = qGray(tile->fill().rgb());
    // Rows start 10 px below the top and stop 10 px above the bottom to stay clear of the rounded
    // corners; columns 3 to 8 on each side lie between the border and the text's room.
    for (int y = 10; y < image.height() - 10; ++y)
        for (int x = 3; x < 9; ++x)
            for (int column : {x, image.width() - 1 - x})
                if (qAbs(qGray(image.pixel(column, y)) - fill) > 0x30)
                    return false;
    return true;
}

// Nothing of the page reaches past the window's right edge and no text is cut off: the page asks for
// no more than the width, keeps the width, every text and control stands inside it, no scrolled column
// is wider than its view, every wrapped text has the height of all its lines, no line of rich text is
// wider than its view and no drill tile's text runs past its sides.
void fitsTheScreen(QWidget* page, int width)
{
    // A minimum size hint wider than the screen would force the page wider, so it is checked
    // before the widths themselves.
    QVERIFY2(page->minimumSizeHint().width() <= width,
             qPrintable(QString::number(page->minimumSizeHint().width())));
    QCOMPARE(page->width(), width);
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        auto* view = qobject_cast<QTextEdit*>(widget);
        // Only visible labels, buttons and rich-text views are checked; plain containers may be
        // wider without showing anything past the edge.
        if (!widget->isVisible() ||
            !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) || view))
            continue;
        // The box is in page coordinates; QRect::right() is left + width - 1, so at width 360 a
        // widget at x 10 that is 350 px wide ends at 359 and passes.
        const QRect box(widget->mapTo(page, QPoint(0, 0)), widget->size());
        QVERIFY2(box.left() >= 0 && box.right() < width,
                 qPrintable(QStringLiteral("%1 %2 at %3..%4")
                                .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                                .arg(box.left())
                                .arg(box.right())));
        // A word-wrapped label shorter than heightForWidth at its own width would clip its last
        // lines.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
        // An ideal width over the viewport's width means a line of the document cannot wrap to fit
        // it.
        if (view)
            QVERIFY2(view->document()->idealWidth() <= view->viewport()->width(),
                     qPrintable(view->objectName() + QLatin1Char(' ') + view->toPlainText()));
        if (auto* tile = qobject_cast<DrillOptionTile*>(widget))
            QVERIFY2(textKeepsOffTheSides(tile), qPrintable(tile->text()));
    }
    // A scroll area whose content is wider than its viewport would scroll sideways, which the
    // check on each widget's own box does not catch.
    for (QScrollArea* scroll : page->findChildren<QScrollArea*>())
        if (scroll->isVisible() && scroll->widget())
            QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(),
                     qPrintable(scroll->objectName()));
}

} // namespace

// Registers Shown with the meta-type system, which QTest needs to use it as a data column.
Q_DECLARE_METATYPE(Shown)

class TestHome : public QObject {
    Q_OBJECT
private slots:
    // Every tap of the home page and the drawer: the loads with their arguments, the page opened, the
    // drawer's highlight after it and the console lines it writes.
    void taps_data()
    {
        // "before" lists set-up taps, each followed by a return to the home before the tap under
        // test.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("requests"); // in the order they are sent
        QTest::addColumn<QString>("page");
        // "-" stands for a page opened without a title argument; an empty string means the
        // argument is there and empty, as in the Courses rows.
        QTest::addColumn<QString>("title"); // the page's "title" argument, "-" for none
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("link");

        // Shared values for the rows: no requests or lines, no title, the course catalogue load,
        // and the two send orders for the Learn page's loads.
        const QStringList none;
        const QString noTitle = QStringLiteral("-");
        const QStringList catalogue{QStringLiteral("/get-courses category_id=1")};
        const QStringList liveFirst{QStringLiteral("/live_lectures"), QStringLiteral("/get-subjects")};
        const QStringList subjectsFirst{QStringLiteral("/get-subjects"), QStringLiteral("/live_lectures")};
        // The bell loads the first page of notifications and opens the notification page; the
        // highlight stays on Home.
        QTest::newRow("bell") << none << "bell" << QStringList{QStringLiteral("/notifications page=1")}
                              << "NotificationScreen" << noTitle << "Home" << none << "";
        // "Learn" expects live lectures to be sent before subjects, while "lecturesViewMore" below
        // expects the opposite order for the same page; only sentOrder tells the two apart.
        QTest::newRow("Learn") << none << "Learn" << liveFirst << "LearnScreen" << noTitle << "Home" << none
                               << "";
        QTest::newRow("Test") << none << "Test" << none << "TestCategoryScreen" << noTitle << "Home" << none
                              << "";
        QTest::newRow("Analyse") << none << "Analyse" << none << "AnalyzeScreen" << noTitle << "Home" << none
                                 << "";
        // The Courses button and the banner both load category 1, the session's exam category, and
        // open the catalogue with an empty title.
        QTest::newRow("Courses") << none << "Courses" << catalogue << "CoursesScreen"
                                 << ""
                                 << "Home" << none << "";
        QTest::newRow("banner") << none << "banner" << catalogue << "CoursesScreen"
                                << ""
                                << "Home" << none << "";
        // The score tiles open no page; they load a score and log lines built from the empty
        // replies set in HomeRun.
        QTest::newRow("Speed Math") << none << "speedMathTile"
                                    << QStringList{QStringLiteral("/speedmath-score")} << "" << noTitle
                                    << "Home" << QStringList{QStringLiteral("speed_score: 0")} << "";
        QTest::newRow("Vocabulary") << none << "vocabularyTile"
                                    << QStringList{QStringLiteral("/vocabulary-score")} << "" << noTitle
                                    << "Home"
                                    << QStringList{QStringLiteral("vocabulary_score: 0"),
                                                   QStringLiteral("Total: 0"), QStringLiteral("TestCount: 2")}
                                    << "";
        // With access 1 a join sends only the first lecture's id and opens no page.
        QTest::newRow("Join with access 1")
            << none << "Join" << QStringList{QStringLiteral("/join_lecture lecture_id=101")} << "" << noTitle
            << "Home" << none << "";
        QTest::newRow("lectures' view more") << none << "lecturesViewMore" << subjectsFirst << "LearnScreen"
                                             << noTitle << "Home" << none << "";
        // A course row opens its details titled with that course's name and loads nothing.
        QTest::newRow("course row") << none << "course row" << none << "CourseDetails"
                                    << "Banking Complete Pack"
                                    << "Home" << none << "";
        QTest::newRow("courses' view more") << none << "coursesViewMore" << catalogue << "CoursesScreen"
                                            << ""
                                            << "Home" << none << "";
        // Calling opens a tel: link and nothing else.
        QTest::newRow("Call us") << none << "callUs" << none << "" << noTitle << "Home" << none
                                 << "tel:+910000000000";

        // Home is tested after Blogs, so the highlight has to move back to Home.
        QTest::newRow("drawer Home") << QStringList{QStringLiteral("drawer:Blogs")} << "drawer:Home" << none
                                     << "Home" << noTitle << "Home" << none << "";
        // Tapping Practice Test twice toggles its sub-list: the first tap logs "true" and the
        // second "false", and neither opens a page.
        QTest::newRow("drawer Practice Test opens")
            << none << "drawer:Practice Test" << none << "" << noTitle << "Practice Test"
            << QStringList{QStringLiteral("true")} << "";
        QTest::newRow("drawer Practice Test closes")
            << QStringList{QStringLiteral("drawer:Practice Test")} << "drawer:Practice Test" << none << ""
            << noTitle << "Practice Test" << QStringList{QStringLiteral("false")} << "";
        // The four sub-entries need the sub-list opened first; the series ones send series_type 1
        // or 2, the list ones an id of 3 or 4, and each page gets the entry's name as its title.
        QTest::newRow("drawer Area Mocks")
            << QStringList{QStringLiteral("drawer:Practice Test")} << "drawer:Area Mocks"
            << QStringList{QStringLiteral("/mock-test-series series_type=1")} << "TestSeriesScreen"
            << "Area Mocks"
            << "Practice Test" << none << "";
        QTest::newRow("drawer Sectional Mocks")
            << QStringList{QStringLiteral("drawer:Practice Test")} << "drawer:Sectional Mocks"
            << QStringList{QStringLiteral("/mock-test-series series_type=2")} << "TestSeriesScreen"
            << "Sectional Mocks"
            << "Practice Test" << none << "";
        QTest::newRow("drawer Mini Mocks")
            << QStringList{QStringLiteral("drawer:Practice Test")} << "drawer:Mini Mocks"
            << QStringList{QStringLiteral("/mock-test-list id=3")} << "MobileAllTestScreen"
            << "Mini Mocks"
            << "Practice Test" << none << "";
        QTest::newRow("drawer Full Mocks")
            << QStringList{QStringLiteral("drawer:Practice Test")} << "drawer:Full Mocks"
            << QStringList{QStringLiteral("/mock-test-list id=4")} << "MobileAllTestScreen"
            << "Full Mocks"
            << "Practice Test" << none << "";
        // Analyse and Support open pages but keep the highlight set by the set-up tap, here My
        // Courses and Blogs.
        QTest::newRow("drawer Analyse keeps the highlight")
            << QStringList{QStringLiteral("drawer:My Courses")} << "drawer:Analyse" << none << "AnalyzeScreen"
            << noTitle << "My Course" << none << "";
        QTest::newRow("drawer Blogs")
            << none << "drawer:Blogs" << QStringList{QStringLiteral("/blogs/ page=1 category_id=0")}
            << "BlogList" << noTitle << "Blog" << none << "";
        QTest::newRow("drawer My Courses")
            << none << "drawer:My Courses" << QStringList{QStringLiteral("/my-orders id=7")} << "OrderList"
            << noTitle << "My Course" << none << "";
        QTest::newRow("drawer Support keeps the highlight")
            << QStringList{QStringLiteral("drawer:Blogs")} << "drawer:Support" << none << "HelpScreen"
            << noTitle << "Blog" << none << "";
        // The three link buttons open one link each, open no page and leave the highlight on Home.
        QTest::newRow("drawer Facebook") << none << "drawer:facebookLink" << none << "" << noTitle << "Home"
                                         << none << "https://www.facebook.com/profile.php?id=quorvia.demo";
        QTest::newRow("drawer YouTube") << none << "drawer:youTubeLink" << none << "" << noTitle << "Home"
                                        << none << "https://www.youtube.com/channel/quorvia-demo";
        QTest::newRow("drawer Instagram") << none << "drawer:instagramLink" << none << "" << noTitle << "Home"
                                          << none << "https://www.instagram.com/quorvia.demo/";
    }
    void taps()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, control);
        HomeRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        // Each set-up tap is followed by the way back to the home, as a student would come back to it.
        for (const QString& step : before) {
            // After each set-up tap, pages are popped until the home is on top or a pop fails, so
            // the next tap starts from the home.
            tap(run, step);
            while (run.app.navigator.top() != run.home && run.app.navigator.pop()) {
            }
        }
        // The loads of the set-up taps land first (a slow build sends them late), so only the tap under
        // test is counted below.
        for (qsizetype seen = -1; !before.isEmpty() && seen != run.app.service.requests().size();) {
            seen = run.app.service.requests().size();
            QTest::qWait(300);
        }
        // Clearing here, and starting the log capture after it, leaves only the tapped control's
        // requests and lines to compare.
        run.app.service.clearRequests();
        const int opened = int(run.app.openedPages.size());
        LogCapture log;

        tap(run, control);

        QFETCH(QStringList, requests);
        QStringList endpoints;
        // The first word of each entry is its endpoint, which is what sentOrder yields.
        for (const QString& request : std::as_const(requests))
            endpoints << request.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(sentOrder(log), endpoints);
        // apiRequests() is sorted, so the expected list is sorted the same way before comparing.
        requests.sort();
        // QTRY_COMPARE passes at once on an empty list, so a short wait first gives a stray
        // request the time to arrive and fail the check.
        if (requests.isEmpty())
            QTest::qWait(50);
        QTRY_COMPARE(run.apiRequests(), requests);
        QFETCH(QString, page);
        QFETCH(QString, title);
        // No page expected means the count of opened pages must not change; otherwise exactly one
        // page is added and it is the last one.
        if (page.isEmpty()) {
            QCOMPARE(run.app.openedPages.size(), opened);
        } else {
            QCOMPARE(run.app.openedPages.size(), opened + 1);
            QCOMPARE(run.app.openedPages.last().page, page);
            const QVariant shownTitle = run.app.openedPages.last().args.value(QStringLiteral("title"));
            // An absent title argument is shown as "-" to match the table's marker.
            QCOMPARE(shownTitle.isValid() ? shownTitle.toString() : QStringLiteral("-"), title);
        }
        QTEST(run.app.registry.get<MenusProveder>().selectedMenu(), "highlight");
        QFETCH(QStringList, lines);
        for (const QString& line : lines)
            QVERIFY2(log.lines().contains(line), qPrintable(line));
        QFETCH(QString, link);
        // A row with a link expects exactly that one link opened; every other row expects none.
        QCOMPARE(run.app.openedLinks, link.isEmpty() ? QStringList() : QStringList{link});
        // The drawer stays open under a page it pushed, and its rows show the holder's highlight.
        if (MainDrawer* drawer = run.home ? run.home->drawer() : nullptr) {
            QVERIFY(drawer->isOpen());
            QCoreApplication::processEvents();
            QStringList highlighted;
            for (const char* text : {"Home", "Practice Test", "Blogs", "My Courses"})
                if (drawer->row(QLatin1String(text))->isHighlighted())
                    highlighted << QLatin1String(text);
            QCOMPARE(highlighted.size(), 1);
        }
    }

    void blocksFollowTheRecord_data()
    {
        // Each column is what a record should produce: a carousel or none, row counts, the badge
        // number and the drill tiles' length.
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("carousel");
        QTest::addColumn<int>("lectureRows");
        QTest::addColumn<int>("courseRows");
        QTest::addColumn<int>("badge");
        QTest::addColumn<int>("drillLength");

        // Without purchases the drill tiles have length 2 and the course offers show; one purchase
        // hides the offers and makes the length 6.
        QTest::newRow("full, no purchases") << record() << true << 2 << 2 << 3 << 2;
        QTest::newRow("purchases hide the offers")
            << with(record(), QStringLiteral("purchase"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}})
            << true << 2 << 0 << 3 << 6;
        // A missing purchase list behaves like an empty one.
        QTest::newRow("no purchase list: none bought")
            << with(record(), QStringLiteral("purchase"), gone) << true << 2 << 2 << 3 << 2;
        QTest::newRow("no banners") << with(record(), QStringLiteral("banners"), QJsonArray{}) << false << 2
                                    << 2 << 3 << 2;
        QTest::newRow("no lectures") << with(record(), QStringLiteral("lectures"), QJsonArray{}) << true << 0
                                     << 2 << 3 << 2;
        QTest::newRow("no courses") << with(record(), QStringLiteral("courses"), QJsonArray{}) << true << 2
                                    << 0 << 3 << 2;
        // Empty and missing notifications both give badge 0; the baseline's 3 includes the entry
        // without a message.
        QTest::newRow("empty notifications: no badge")
            << with(record(), QStringLiteral("notifications"), QJsonArray{}) << true << 2 << 2 << 0 << 2;
        QTest::newRow("missing notifications: no badge")
            << with(record(), QStringLiteral("notifications"), gone) << true << 2 << 2 << 0 << 2;
        // An empty record still gives drill tiles of length 2, while every other block is gone.
        QTest::newRow("nothing at all") << QJsonObject{} << false << 0 << 0 << 0 << 2;
    }
    void blocksFollowTheRecord()
    {
        QFETCH(QJsonObject, reply);
        HomeRun run;
        run.load(reply);
        QVERIFY(run.open());
        HomeContent* content = run.content();
        QVERIFY(content);
        QFETCH(bool, carousel);
        // The content's carousel box and the home's carousel must agree: both there or both gone.
        QCOMPARE(content->carouselBox() != nullptr, carousel);
        QCOMPARE(run.home->carousel()->isVisibleTo(run.home), carousel);
        QFETCH(int, lectureRows);
        QCOMPARE(content->lectureRows().size(), lectureRows);
        // Each heading and the lectures' view-more link exist only when there are rows under them.
        QCOMPARE(content->findChild<QLabel*>(QStringLiteral("lecturesHeading")) != nullptr, lectureRows > 0);
        QCOMPARE(content->lecturesViewMore() != nullptr, lectureRows > 0);
        QFETCH(int, courseRows);
        QCOMPARE(content->courseRows().size(), courseRows);
        QCOMPARE(content->findChild<QLabel*>(QStringLiteral("coursesHeading")) != nullptr, courseRows > 0);
        QFETCH(int, badge);
        Badge* shown = run.home->appBar()->badge();
        QCOMPARE(shown->count(), badge);
        // The badge is hidden exactly when its count is 0.
        QCOMPARE(shown->isVisible(), badge > 0);
        QTEST(content->drillTiles()->drillLength(), "drillLength");
        // The daily drills and the call-us box are always there.
        QVERIFY(content->drillTiles()->isVisible());
        QVERIFY(content->callBox()->isVisible());
        // The expected text takes its date from created_at and its time from start_time, not from
        // lacture_date.
        if (lectureRows > 0)
            QCOMPARE(content->lectureRows().first()->when(), QStringLiteral("Dec 1, 2026-6:30 PM"));
    }

    // Sizes follow the window's width at both phone sizes; the carousel spans the window.
    void sizesFollowTheWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("412x860") << QSize(412, 860);
        QTest::newRow("360x640") << QSize(360, 640);
    }
    void sizesFollowTheWidth()
    {
        QFETCH(QSize, size);
        HomeRun run(size);
        run.load(record());
        QVERIFY(run.open());
        HomeContent* content = run.content();
        QVERIFY(content);
        // The width is retried because the carousel box gets its width only once the scroll area
        // has laid it out.
        QTRY_COMPARE(content->carouselBox()->width(), run.home->scrollArea()->viewport()->width());
        QCOMPARE(run.home->carousel()->height(), HomeContent::carouselHeight);
        QCOMPARE(run.home->appBar()->height(), HomeAppBar::barHeight);
        // At 412 px the course column is round(412 / 2.3) = 179, and at 360 px round(156.52) =
        // 157.
        QCOMPARE(content->courseRows().first()->columnWidth(), qRound(size.width() / 2.3));
        // The call box picture is round(412 / 3.5) = 118 at 412 px and round(102.86) = 103 at 360
        // px.
        QCOMPARE(content->callBox()->picture()->width(), qRound(size.width() / 3.5));
        QCOMPARE(content->callBox()->height(), HomeCallBox::boxHeight);
        // Fixed heights stay the same at both sizes; only the widths above follow the window.
        QCOMPARE(content->drillTiles()->speedMathTile()->height(), 100);
        // Nothing reaches past the right edge.
        QVERIFY(content->width() <= size.width());
    }

    // Pages reached by taps at the smallest phone size, each with a long name or title: nothing grows
    // wider than the screen, and the long text is all there, cut with an ellipsis where it is on one
    // line or beyond the lines it is given, whole where it wraps (a word longer than a line broken
    // inside it), markup in it shown as typed.
    void longTextsStayInsideTheScreen_data()
    {
        // "steps" are walk() steps taken from the home; "shown" says whether the text must show
        // whole, cut, or either.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("waitFor"); // a widget of the page that shows its list has arrived
        // The object name (a pattern) of the label, painted text or rich-text view that shows this text.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Shown>("shown");

        // Either, since a single line may or may not have room for the whole greeting.
        QTest::newRow("home greeting")
            << QStringList{} << "greeting"
            << "greeting" << QStringLiteral("Hi ") + longtexts::name + QStringLiteral(" !") << Shown::Either;
        QTest::newRow("drawer name") << QStringList{QStringLiteral("drawer")} << "drawerName"
                                     << "drawerName" << longtexts::name << Shown::Either;
        QTest::newRow("drawer e-mail") << QStringList{QStringLiteral("drawer")} << "drawerEmail"
                                       << "drawerEmail" << longtexts::email << Shown::Either;
        // The exam, score and analysis rows share their leading steps, so a failure in an early
        // step shows up in every row after it.
        QTest::newRow("instruction page") << QStringList{QStringLiteral("Test"), QStringLiteral("top:entry3"),
                                                         QStringLiteral("top:testAction")}
                                          << "title"
                                          << "title" << longtexts::test << Shown::Either;
        const QStringList exam{QStringLiteral("Test"), QStringLiteral("top:entry3"),
                               QStringLiteral("top:testAction"), QStringLiteral("top:startTestButton")};
        QTest::newRow("exam page") << exam << "questionView"
                                   << "examTitle" << longtexts::examTitle << Shown::Either;
        // The exam drawer's title must wrap whole, while the exam page's own title may be cut.
        QTest::newRow("exam drawer") << exam + QStringList{QStringLiteral("top:drawerButton")}
                                     << "submitTestButton"
                                     << "drawerTitle" << longtexts::examTitle << Shown::Whole;
        const QStringList score =
            exam + QStringList{QStringLiteral("top:drawerButton"), QStringLiteral("top:submitTestButton"),
                               QStringLiteral("top:dialogButton1")};
        QTest::newRow("score page") << score << "viewSolution"
                                    << "title" << longtexts::examTitle << Shown::Either;
        // Short texts such as "Analyze" and "Order # 1001" check the fit of the page around them,
        // not elision.
        QTest::newRow("analysis notice")
            << score + QStringList{QStringLiteral("top:viewSolution")} << "backToHome"
            << "title"
            << "Analyze" << Shown::Either;
        QTest::newRow("series page") << QStringList{QStringLiteral("drawer:Practice Test"),
                                                    QStringLiteral("drawer:Area Mocks")}
                                     << "seriesCard"
                                     << "seriesTitle" << longtexts::series << Shown::Either;
        QTest::newRow("test list of a series")
            << QStringList{QStringLiteral("drawer:Practice Test"), QStringLiteral("drawer:Area Mocks"),
                           QStringLiteral("top:seriesCard")}
            << "testCard"
            << "title" << longtexts::series << Shown::Either;
        // The catalogue's title is expected with a leading blank.
        QTest::newRow("course catalogue") << QStringList{QStringLiteral("Courses")} << "courseCard"
                                          << "title"
                                          << " Courses" << Shown::Either;
        QTest::newRow("course details")
            << QStringList{QStringLiteral("Courses"), QStringLiteral("top:courseCard")} << "courseName"
            << "title" << longtexts::course << Shown::Either;
        QTest::newRow("order details")
            << QStringList{QStringLiteral("drawer:My Courses"), QStringLiteral("top:viewDetails")}
            << "orderCourseCard"
            << "title"
            << "Order # 1001" << Shown::Either;
        QTest::newRow("blog article")
            << QStringList{QStringLiteral("drawer:Blogs"), QStringLiteral("top:feedPage")} << "blogTitle"
            << "title" << longtexts::article << Shown::Either;
        QTest::newRow("lecture player")
            << QStringList{QStringLiteral("Learn"), QStringLiteral("top:recordedTab"),
                           QStringLiteral("top:subjectTile"), QStringLiteral("top:lectureButton")}
            << "lectureRow"
            << "playlistTitle" << longtexts::lecture << Shown::Either;

        // The home's lecture row must cut the long word, while the Learn and recorded lists must
        // show it whole by breaking inside it.
        QTest::newRow("home lecture row") << QStringList{} << "dashboardLectureRow"
                                          << "dashboardLectureRow" << longtexts::word << Shown::Cut;
        QTest::newRow("upcoming lectures") << QStringList{QStringLiteral("Learn")} << "lectureRow"
                                           << "lectureTitle" << longtexts::word << Shown::Whole;
        QTest::newRow("subject tile")
            << QStringList{QStringLiteral("Learn"), QStringLiteral("top:recordedTab")} << "subjectTile"
            << "subjectTile" << longtexts::subject << Shown::Cut;
        const QStringList recorded{QStringLiteral("Learn"), QStringLiteral("top:recordedTab"),
                                   QStringLiteral("top:subjectTile")};
        QTest::newRow("recorded lectures") << recorded << "lectureRow"
                                           << "lectureTitle" << longtexts::word << Shown::Whole;
        QTest::newRow("lecture player's list")
            << recorded + QStringList{QStringLiteral("top:lectureButton")} << "lectureRow"
            << "lectureTitle" << longtexts::word << Shown::Whole;
        QTest::newRow("test card") << QStringList{QStringLiteral("Test"), QStringLiteral("top:entry3")}
                                   << "testCard"
                                   << "testTitle" << longtexts::test << Shown::Cut;

        QTest::newRow("exam question") << exam << "questionView"
                                       << "questionText" << longtexts::question << Shown::Whole;
        QTest::newRow("exam option") << exam << "questionView"
                                     << "optionText" << longtexts::word << Shown::Whole;
        // The speed-math question is expected with a blank appended to the equation.
        QTest::newRow("speed-math question")
            << QStringList{QStringLiteral("speedMathTile")} << "optionTile0"
            << "questionText" << longtexts::equation + QLatin1Char(' ') << Shown::Whole;
        // The label column is a pattern; "optionTile\\d" matches any of optionTile0 to
        // optionTile9.
        QTest::newRow("vocabulary option") << QStringList{QStringLiteral("vocabularyTile")} << "optionTile0"
                                           << "optionTile\\d" << longtexts::vocabularyWord << Shown::Whole;
    }

    void longTextsStayInsideTheScreen()
    {
        // All rows run at the smaller phone size, where texts are most likely to overflow.
        const QSize screen(360, 640);
        HomeRun run(screen);
        // Set after HomeRun is built, because its constructor writes its own name and e-mail into
        // the session.
        session().userName = longtexts::name;
        session().userEmail = longtexts::email;
        longtexts::serve(run.app.service);
        // The record's courses and lectures are replaced with long entries so the home and the
        // pages reached from it show long texts.
        run.load(with(with(record(), QStringLiteral("courses"), QJsonArray{longtexts::courseRecord(7)}),
                      QStringLiteral("lectures"), QJsonArray{longtexts::wordLecture(6)}));
        QVERIFY(run.open());
        QVERIFY(run.content());

        QFETCH(QStringList, steps);
        for (const QString& step : steps) {
            walk(run, step);
            // Helpers return only from themselves on failure, so the slot checks for a failed step
            // and stops before tapping on a wrong page.
            if (QTest::currentTestFailed())
                return;
        }
        // The last tap may open its page when a reply arrives.
        QFETCH(QString, waitFor);
        // The last tap may open its page only when its reply arrives, so the slot waits for a
        // visible widget with that object name on the top page.
        const auto arrived = [&run, &waitFor] {
            const QWidget* widget = run.app.navigator.top()->findChild<QWidget*>(waitFor);
            return widget && widget->isVisible();
        };
        QTRY_VERIFY2(arrived(), qPrintable(waitFor));
        Page* page = run.app.navigator.top();
        // A drawer or dialog the last tap opened has slid in.
        const auto settled = [page] {
            const QList<Overlay*> overlays = page->findChildren<Overlay*>();
            return std::all_of(overlays.begin(), overlays.end(), [](const Overlay* overlay) {
                return !overlay->isOpen() || overlay->shown() >= 1.0;
            });
        };
        QTRY_VERIFY(settled());
        QCoreApplication::processEvents();

        // The navigator must still have the phone size, so a page that forced the window wider
        // fails here.
        QCOMPARE(run.app.navigator.size(), screen);
        fitsTheScreen(page, screen.width());
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(Shown, shown);
        // The pattern is anchored so that "title" does not also match names such as "seriesTitle"
        // or "drawerTitle".
        const QList<QWidget*> named =
            page->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(%1)$").arg(label)));
        // The first visible widget among them whose full text is the expected text is taken.
        const auto showing = std::find_if(named.begin(), named.end(), [&text](QWidget* widget) {
            return widget->isVisible() && wholeAndPainted(widget).first == text;
        });
        QVERIFY2(showing != named.end(), qPrintable(label));
        // A cut text shows its beginning as typed, then the ellipsis.
        const QString painted = wholeAndPainted(*showing).second;
        // A cut text ends with an ellipsis, and everything before the ellipsis must be the start
        // of the full text as typed: "Percentages" painted as "Percen…" counts as cut.
        const bool cut = painted.endsWith(QChar(0x2026)) && text.startsWith(painted.chopped(1));
        QVERIFY2(painted == text || cut, qPrintable(painted));
        // Either accepts both forms; Whole and Cut require the matching one.
        if (shown != Shown::Either)
            QVERIFY2(cut == (shown == Shown::Cut), qPrintable(painted));
        // A one-line elided label must also paint its text inside its contents, which catches
        // elision done with the wrong width.
        if (auto* line = qobject_cast<ElidedLabel*>(*showing); line && line->lineLimit() == 1)
            QVERIFY(line->fontMetrics().horizontalAdvance(painted) <= line->contentsRect().width());
    }

    void joinFollowsTheAccess_data()
    {
        // Only access 1 joins; 0, 2 and a missing value all refuse.
        QTest::addColumn<QJsonValue>("access");
        QTest::addColumn<bool>("joins");
        QTest::newRow("1 joins") << QJsonValue(1) << true;
        QTest::newRow("0 refuses") << QJsonValue(0) << false;
        QTest::newRow("2 refuses") << QJsonValue(2) << false;
        QTest::newRow("missing refuses") << gone << false;
    }
    void joinFollowsTheAccess()
    {
        QFETCH(QJsonValue, access);
        QFETCH(bool, joins);
        HomeRun run;
        run.load(with(record(), QStringLiteral("access"), access));
        QVERIFY(run.open());
        HomeContent* content = run.content();
        QVERIFY(content);
        // Requests from loading and opening are cleared, so only what the join click sends is
        // compared.
        run.app.service.clearRequests();
        content->lectureRows().first()->joinButton()->click();
        if (joins) {
            QTRY_COMPARE(run.apiRequests(), QStringList{QStringLiteral("/join_lecture lecture_id=101")});
        } else {
            // A refusal shows the message at once and sends nothing; the 50 ms wait gives a late
            // request the time to be counted.
            QCOMPARE(run.app.messages.texts(), QStringList{joinRefusal});
            QTest::qWait(50);
            QCOMPARE(run.apiRequestCount(), 0);
        }
    }

    void greetingShowsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("a name") << "Asha"
                                << "Hi Asha !";
        // An empty name leaves the two blanks around it, giving "Hi  !".
        QTest::newRow("empty: two blanks") << ""
                                           << "Hi  !";
    }
    void greetingShowsTheName()
    {
        // HomeRun is built before the row's name is set, because its constructor overwrites the
        // name.
        HomeRun run;
        QFETCH(QString, name);
        session().userName = name;
        run.load(record());
        QVERIFY(run.open());
        HomeContent* content = run.content();
        QVERIFY(content);
        QTEST(content->greeting()->text(), "greeting");
        // The line is rich text, so it is compared as the plain text of its HTML, double blank
        // included.
        QCOMPARE(QTextDocumentFragment::fromHtml(content->greetingLine()->text()).toPlainText(),
                 QStringLiteral("Let's get started for your exams with  Quorvia"));
        // The drawer shows the same name, and its avatar the first letter (none for an empty name).
        MainDrawer* drawer = run.drawer();
        QVERIFY(drawer);
        QCOMPARE(drawer->nameLabel()->text(), name);
        QCOMPARE(drawer->emailLabel()->text(), QStringLiteral("asha@example.com"));
        // The avatar letter is the first character of the name here, and empty for an empty name.
        QCOMPARE(drawer->avatar()->letter(), name.left(1));
        // Painting the avatar has to work even when it has no letter to show.
        QVERIFY(!drawer->avatar()->grab().isNull());
    }

    void avatarTakesTheFirstGrapheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        // The rows cover texts whose first grapheme is more than one UTF-16 unit: a letter with a
        // combining accent, leading combining marks, an emoji as a surrogate pair, an emoji with a
        // skin-tone modifier, a pair of regional indicators forming a flag, and a Devanagari
        // consonant with its vowel sign.
        QTest::newRow("plain") << "Asha"
                               << "A";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter with a combining accent")
            << QString::fromUtf8("e\u0301mile") << QString::fromUtf8("e\u0301");
        QTest::newRow("combining sequence first")
            << QString::fromUtf8("\u0301\u0302x") << QString::fromUtf8("\u0301\u0302");
        // Characters outside the BMP take two UTF-16 units, so the first unit alone would be half
        // a surrogate pair.
        QTest::newRow("emoji outside the BMP")
            << QString::fromUtf8("\U0001F600 Ravi") << QString::fromUtf8("\U0001F600");
        QTest::newRow("emoji with a skin tone")
            << QString::fromUtf8("\U0001F44B\U0001F3FDhi") << QString::fromUtf8("\U0001F44B\U0001F3FD");
        QTest::newRow("flag") << QString::fromUtf8("\U0001F1EE\U0001F1F3 India")
                              << QString::fromUtf8("\U0001F1EE\U0001F1F3");
        QTest::newRow("Devanagari with a vowel sign")
            << QString::fromUtf8("\u0915\u093F\u0930\u0923") << QString::fromUtf8("\u0915\u093F");
    }
    void avatarTakesTheFirstGrapheme()
    {
        QFETCH(QString, name);
        QTEST(DrawerAvatar::firstGrapheme(name), "letter");
    }

    // While the record loads the body is a spinner, but the app bar and the drawer still work.
    void spinnerKeepsTheBarAndDrawer()
    {
        HomeRun run;
        // The reply for /api/index is flagged silent, so the load started below stays pending and
        // the home shows its spinner while the rest is checked.
        HttpResponse silent;
        silent.silent = true;
        run.app.service.setResponse(QStringLiteral("/api/index"), silent);
        // The task is kept in a variable but not awaited, so the home is opened while the load is
        // still running.
        QCoro::Task<> loading = run.holder().loadHomeScreenDetails();
        QVERIFY(run.open());
        QVERIFY(run.home->showsSpinner());
        run.home->appBar()->menuButton()->click();
        QTRY_VERIFY(run.home->drawer() && run.home->drawer()->isOpen());
        // After a dismiss the home's drawer pointer becomes null once it has closed.
        run.home->drawer()->dismiss();
        QTRY_VERIFY(!run.home->drawer());
        run.home->appBar()->bell()->click();
        // The bell opens notifications even though the content was never built.
        QCOMPARE(run.app.openedPages.last().page, QStringLiteral("NotificationScreen"));
    }

    // A new record with the same banners keeps the carousel on the banner it shows, without new slides.
    void rebuildKeepsTheCarousel()
    {
        HomeRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        Carousel* carousel = run.home->carousel();
        // The widget of the second slide is kept to check that the reload reuses it instead of
        // building a new one.
        QWidget* second = carousel->slide(1);
        carousel->next();
        QTRY_VERIFY(!carousel->isAnimating());
        QCOMPARE(carousel->currentIndex(), 1);
        // The build count tells the slot when the home has rebuilt after each reload.
        const int builds = run.home->buildCount();

        // Changing only the lectures keeps the same carousel object, its index and its slide
        // widgets, while the lecture rows follow the new record.
        run.load(with(record(), QStringLiteral("lectures"), QJsonArray{lecture(103)}));
        QTRY_VERIFY(run.home->buildCount() > builds && !run.home->showsSpinner());
        QCOMPARE(run.home->carousel(), carousel);
        QCOMPARE(carousel->currentIndex(), 1);
        QCOMPARE(carousel->slide(1), second);
        QCOMPARE(run.content()->lectureRows().size(), 1);

        // Fewer banners rebuild the slides: two remain and the index goes back to 0; builds + 1
        // because this is the second reload.
        run.load(with(record(), QStringLiteral("banners"), banners(2)));
        QTRY_VERIFY(run.home->buildCount() > builds + 1);
        QCOMPARE(carousel->count(), 2);
        QCOMPARE(carousel->currentIndex(), 0);
    }

    // "No", a tap beside the dialog and "Yes"; the back action asks and never pops the page.
    void exitDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("exits");
        QTest::newRow("No keeps the page") << "No" << QList<int>{};
        QTest::newRow("a tap beside keeps the page") << "beside" << QList<int>{};
        QTest::newRow("Yes ends with 0") << "Yes" << QList<int>{0};
    }
    void exitDialog()
    {
        QFETCH(QString, answer);
        HomeRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        // A preference set here lets the Yes row check that preferences are on disk before the app
        // ends.
        run.app.preferences.setValue(QStringLiteral("speed_score"), 4);
        const int depth = run.app.navigator.depth();

        // back() returns false because the home asks with a dialog instead of popping, even with
        // only the splash below it.
        QVERIFY(!run.app.navigator.back()); // the home just above the splash still asks
        Dialog* dialog = run.home->exitDialog();
        QVERIFY(dialog);
        // The dialog is answered only once it has fully slid in.
        QTRY_VERIFY(dialog->shown() >= 1.0);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Exit App"));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("Do you want to exit an App?"));
        QCOMPARE(dialog->button(0)->text(), QStringLiteral("No"));
        QCOMPARE(dialog->button(1)->text(), QStringLiteral("Yes"));
        // The click lands at the dialog overlay's top-left corner, outside the box with the
        // buttons.
        if (answer == QLatin1String("beside"))
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        else
            dialog->button(answer == QLatin1String("No") ? 0 : 1)->click();
        // Every answer closes the dialog; only Yes records an exit code, and it is 0.
        QTRY_VERIFY(!run.home->exitDialog());
        QTEST(run.exitCodes, "exits");
        QCOMPARE(run.app.navigator.depth(), depth);
        QCOMPARE(run.app.navigator.top(), run.home.data());
        // The file is read again from disk, so the value must have been written out, not just held
        // in memory.
        if (!run.exitCodes.isEmpty()) {
            // The preferences reached the disk before the end.
            QSettings onDisk(run.app.dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
            QCOMPARE(onDisk.value(QStringLiteral("speed_score")).toInt(), 4);
        }

        // Deeper in the stack too: the back action asks and keeps the page.
        run.app.navigator.open(QStringLiteral("Home"));
        auto* upper = qobject_cast<Home*>(run.app.navigator.top());
        QVERIFY(upper && upper != run.home);
        QVERIFY(!run.app.navigator.back());
        QVERIFY(upper->exitDialog());
        QCOMPARE(run.app.navigator.top(), upper);
        // A second back closes the dialog (it counts as "No").
        QTRY_VERIFY(upper->exitDialog()->shown() >= 1.0);
        // A back press while the dialog is open closes it and adds no exit code, so the codes
        // still match the first half.
        QVERIFY(!run.app.navigator.back());
        QTRY_VERIFY(!upper->exitDialog());
        QCOMPARE(run.app.navigator.top(), upper);
        QTEST(run.exitCodes, "exits");
    }

    // The sub-list starts closed in every new drawer, while the highlight lives in the holder.
    void drawerStartsClosedKeepsTheHighlight()
    {
        HomeRun run;
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        MainDrawer* drawer = run.drawer();
        QVERIFY(drawer);
        // 304 is the panel width at the default 412 px window.
        QCOMPARE(drawer->panelWidth(), 304);
        QVERIFY(drawer->row(QStringLiteral("Home"))->isHighlighted());
        // Sub-entries are hidden until Practice Test is tapped.
        QVERIFY(!drawer->row(QStringLiteral("Area Mocks"))->isVisible());
        run.tapRow(drawer, QStringLiteral("Practice Test"));
        QVERIFY(drawer->practiceTestOpen());
        for (const char* text : {"Area Mocks", "Sectional Mocks", "Mini Mocks", "Full Mocks"})
            QVERIFY2(drawer->row(QLatin1String(text))->isVisible(), text);
        // Tapping Practice Test moves the highlight from Home to it.
        QVERIFY(drawer->row(QStringLiteral("Practice Test"))->isHighlighted());
        QVERIFY(!drawer->row(QStringLiteral("Home"))->isHighlighted());

        // With the drawer open, back closes the drawer, shows no exit dialog and leaves the home
        // on top.
        QVERIFY(!run.app.navigator.back()); // closes the drawer, not the page, and does not ask
        QTRY_VERIFY(!run.home->drawer());
        QVERIFY(!run.home->exitDialog());
        QCOMPARE(run.app.navigator.top(), run.home.data());
        // A new drawer starts with the sub-list closed, but the highlight is still Practice Test,
        // read from the holder.
        MainDrawer* again = run.drawer();
        QVERIFY(again);
        QVERIFY(!again->practiceTestOpen());
        QVERIFY(!again->row(QStringLiteral("Area Mocks"))->isVisible());
        QVERIFY(again->row(QStringLiteral("Practice Test"))->isHighlighted());
        // A tap on the scrim closes it too.
        QTest::mouseClick(again, Qt::LeftButton, {}, QPoint(again->width() - 10, again->height() / 2));
        QTRY_VERIFY(!run.home->drawer());
        QCOMPARE(run.app.navigator.top(), run.home.data());
    }

    // The test entries under "Practice Test" are indented by an invisible icon: their labels start where
    // the other entries' labels start, and nothing is drawn in the icon's place.
    void drawerSubEntriesLineUpWithTheLabels_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("412 wide") << QSize(412, 860);
        QTest::newRow("360 wide") << QSize(360, 640);
    }
    void drawerSubEntriesLineUpWithTheLabels()
    {
        QFETCH(QSize, screen);
        HomeRun run(screen);
        run.load(record());
        QVERIFY(run.open());
        QVERIFY(run.content());
        MainDrawer* drawer = run.drawer();
        QVERIFY(drawer);
        run.tapRow(drawer, QStringLiteral("Practice Test"));
        // Sub-entries appear once the sub-list is open; the last one is awaited.
        QTRY_VERIFY(drawer->row(QStringLiteral("Full Mocks"))->isVisible());
        // Label positions are mapped into drawer coordinates so rows at different depths can be
        // compared.
        const auto labelLeft = [drawer](const char* text) {
            const MenueRow* row = drawer->row(QLatin1String(text));
            return row->mapTo(drawer, row->labelGeometry().topLeft()).x();
        };
        const int left = labelLeft("Home");
        // Every row, sub-entries included, must have its label start at the same x as Home's
        // label.
        for (const char* text : {"Practice Test", "Area Mocks", "Sectional Mocks", "Mini Mocks", "Full Mocks",
                                 "Analyse", "Blogs", "My Courses", "Support", "Log Out"})
            QVERIFY2(labelLeft(text) == left, qPrintable(QStringLiteral("%1 at %2, Home at %3")
                                                             .arg(QLatin1String(text))
                                                             .arg(labelLeft(text))
                                                             .arg(left)));
        // Everything left of a sub-entry's label is the white of its block.
        MenueRow* sub = drawer->row(QStringLiteral("Area Mocks"));
        const QImage picture = sub->grab().toImage();
        // The grab is in device pixels, so the label's logical left is scaled; a label at 56 with
        // ratio 2 means columns 0 to 111 must be white.
        const qreal ratio = picture.devicePixelRatio();
        for (int x = 0; x < int(sub->labelGeometry().left() * ratio); ++x)
            for (int y = 0; y < picture.height(); ++y)
                QVERIFY2(picture.pixelColor(x, y) == QColor(Qt::white),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // "Log Out" from the drawer ends the session: the phone login page with nothing pre-filled,
    // nothing of the student left, and the exam category 0.
    void logOutFromTheDrawer()
    {
        HomeRun run;
        run.load(record());
        // A remembered login, an e-mail and a stored password are set first, so the slot can check
        // that log-out clears them.
        run.app.preferences.setValue(QStringLiteral("LoginUser"), true);
        run.app.preferences.setValue(QStringLiteral("email"), QStringLiteral("asha@example.com"));
        QCoro::waitFor(run.app.credentials.write(QString::fromLatin1(SessionStore::passwordEntry),
                                                 QStringLiteral("secret-pw")));
        QVERIFY(run.open());
        QVERIFY(run.content());
        MainDrawer* drawer = run.drawer();
        QVERIFY(drawer);
        run.tapRow(drawer, QStringLiteral("Blogs"));
        // back() from the blog list pops it and returns true; the drawer pointer is still valid
        // because the drawer stayed open under the list.
        QVERIFY(run.app.navigator.back()); // from the blog list back to the home, whose drawer stayed open
        QCOMPARE(run.app.navigator.top(), run.home.data());
        run.tapRow(drawer, QStringLiteral("Log Out"));

        // The login page is pushed once the log-out completes, so the slot waits for it.
        QTRY_VERIFY(qobject_cast<LoginScreen*>(run.app.navigator.top()));
        // Only the splash is left under the login page; the home is removed and its QPointer
        // becomes null.
        QCOMPARE(run.app.navigator.depth(), 2); // the splash and the login page
        QTRY_VERIFY(run.home.isNull());
        // Every session field that HomeRun set is cleared, and the exam category becomes 0.
        QCOMPARE(session().apiToken, QString());
        QCOMPARE(session().customersId, 0);
        QCOMPARE(session().studentId, 0);
        QCOMPARE(session().userName, QString());
        QCOMPARE(session().userEmail, QString());
        QCOMPARE(session().examCategoryId, 0);
        QVERIFY(!run.app.credentials.entries.contains(QString::fromLatin1(SessionStore::passwordEntry)));
        QVERIFY(!run.app.preferences.contains(QStringLiteral("LoginUser")));
        // The holder's banner list is reset to no value, not to an empty list.
        QVERIFY(!run.holder().model().banners.has_value());
        // The highlight returns to Home for the next sign-in.
        QCOMPARE(run.app.registry.get<MenusProveder>().selectedMenu(), QStringLiteral("Home"));
        auto* login = qobject_cast<LoginScreen*>(run.app.navigator.top());
        // The wait lets the login page finish reading the stores before its fields are checked
        // empty.
        QTest::qWait(100); // the pre-fill reads the stores
        for (QLineEdit* field : login->findChildren<QLineEdit*>())
            QCOMPARE(field->text(), QString());
    }
};

// Creates the application object and runs TestHome's slots; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
