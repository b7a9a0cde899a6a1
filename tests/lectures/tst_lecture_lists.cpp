/*
 * Tests the lecture lists as they are drawn: the desktop pane that switches between subject tiles
 * and live rows, the phone "Learn" page with its two tabs, and the date and time text of a row.
 * ListRun builds a client whose registry holds MenueProveder and LectureProveder and whose fake
 * service answers the three list endpoints. Each test calls loadLists to fill the lecture holder,
 * then opens a page and reads what it shows. The rowTitles, tileNames and showsNoData helpers
 * first settle pending events, so the page has redrawn before they read it. The checks cover
 * visible widgets, the fields of the last request, opened page names and arguments, and shown
 * messages.
 */
#include "support/pages/page_driver.h"

#include "app/app_pages.h"
#include "lectures/desktop/all_lecture_screen.h"
#include "lectures/lecture_proveder.h"
#include "lectures/mobile/learn_screen.h"
#include "lectures/page_names.h"
#include "lectures/pages/lecture_actions.h"
#include "lectures/pages/lecture_row.h"
#include "lectures/pages/subject_tile.h"
#include "shell/menue_proveder.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/flow_layout.h"
#include "widgets/loading_stack.h"

#include <QApplication>
#include <QCoroTask>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Access 1 and two records. The first record has an address, a start time and a created time, and
// the second has only an id and a title. This gives a row with every field and a row with most
// fields missing.
const QByteArray liveReply = R"({"access": 1, "data": [{"id": 11, "title": "Ratios live", "url": )"
                             "\"https:\x2f/meet.example.com/r\","
                             R"( "start_time": "14:30:00", "created_at": "2023-01-05T10:20:30Z"},)"
                             R"( {"id": 12, "title": "Syllogisms live"}]})";
// The two tile names, in the order the tiles are expected to appear.
const QByteArray subjectsReply =
    R"([{"id": 1, "section_name": "Quant"}, {"id": 2, "section_name": "Reasoning"}])";
// The first record has a video address and the second, "No video", has none. This lets tests press
// Play both with and without an address.
const QByteArray recordedReply = R"({"access": 1, "data": [{"id": 5, "title": "Percentages", "videos": )"
                                 "\"http:\x2f/127.0.0.1:9/p.mp4\","
                                 R"( "start_time": "15:00:00", "created_at": "2023-05-10T09:30:00Z"},)"
                                 R"( {"id": 6, "title": "No video"}]})";

// A client with the lecture pages registered, the lecture and pane holders, and the service's three
// list replies.
struct ListRun {
    // The window size goes to the driver. Phone tests pass 400 wide, and desktopMarginsAndTiles
    // passes the widths it checks.
    explicit ListRun(QSize window = {1000, 800})
        : driver(WebService::defaultTimeout, window)
    {
        TestApp& app = driver.app;
        app.registry.add<MenueProveder>();
        app.registry.add<LectureProveder>();
        driver.app.registerPages<AppPages>();
        // The signed-in student id and token, which the list requests carry as fields.
        session().studentId = 3;
        session().apiToken = QStringLiteral("tok");
        // Every run starts with the three normal replies, and a test replaces them by calling
        // setReplies again.
        setReplies(liveReply, subjectsReply, recordedReply);
    }
    void setReplies(const QByteArray& live, const QByteArray& subjects, const QByteArray& recorded)
    {
        // setResponse keeps answering every later request to that endpoint with the same reply.
        driver.app.service.setResponse(QStringLiteral("/api/live_lectures"), HttpResponse::json(live));
        driver.app.service.setResponse(QStringLiteral("/api/get-subjects"), HttpResponse::json(subjects));
        driver.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                       HttpResponse::json(recorded));
    }
    LectureProveder& lectures() { return driver.app.registry.get<LectureProveder>(); }
    // The subject load is started before the live load because loadSubjectData empties the live
    // list as it starts; the live load then refills it. Both tasks run before either is awaited,
    // so the two requests overlap, as they do when the app pairs them.
    void loadLists()
    {
        QCoro::Task<> subjects = lectures().loadSubjectData();
        QCoro::Task<> live = lectures().loadLiveLecturesData();
        QCoro::waitFor(std::move(subjects));
        QCoro::waitFor(std::move(live));
    }
    // The desktop pane in a page of its own, in a window of the run's size.
    AllLectureScreen* openPane() { return driver.openPane<AllLectureScreen>(new AllLectureScreen); }
    // Titles of the rows that are visible within the given widget, in findChildren order. Rows
    // hidden by the other toggle or tab are left out.
    QStringList rowTitles(QWidget* in) const
    {
        PageDriver::settle();
        QStringList titles;
        for (LectureRow* row : in->findChildren<LectureRow*>())
            if (row->isVisibleTo(in))
                titles << row->title();
        return titles;
    }
    // Same as rowTitles, but collects the names of the visible subject tiles.
    QStringList tileNames(QWidget* in) const
    {
        PageDriver::settle();
        QStringList names;
        for (SubjectTile* tile : in->findChildren<SubjectTile*>())
            if (tile->isVisibleTo(in))
                names << tile->name();
        return names;
    }
    // Returns true if any child QLabel named "noData" is visible within the widget.
    bool showsNoData(QWidget* in) const
    {
        PageDriver::settle();
        for (QLabel* label : in->findChildren<QLabel*>(QStringLiteral("noData")))
            if (label->isVisibleTo(in))
                return true;
        return false;
    }

    PageDriver driver;
};

// Reads a field from the most recent request the fake service recorded and returns the first value
// whose name matches, or a null QString when there is none. At least one request must have been
// recorded first, because last() needs a non-empty list.
QString lastField(const FakeService& service, const QString& name)
{
    for (const auto& [key, value] : service.requests().last().fields)
        if (key == name)
            return value;
    return {};
}

} // namespace

class TestLectureLists : public QObject {
    Q_OBJECT
private slots:
    // Each row gives created_at, start_time and the expected text. The date and the time are
    // joined by "-", and if only one of them can be read, it is shown alone. For example, a start
    // time of 14:30:00 is shown as 2:30 PM. A time not in HH:mm:ss form drops the time part, and
    // an impossible date with hour 25 gives an empty text.
    void rowDateAndTime_data()
    {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("shown");
        QTest::newRow("afternoon") << "2023-01-05T10:20:30Z"
                                   << "14:30:00"
                                   << "Jan 5, 2023-2:30 PM";
        QTest::newRow("utc morning") << "2023-05-10T09:30:00Z"
                                     << "15:00:00"
                                     << "May 10, 2023-3:00 PM";
        // The calendar day is taken as written before the -05:00 offset, even though 23:30 at that
        // offset falls on the next day in UTC.
        QTest::newRow("zone kept") << "2023-01-05T23:30:00-05:00"
                                   << "09:05:00"
                                   << "Jan 5, 2023-9:05 AM";
        QTest::newRow("fractions") << "2025-01-05T00:00:00.000000Z"
                                   << "00:00:00"
                                   << "Jan 5, 2025-12:00 AM";
        // A space instead of "T", and ".000" after the seconds of the time, are both still read.
        QTest::newRow("after the seconds") << "2023-01-05 10:20:30"
                                           << "14:30:00.000"
                                           << "Jan 5, 2023-2:30 PM";
        QTest::newRow("no time") << "2023-01-05T10:20:30Z" << QString() << "Jan 5, 2023";
        QTest::newRow("time not HH:mm:ss") << "2023-01-05T10:20:30Z"
                                           << "2:30 PM"
                                           << "Jan 5, 2023";
        QTest::newRow("no date") << QString() << "14:30:00"
                                 << "2:30 PM";
        QTest::newRow("not a date") << "yesterday"
                                    << "14:30:00"
                                    << "2:30 PM";
        QTest::newRow("impossible date") << "2023-02-30T10:00:00Z"
                                         << "25:00:00"
                                         << "";
    }
    void rowDateAndTime()
    {
        QFETCH(QString, createdAt);
        QFETCH(QString, startTime);
        QFETCH(QString, shown);
        // A null QString becomes nullopt, so the "no time" and "no date" rows test a missing field
        // rather than an empty one.
        const auto given = [](const QString& text) {
            return text.isNull() ? std::nullopt : std::optional(text);
        };
        QCOMPARE(LectureRow::whenText(given(createdAt), given(startTime)), shown);
    }

    // On the desktop pane, Upcoming shows the live rows, and Recorded shows the tiles. Tapping a
    // tile loads that subject's recorded rows, and a later Upcoming-then-Recorded returns to the
    // tiles.
    void desktopPaneTogglesTilesAndRows()
    {
        ListRun run;
        run.loadLists();
        AllLectureScreen* pane = run.openPane();
        // A new pane starts on "Recorded Lecture" with the subject tiles.
        QVERIFY(!pane->showUpcoming());
        QCOMPARE(run.tileNames(pane), (QStringList{QStringLiteral("Quant"), QStringLiteral("Reasoning")}));
        auto* upcoming = pane->findChild<QPushButton*>(QStringLiteral("upcomingToggle"));
        auto* recorded = pane->findChild<QPushButton*>(QStringLiteral("recordedToggle"));
        QVERIFY(upcoming && recorded);
        // Upcoming replaces the tiles with the live rows. The first row's time text comes from the
        // live reply's created_at and start_time, and its button reads "Join".
        QTest::mouseClick(upcoming, Qt::LeftButton);
        QCOMPARE(run.rowTitles(pane),
                 (QStringList{QStringLiteral("Ratios live"), QStringLiteral("Syllogisms live")}));
        const QList<LectureRow*> rows = pane->findChildren<LectureRow*>();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first()->when(), QStringLiteral("Jan 5, 2023-2:30 PM"));
        QCOMPARE(rows.first()->button()->text(), QStringLiteral("Join"));

        QTest::mouseClick(recorded, Qt::LeftButton);
        PageDriver::settle();
        const QList<SubjectTile*> tiles = pane->findChildren<SubjectTile*>();
        QVERIFY(!tiles.isEmpty());
        // The first tile is subject id 1, "Quant". Tapping it starts a recorded load, and the
        // LoadingStack is already loading once pending events settle.
        QTest::mouseClick(tiles.first(), Qt::LeftButton);
        PageDriver::settle();
        auto* loading = pane->findChild<LoadingStack*>();
        QVERIFY(loading);
        QVERIFY(loading->isLoading());
        // QTRY waits because the fake reply arrives later through the event loop. When it does,
        // the loading ends and the subject's rows replace the tiles.
        QTRY_VERIFY(!loading->isLoading());
        QTRY_COMPARE(run.rowTitles(pane),
                     (QStringList{QStringLiteral("Percentages"), QStringLiteral("No video")}));
        // The recorded request carries the id of the tapped tile.
        QCOMPARE(lastField(run.driver.app.service, QStringLiteral("subject_id")), QStringLiteral("1"));

        // Upcoming and back shows the tiles again, not the subject's lectures.
        QTest::mouseClick(upcoming, Qt::LeftButton);
        QTest::mouseClick(recorded, Qt::LeftButton);
        QCOMPARE(run.tileNames(pane), (QStringList{QStringLiteral("Quant"), QStringLiteral("Reasoning")}));
        QVERIFY(run.rowTitles(pane).isEmpty());
    }

    // Empty lists in both toggles show the "No Data" label and no rows.
    void desktopPaneShowsNoData()
    {
        ListRun run;
        // Live access 0 with no records, no subjects, and recorded access 1 with no records.
        run.setReplies(R"({"access": 0, "data": []})", "[]", R"({"access": 1, "data": []})");
        run.loadLists();
        AllLectureScreen* pane = run.openPane();
        QVERIFY(run.showsNoData(pane));
        auto* upcoming = pane->findChild<QPushButton*>(QStringLiteral("upcomingToggle"));
        QVERIFY(upcoming);
        QTest::mouseClick(upcoming, Qt::LeftButton);
        QVERIFY(run.showsNoData(pane));
        QVERIFY(run.rowTitles(pane).isEmpty());
    }

    // Columns are the window width, the expected side margin and the width tileWidth gives. At 850
    // the margin is 10, and from 851 up it is 30. Below 900 a tile takes the full width, at 900 it
    // is 321 and at 1400 it is 500.
    void desktopMarginsAndTiles_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("tile");
        QTest::newRow("850") << 850 << 10 << int(FlowLayout::FullWidth);
        QTest::newRow("851") << 851 << 30 << int(FlowLayout::FullWidth);
        QTest::newRow("899") << 899 << 30 << int(FlowLayout::FullWidth);
        QTest::newRow("900") << 900 << 30 << 321;
        QTest::newRow("1400") << 1400 << 30 << 500;
    }
    void desktopMarginsAndTiles()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, margin);
        QFETCH(int, tile);
        ListRun run(QSize(windowWidth, 700));
        run.loadLists();
        AllLectureScreen* pane = run.openPane();
        // QTRY because the margin follows the window size only once the layout has run.
        QTRY_COMPARE(pane->sideMargin(), margin);
        QCOMPARE(AllLectureScreen::tileWidth(windowWidth), tile);
        auto* first = pane->findChild<SubjectTile*>();
        QVERIFY(first);
        QTRY_VERIFY(first->width() > 0);
        const int shown = first->width();
        // A full-width tile is checked loosely: it must be wider than the window less both margins
        // and a further 40 pixels.
        if (tile == FlowLayout::FullWidth)
            QVERIFY(shown > windowWidth - 2 * margin - 40);
        else
            QCOMPARE(shown, tile);
        // The tile height stays 120 at every width in the table.
        QCOMPARE(first->height(), 120);
    }

    // Live access 0 refuses a join, and recorded access 2 refuses playing. The recorded list is
    // still filled even though its access is 2.
    void refusalsWithoutAccess()
    {
        ListRun run;
        run.setReplies("{\"access\": 0, \"data\": [{\"id\": 11, \"title\": \"Live\", \"url\": "
                       "\"https:\x2f/x.example/l\"}]}",
                       subjectsReply,
                       "{\"access\": 2, \"data\": [{\"id\": 5, \"title\": \"P\", \"videos\": "
                       "\"http:\x2f/127.0.0.1:9/p.mp4\"}]}");
        run.loadLists();
        QCoro::waitFor(run.lectures().loadRecordedVideo(1));
        AllLectureScreen* pane = run.openPane();
        auto* upcoming = pane->findChild<QPushButton*>(QStringLiteral("upcomingToggle"));
        QVERIFY(upcoming);
        QTest::mouseClick(upcoming, Qt::LeftButton);
        // Clears the recorded requests, so a join request sent by the button would show up below.
        run.driver.app.service.clearRequests();
        auto* live = pane->findChild<LectureRow*>();
        QVERIFY(live);
        live->button()->click();
        QCOMPARE(run.driver.messages().last(), QString::fromLatin1(LectureActions::joinRefused));
        // The 50 ms wait lets a request sent later through the event loop reach the fake service
        // before the check that none came.
        QTest::qWait(50);
        QVERIFY(run.driver.app.service.requests().isEmpty());

        // Playing the first recorded lecture with access 2 shows viewRefused and leaves videoType
        // empty.
        LectureActions::playOnDesktop(run.lectures().recordedLectures().first());
        QCOMPARE(run.driver.messages().last(), QString::fromLatin1(LectureActions::viewRefused));
        QCOMPARE(run.driver.app.registry.get<MenueProveder>().videoType(), QString());
    }

    // In the recorded reply, record 0 has a video and record 1 has none.
    void desktopPlayTurnsThePaneToThePlayer()
    {
        ListRun run;
        run.loadLists();
        QCoro::waitFor(run.lectures().loadRecordedVideo(1));
        MenueProveder& menu = run.driver.app.registry.get<MenueProveder>();
        menu.updateScreen(QStringLiteral("Learn"));
        // Counts the menu holder's change signals, so the no-video press can be shown to change
        // nothing.
        QSignalSpy changed(&menu, &MenueProveder::changed);
        // Without a video, even with access, nothing happens.
        LectureActions::playOnDesktop(run.lectures().recordedLectures().at(1));
        QCOMPARE(changed.count(), 0);
        QVERIFY(run.driver.messages().isEmpty());
        // The mode is set first, then the address, both before the pane rebuilds.
        LectureActions::playOnDesktop(run.lectures().recordedLectures().at(0));
        // A record with a video sets videoType to "play_video" and stores its address as the
        // current video.
        QCOMPARE(menu.videoType(), QStringLiteral("play_video"));
        QCOMPARE(run.lectures().currentVideo(),
                 std::optional<QString>(QStringLiteral("http://127.0.0.1:9/p.mp4")));
    }

    // The phone "Learn" page opens with no tab drawn as focused, on either tab, also in a window where
    // the keyboard has moved the focus before (as through the login form): the unselected tab is drawn
    // as the row behind it. The Tab key then reaches the tabs and Space picks one.
    void phoneLearnOpensWithNoTabFocused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("on Upcoming") << 0;
        QTest::newRow("on Recorded Lectures") << 1;
    }
    void phoneLearnOpensWithNoTabFocused()
    {
        QFETCH(int, tab);
        // A 400-wide window gives the phone layout.
        ListRun run(QSize(400, 800));
        run.loadLists();
        // A plain form with a line edit and a button stands in for a page, such as the login form,
        // where the keyboard has moved focus.
        auto* form = new Page;
        auto* typed = new QLineEdit(form);
        auto* next = new QPushButton(QStringLiteral("Next"), form);
        auto* formLayout = new QVBoxLayout(form);
        formLayout->addWidget(typed);
        formLayout->addWidget(next);
        run.driver.open(form);
        // Waits until the navigator window is active, because keyboard focus only takes effect in
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(&run.driver.app.navigator));
        typed->setFocus();
        // Tab moves focus to "Next". This gives the window a prior keyboard focus that the Learn
        // page must not draw as focus on a tab.
        QTest::keyClick(typed, Qt::Key_Tab);
        QVERIFY(next->hasFocus());

        // The Learn page opens on the tab stored in the session.
        session().learnTabIndex = tab;
        auto* learn = qobject_cast<LearnScreen*>(run.driver.open(lectures::pages::LearnScreen));
        QVERIFY(learn);
        PageDriver::settle();
        auto* upcoming = learn->findChild<QPushButton*>(QStringLiteral("upcomingTab"));
        auto* recorded = learn->findChild<QPushButton*>(QStringLiteral("recordedTab"));
        const QPushButton* unselected = tab == 0 ? recorded : upcoming;
        // Takes one pixel 3 px into the unselected tab at mid-height and another at x 2 in the
        // tab's parent at the same height. Equal colours mean the unselected tab is drawn like the
        // row behind it, with no focus mark.
        const QImage shown = learn->grab().toImage();
        const int middle = unselected->height() / 2;
        const QPoint inTab = unselected->mapTo(learn, QPoint(3, middle));
        const QPoint beside = unselected->parentWidget()->mapTo(learn, QPoint(2, unselected->y() + middle));
        QCOMPARE(QColor(shown.pixel(inTab)), QColor(shown.pixel(beside)));
        QVERIFY(!upcoming->hasFocus() && !recorded->hasFocus());

        // Tab from whatever holds focus reaches Upcoming first and then Recorded, and Space on
        // each selects that tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(upcoming->hasFocus());
        QTest::keyClick(upcoming, Qt::Key_Space);
        QCOMPARE(learn->tab(), 0);
        QTest::keyClick(upcoming, Qt::Key_Tab);
        QVERIFY(recorded->hasFocus());
        QTest::keyClick(recorded, Qt::Key_Space);
        QCOMPARE(learn->tab(), 1);
    }

    // On the phone, the Learn page fills in when the lists arrive. A tile opens that subject's
    // recorded page, and a row opens the player page with or without an address.
    void phoneListsOpenTheSubjectAndThePlayer()
    {
        ListRun run(QSize(400, 800));
        session().learnTabIndex = 0;
        // Opened before the replies arrive: "No Data" in both tabs, no ring.
        auto* learn = qobject_cast<LearnScreen*>(run.driver.open(lectures::pages::LearnScreen));
        QVERIFY(learn);
        QCOMPARE(learn->tab(), 0);
        // The lists are still empty here, because loadLists has not run yet.
        QVERIFY(run.showsNoData(learn));
        run.loadLists();
        PageDriver::settle();
        QCOMPARE(run.rowTitles(learn),
                 (QStringList{QStringLiteral("Ratios live"), QStringLiteral("Syllogisms live")}));
        // driver.click looks the button up by its object name.
        run.driver.click(QStringLiteral("recordedTab"));
        QCOMPARE(run.tileNames(learn), (QStringList{QStringLiteral("Quant"), QStringLiteral("Reasoning")}));
        const QList<SubjectTile*> tiles = learn->findChildren<SubjectTile*>();
        QVERIFY(tiles.size() == 2);
        // The second tile is subject id 2, "Reasoning". Tapping it stores tab 1 in the session and
        // opens RecordedLecturesScreen, which followTop returns. That page's load sends subject_id
        // 2.
        QTest::mouseClick(tiles.at(1), Qt::LeftButton);
        QCOMPARE(session().learnTabIndex, 1);
        QCOMPARE(run.driver.openedPages().last(), QStringLiteral("RecordedLecturesScreen"));
        Page* recorded = run.driver.followTop();
        QTRY_COMPARE(run.rowTitles(recorded),
                     (QStringList{QStringLiteral("Percentages"), QStringLiteral("No video")}));
        QCOMPARE(lastField(run.driver.app.service, QStringLiteral("subject_id")), QStringLiteral("2"));
        const QList<LectureRow*> rows = recorded->findChildren<LectureRow*>();
        QVERIFY(rows.size() == 2);
        QCOMPARE(rows.first()->when(), QStringLiteral("May 10, 2023-3:00 PM"));

        // "Play" on a row without a video opens the player page without an address.
        rows.at(1)->button()->click();
        QCOMPARE(run.driver.openedPages().last(), QStringLiteral("LearnPlaylist"));
        // With no video, the only argument is the title.
        QCOMPARE(run.driver.app.openedPages.last().args,
                 (QVariantMap{{QStringLiteral("title"), QStringLiteral("No video")}}));
        // Pops the player to return to the recorded page before pressing the row that has a video.
        run.driver.app.navigator.pop();
        const QList<LectureRow*> after = recorded->findChildren<LectureRow*>();
        QVERIFY(!after.isEmpty());
        after.first()->button()->click();
        // With a video, the arguments add videoUrl beside the title.
        QCOMPARE(run.driver.app.openedPages.last().args,
                 (QVariantMap{{QStringLiteral("title"), QStringLiteral("Percentages")},
                              {QStringLiteral("videoUrl"), QStringLiteral("http://127.0.0.1:9/p.mp4")}}));

        // A later "Learn" opens on "Recorded Lectures".
        auto* again = qobject_cast<LearnScreen*>(run.driver.open(lectures::pages::LearnScreen));
        QVERIFY(again);
        // The tab is 1 because tapping the tile stored learnTabIndex 1.
        QCOMPARE(again->tab(), 1);
    }
};

// Builds the test runner's main function around TestLectureLists.
QTEST_MAIN(TestLectureLists)
#include "tst_lecture_lists.moc"
