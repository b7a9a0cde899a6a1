/*
 * Drives the drill pages of both drills, speed-math and vocabulary, through a DrillPageApp built
 * for a drill name, a platform and a window size, and checks what the screen, its widgets and the
 * drill holder show. Each test first serves canned replies on the app's service, then starts a
 * run, either directly or by clicking the drill's tile, and waits until the question is open. It
 * then steps time by calling tick for the question clock and pauseTick for the pause between
 * questions, taps tiles, and compares marks, geometry, pixels, posts and messenger signals.
 * DrillPageApp::settle is called after each change and before any geometry or pixel check. Rows of
 * the data functions run the same body once per drill, device or case.
 */
#include "drill_page_app.h"

#include "accounts/desktop/change_password_screen.h"
#include "accounts/pages/account_form_field.h"
#include "drills/pages/drill_look.h"
#include "drills/pages/drill_question_card.h"
#include "drills/pages/drill_status_bar.h"
#include "drills/pages/drill_status_dots.h"
#include "drills/pages/timer_ring.h"
#include "drills/pages/vocabulary_score_screen.h"
#include "exams/pages/analyze_screen.h"
#include "exams/start_test_proveder.h"
#include "shell/desktop/layout_app_bar.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "widgets/busy_button.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/loading_stack.h"
#include "widgets/progress_ring.h"
#include "widgets/theme.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>
#include <cmath>

// The drill pages against a FakeService: the layout of tiles and margins as the window's width gives
// them, the marks of answers and of a resumed run, the ring through answers and pauses, taps that must
// not count, and the in-place updates of a tick.
class TestDrillPages : public QObject {
    Q_OBJECT

    // Counts the paint events and the children added of every object while it lives.
    struct EventCount : QObject {
        // Watches the whole application, not only the root, so paints of any widget can be looked
        // up by pointer later.
        explicit EventCount(QWidget* watchedRoot)
            : root(watchedRoot)
        {
            // The filter is removed in the destructor, so counting stops when this object leaves
            // scope.
            qApp->installEventFilter(this);
        }
        ~EventCount() override { qApp->removeEventFilter(this); }
        // Paints are counted for every object, but added children only for the root or a widget
        // under it. Returning false lets each event go on to its target unchanged.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints[watched];
            else if (event->type() == QEvent::ChildAdded && watched->isWidgetType() &&
                     (watched == root || root->isAncestorOf(static_cast<QWidget*>(watched))))
                ++childrenAdded;
            return false;
        }
        // The widget whose subtree counts toward childrenAdded; it must outlive this object.
        QWidget* root;
        // Keyed by receiver; a widget never painted reads as 0 through value().
        QHash<QObject*, int> paints;
        // A new widget made anywhere under the root during the count makes this nonzero.
        int childrenAdded = 0;
    };

    // The data table shared by the tests that run once per drill; each row's only column is the
    // drill name.
    static void addDrills()
    {
        QTest::addColumn<QString>("drill");
        QTest::newRow("speed-math") << "speed-math";
        QTest::newRow("vocabulary") << "vocabulary";
    }

    // Four options, "12" the right one: the speed-math page shows them in this order, the vocabulary
    // holder shuffles its own.
    static void serveFour(DrillPageApp& run)
    {
        // Speed-math gets all four texts, the right one included. Vocabulary gets only the three
        // others, and the holder adds the right answer itself, so both pages end up with four
        // tiles, as the later tests expect.
        if (run.speed)
            run.serveQuestion(
                QStringLiteral("7 + 5 ="), QStringLiteral("12"),
                {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("11"), QStringLiteral("14")});
        else
            run.serveQuestion(QStringLiteral("7 + 5 ="), QStringLiteral("12"),
                              {QStringLiteral("13"), QStringLiteral("11"), QStringLiteral("14")});
    }

private slots:
    // Rows with perRow 0 only need fewer than three tiles to fit, since the width left beside the
    // layout's side menu is not fixed here.
    void tilesFollowTheWindowWidth_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("inLayout");
        QTest::addColumn<int>("perRow"); // 0: as the room beside the side menu gives, fewer than three
        QTest::newRow("desktop page 1400") << "Windows" << 1400 << false << 3;
        QTest::newRow("desktop layout 1400") << "Windows" << 1400 << true << 0;
        QTest::newRow("desktop layout 1000") << "Windows" << 1000 << true << 0;
        QTest::newRow("desktop layout 680") << "Windows" << 680 << true << 3;
        QTest::newRow("phone 412") << "Android" << 412 << false << 2;
        QTest::newRow("phone 360") << "Android" << 360 << false << 2;
    }
    // Tiles of 120 height are laid out in rows of as many as fit, and each full row is spread from
    // edge to edge.
    void tilesFollowTheWindowWidth()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(bool, inLayout);
        QFETCH(int, perRow);
        // The window is 800 tall in every row; only the width varies.
        DrillPageApp run(QStringLiteral("speed-math"), device, {width, 800});
        // The desktop layout rows run the drill inside the layout's pane, which leaves less room
        // for tiles.
        if (inLayout)
            run.app.navigator.open(QStringLiteral("LayoutScreen"));
        run.serveFreshScore();
        serveFour(run);
        // Starts a run of six questions and waits for the start to finish.
        QCoro::waitFor(run.start(6));
        // On desktop without the layout the page is not shown by the start alone, so it is opened
        // by name.
        if (device == QLatin1String("Windows") && !inLayout)
            run.app.navigator.open(QStringLiteral("SpeedMathTestScreen"), {{QStringLiteral("testCount"), 0}});
        // Both the page and an open question are needed before tiles exist.
        QTRY_VERIFY(run.screen() && run.drill().isQuestionOpen());
        DrillScreen* screen = run.screen();
        QTRY_COMPARE(screen->tiles().size(), 4);
        // Geometry is read only after layouts have run.
        DrillPageApp::settle();

        // A tile takes the window width divided by 3.3 on desktop and by 2.3 on a phone. For
        // example, 1400 gives int(424.24) = 424 and 412 gives int(179.13) = 179.
        const double share = device == QLatin1String("Windows") ? 3.3 : 2.3;
        const int tileWidth = int(width / share);
        // The room is the width of the tiles' parent, not the window's, so margins and side menu
        // are already taken off.
        const int room = screen->tiles().first()->parentWidget()->width();
        // At least one tile fits per row even when the room is narrower than a tile. For the
        // desktop page at 1400, three per row means the room lies between 1272 and 1695.
        const int fits = qMax(1, room / tileWidth);
        // A 0 row asks only for fewer than three; any other row asks for the exact count.
        if (perRow == 0)
            QVERIFY2(fits < 3,
                     qPrintable(QStringLiteral("room %1 for tiles of %2").arg(room).arg(tileWidth)));
        else
            QCOMPARE(fits, perRow);
        // The four tiles are checked one by one against the row they fall in.
        for (int i = 0; i < 4; ++i) {
            const QRect box = screen->tiles().at(i)->geometry();
            // A tile never grows wider than its row's room.
            QCOMPARE(box.width(), qMin(tileWidth, room));
            QCOMPARE(box.height(), 120);
            // Row index times tile height plus spacing. With two per row, tile 3 sits in row 1 at
            // 120 + rowSpacing.
            QCOMPARE(box.y(), (i / fits) * (120 + DrillScreen::rowSpacing));
            // A full row spreads from the left edge to the right edge.
            if (i % fits == 0)
                QCOMPARE(box.x(), 0);
            else if (i % fits == fits - 1)
                QCOMPARE(box.right(), room - 1);
        }
    }

    // Desktop margins step from 10 to 50 between widths 850 and 851. Phones keep 16 at any width,
    // even 900 on iOS.
    void sideMarginsFollowTheWindow_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::newRow("desktop 850") << "Windows" << 850 << 10;
        QTest::newRow("desktop 851") << "Windows" << 851 << 50;
        QTest::newRow("phone 412") << "Android" << 412 << 16;
        QTest::newRow("phone 900") << "iOS" << 900 << 16;
    }
    // Both sides of the status bar and the left edge of the tiles' container sit at the page's
    // side margin.
    void sideMarginsFollowTheWindow()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, margin);
        // The margins are checked on the vocabulary page only.
        DrillPageApp run(QStringLiteral("vocabulary"), device, {width, 800});
        run.serveFreshScore();
        serveFour(run);
        QCoro::waitFor(run.start(2));
        // On desktop the page is opened by name after the start, as in the tile test.
        if (device == QLatin1String("Windows"))
            run.app.navigator.open(QStringLiteral("VocabularyTestScreen"));
        QTRY_VERIFY(run.screen() && run.drill().isQuestionOpen());
        DrillPageApp::settle();
        DrillScreen* screen = run.screen();
        QCOMPARE(screen->sideMargin(), margin);
        // The margins are measured inside the status bar's parent, the content area.
        const QWidget* content = screen->statusBar()->parentWidget();
        QCOMPARE(screen->statusBar()->x(), margin);
        // The right margin is the content width less the bar's last pixel column plus one, since
        // QRect::right() is inclusive.
        QCOMPARE(content->width() - screen->statusBar()->geometry().right() - 1, margin);
        // The tiles' container starts at the same margin as the status bar.
        QCOMPARE(screen->tiles().first()->parentWidget()->x(), margin);

        // The margins follow the window as it is resized.
        run.app.navigator.resize(device == QLatin1String("Windows") ? 1200 : 360, 800);
        DrillPageApp::settle();
        QCOMPARE(screen->sideMargin(), device == QLatin1String("Windows") ? 50 : 16);
    }

    void spinnerWhileTheRunsFirstQuestionLoads_data() { addDrills(); }
    // Until the first question's reply comes, the screen shows only the spinner ring, and the card
    // shows once loading ends.
    void spinnerWhileTheRunsFirstQuestionLoads()
    {
        QFETCH(QString, drill);
        DrillPageApp run(drill, QStringLiteral("Android"), {412, 860});
        run.serveFreshScore();
        // The last argument makes this reply slow enough that the loading state can be seen before
        // it arrives.
        run.serveQuestion(QStringLiteral("first"), QStringLiteral("12"),
                          {QStringLiteral("12"), QStringLiteral("13")}, 300);
        QCoro::waitFor(run.start(2));
        QTRY_VERIFY(run.screen());
        DrillScreen* screen = run.screen();
        DrillPageApp::settle();
        // Checked right after settling, before the slow reply can land.
        QVERIFY(screen->loading()->isLoading());
        QVERIFY(screen->loading()->ring()->isVisible());
        QVERIFY(!screen->questionCard()->isVisible());
        // QTRY waits until the reply arrives and loading ends.
        QTRY_VERIFY(!screen->loading()->isLoading());
        QVERIFY(screen->questionCard()->isVisible());

        // A new start while an older question is still held shows the spinner alone again.
        run.serveQuestion(QStringLiteral("second"), QStringLiteral("12"),
                          {QStringLiteral("12"), QStringLiteral("13")}, 300);
        // Run again while the first question is still held by the holder.
        QCoro::waitFor(run.start(2));
        // run.screen() is fetched again each time, as the new start may show a different screen
        // object.
        QTRY_VERIFY(run.screen());
        QTRY_VERIFY(run.screen()->loading()->isLoading());
        // The held first question must not show under the spinner.
        QVERIFY(!run.screen()->questionCard()->isVisible());
        QTRY_VERIFY(!run.screen()->loading()->isLoading());
    }

    void resumedRunShowsEarlierQuestionsGreen_data() { addDrills(); }
    // Resuming a run whose earlier questions were answered marks them done in both the status bar
    // and the dots.
    void resumedRunShowsEarlierQuestionsGreen()
    {
        QFETCH(QString, drill);
        DrillPageApp run(drill, QStringLiteral("Android"), {412, 860});
        // The served score makes the first four of six questions count as answered, as the list
        // below shows.
        run.serveScore(4, 1);
        serveFour(run);
        DrillScreen* screen = run.startAndShow(6);
        QVERIFY(screen);
        DrillPageApp::settle();
        // 1 for an answered question, 0 for one still to come.
        const QList<int> resumed{1, 1, 1, 1, 0, 0};
        QCOMPARE(screen->statusBar()->statuses(), resumed);
        QCOMPARE(screen->dots()->statuses(), resumed);

        // Both widgets are grabbed once; their painted pixels are read at each segment's and each
        // dot's centre.
        const QImage bar = screen->statusBar()->grab().toImage();
        const QImage dots = screen->dots()->grab().toImage();
        const auto colourAt = [](const QImage& image, QPointF point) {
            return image.pixelColor(point.toPoint()).rgb();
        };
        for (int i = 0; i < 6; ++i) {
            // Answered questions paint green, the rest paint the open colour.
            const QRgb expected = resumed.at(i) ? drills::look::green().rgb() : drills::look::open().rgb();
            QCOMPARE(colourAt(bar, screen->statusBar()->segment(i).center()), expected);
            QCOMPARE(colourAt(dots, screen->dots()->dot(i).center()), expected);
            // A done dot is drawn 15 wide, an open one 10.
            QCOMPARE(screen->dots()->dot(i).width(), resumed.at(i) ? 15.0 : 10.0);
        }
        // Equal segments, 1.5 clear of each other's edges.
        const QRectF first = screen->statusBar()->segment(0);
        const QRectF second = screen->statusBar()->segment(1);
        QCOMPARE(first.width(), second.width());
        // QRectF::right() is left + width, so a gap of 3.0 leaves 1.5 on each side of the
        // boundary.
        QCOMPARE(second.left() - first.right(), 3.0);

        // The fifth question answered: its segment turns green and its dot grows.
        QVERIFY(run.tapTile(run.drill().options().first()));
        DrillPageApp::settle();
        // Any answer, right or wrong, changes the fifth status from 0.
        QCOMPARE(screen->statusBar()->statuses().at(4) != 0, true);
        // The fifth dot grows to the answered size.
        QCOMPARE(screen->dots()->dot(4).width(), 15.0);
    }

    // One right and one wrong row per drill.
    void answersMarkTilesByText_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<bool>("right");
        for (const char* drill : {"speed-math", "vocabulary"}) {
            QTest::addRow("%s right", drill) << drill << true;
            QTest::addRow("%s wrong", drill) << drill << false;
        }
    }
    // Marks are given by text, so every tile showing the tapped text or the right text is marked
    // alike.
    void answersMarkTilesByText()
    {
        using Mark = DrillOptionTile::Mark;
        QFETCH(QString, drill);
        QFETCH(bool, right);
        DrillPageApp run(drill, QStringLiteral("Windows"), {1400, 900});
        // The run starts from a fresh score, so the question served below is the first.
        run.serveFreshScore();
        // Two tiles carry the same text: whatever one shows, the other shows too.
        if (run.speed)
            run.serveQuestion(
                QStringLiteral("7 + 5 ="), QStringLiteral("12"),
                {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("12"), QStringLiteral("13")});
        else
            run.serveQuestion(QStringLiteral("candid"), QStringLiteral("12"),
                              {QStringLiteral("13"), QStringLiteral("12"), QStringLiteral("13")});
        // A run of two, opened by page name on desktop.
        QCoro::waitFor(run.start(2));
        run.app.navigator.open(run.speed ? QStringLiteral("SpeedMathTestScreen")
                                         : QStringLiteral("VocabularyTestScreen"));
        QTRY_VERIFY(run.screen() && run.drill().isQuestionOpen());
        DrillScreen* screen = run.screen();
        DrillPageApp::settle();
        // Before any tap no tile carries a mark.
        for (DrillOptionTile* tile : screen->tiles())
            QCOMPARE(tile->mark(), Mark::None);

        // "12" is the right answer in both drills; "13" is a wrong one.
        const QString tapped = right ? QStringLiteral("12") : QStringLiteral("13");
        // Tiles follow the holder's option order, so this index finds a tile showing the tapped
        // text.
        const int index = int(run.drill().options().indexOf(tapped));
        QTest::mouseClick(screen->tiles().at(index), Qt::LeftButton);
        // The marks show at once, before the event loop turns.
        for (DrillOptionTile* tile : screen->tiles()) {
            // A tile with the tapped text is TappedRight or TappedWrong. Any other tile showing
            // "12" is RightOption, and the rest are None. A wrong tap on "13" thus marks both "13"
            // tiles TappedWrong and both "12" tiles RightOption.
            const Mark expected = tile->text() == tapped ? (right ? Mark::TappedRight : Mark::TappedWrong)
                                  : tile->text() == QStringLiteral("12") ? Mark::RightOption
                                                                         : Mark::None;
            QCOMPARE(tile->mark(), expected);
        }
        DrillOptionTile* mine = screen->tiles().at(index);
        // The tapped tile fills green or red and its text turns white.
        QCOMPARE(mine->fill(), right ? drills::look::green() : drills::look::red());
        QCOMPARE(mine->textColour(), QColor(Qt::white));
        // A right tap gets the thick border; a wrong one keeps a hairline of 0.1.
        QCOMPARE(mine->borderWidth(), right ? 2.0 : 0.1);
        if (!right) {
            // After a wrong tap the right tile stays white with a green border of 2.0.
            const DrillOptionTile* rightTile = run.tile(QStringLiteral("12"));
            QVERIFY(rightTile);
            QCOMPARE(rightTile->fill(), QColor(Qt::white));
            QCOMPARE(rightTile->borderColour(), drills::look::green());
            QCOMPARE(rightTile->borderWidth(), 2.0);
        }
        // The tile paints the fill it names.
        const QImage image = mine->grab().toImage();
        // Samples 40 pixels below the tile's centre.
        QCOMPARE(image.pixelColor(mine->rect().center() + QPoint(0, 40)).rgb(), mine->fill().rgb());
        QTRY_COMPARE(run.posts(), 1);
        // The answer post's is_correct field carries "1" for a right tap and "0" for a wrong one.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api") + run.answerEndpoint())
                     .first()
                     .field(QStringLiteral("is_correct")),
                 right ? QStringLiteral("1") : QStringLiteral("0"));

        // After a time-out no tile is marked.
        run.pauseTick(3);
        QTRY_VERIFY(run.drill().isQuestionOpen());
        DrillPageApp::settle();
        // A thousand ticks run the question's clock out.
        run.tick(1000);
        DrillPageApp::settle();
        for (DrillOptionTile* tile : screen->tiles())
            QCOMPARE(tile->mark(), Mark::None);
        // A timed-out question leaves the ring at zero seconds and no tile marked.
        QCOMPARE(screen->ring()->seconds(), 0);
    }

    void ringKeepsItsValueDuringThePause_data() { addDrills(); }
    // The ring's shown seconds and its share follow the holder's clock while a question is open,
    // and hold still through the pause after an answer.
    void ringKeepsItsValueDuringThePause()
    {
        QFETCH(QString, drill);
        DrillPageApp run(drill, QStringLiteral("Android"), {412, 860});
        run.serveFreshScore();
        serveFour(run);
        DrillScreen* screen = run.startAndShow(2);
        QVERIFY(screen);
        // The ring starts at the full time per question.
        const int full = run.secondsPerQuestion();
        QCOMPARE(screen->ring()->seconds(), full);
        run.tick();
        QCOMPARE(screen->ring()->seconds(), full - 1);
        // With one tick before these 24, each tick is 0.1 s.
        run.tick(24);
        QCOMPARE(screen->ring()->progress(), run.drill().progress());
        // 2.5 s gone: the whole seconds left, cut toward zero.
        QCOMPARE(screen->ring()->seconds(), full - 3);
        run.tick(5);
        // Five more ticks make 3.0 s gone, still full - 3.
        QCOMPARE(screen->ring()->seconds(), full - 3);
        // The share left when the answer is given, to compare against during the pause.
        const double left = screen->ring()->progress();

        QVERIFY(run.tapTile(QStringLiteral("12")));
        // Question ticks and pause ticks alike, twice over, must leave the ring as it was.
        for (int second = 0; second < 2; ++second) {
            run.tick(10);
            run.pauseTick();
            DrillPageApp::settle();
            QCOMPARE(screen->ring()->progress(), left);
            QCOMPARE(screen->ring()->seconds(), full - 3);
        }
        // The next question fills the ring again.
        run.pauseTick();
        QTRY_COMPARE(screen->ring()->seconds(), full);
    }

    void aTickRepaintsTheRingAlone_data() { addDrills(); }
    // During a question only the ring repaints on a tick. No other widget repaints and no widget
    // is made or replaced.
    void aTickRepaintsTheRingAlone()
    {
        QFETCH(QString, drill);
        DrillPageApp run(drill, QStringLiteral("Windows"), {1400, 900});
        // Inside the desktop layout, where other widgets share the window.
        run.app.navigator.open(QStringLiteral("LayoutScreen"));
        run.serveFreshScore();
        serveFour(run);
        DrillScreen* screen = run.startAndShow(6);
        QVERIFY(screen);
        QTRY_COMPARE(screen->tiles().size(), 4);
        DrillPageApp::settle();
        // Lets paints still pending from the start go through before counting begins.
        QTest::qWait(50);
        const QList<QWidget*> widgetsBefore = screen->findChildren<QWidget*>();
        // How many tiles the screen has made so far; later questions must reuse them.
        const int tilesMade = screen->tilesMade();

        // Counting starts here, after the snapshot.
        EventCount events(screen);
        const QList<QWidget*> others{screen->statusBar(), screen->questionCard(),
                                     screen->questionCard()->label(), screen->dots()};
        // Ten ticks make one second at 0.1 s a tick. The short waits let any queued paint land.
        for (int t = 0; t < 10; ++t) {
            run.tick();
            DrillPageApp::settle();
            QTest::qWait(5);
        }
        QVERIFY(events.paints.value(screen->ring()) >= 1);
        // One second gone shows as full - 1.
        QCOMPARE(screen->ring()->seconds(), run.secondsPerQuestion() - 1);
        for (QWidget* other : others)
            QCOMPARE(events.paints.value(other), 0);
        for (DrillOptionTile* tile : screen->tiles())
            QCOMPARE(events.paints.value(tile), 0);
        QCOMPARE(events.childrenAdded, 0);
        // The same widget objects, in the same order, as before the ticks.
        QCOMPARE(screen->findChildren<QWidget*>(), widgetsBefore);
        QCOMPARE(screen->tilesMade(), tilesMade);

        // An answer repaints the tiles whose marks change, and makes no widget either.
        QVERIFY(run.tapTile(QStringLiteral("13")));
        DrillPageApp::settle();
        QTest::qWait(20);
        QVERIFY(run.tile(QStringLiteral("13")) && events.paints.value(run.tile(QStringLiteral("13"))) >= 1);
        QVERIFY(run.tile(QStringLiteral("12")) && events.paints.value(run.tile(QStringLiteral("12"))) >= 1);
        // The next question reuses the tiles.
        run.pauseTick(3);
        QTRY_VERIFY(run.drill().isQuestionOpen());
        DrillPageApp::settle();
        // Showing the next question reuses the screen's existing tiles and widgets.
        QCOMPARE(screen->tilesMade(), tilesMade);
        QCOMPARE(screen->findChildren<QWidget*>(), widgetsBefore);
    }

    void tapsOnAClosedQuestionDoNothing_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("closedBy");
        for (const char* drill : {"speed-math", "vocabulary"})
            for (const char* closedBy : {"answer", "time-out", "pane switch"})
                QTest::addRow("%s %s", drill, closedBy) << drill << closedBy;
    }
    // Once a question is closed by an answer, a time-out or a pane switch, presses and clicks on
    // its tiles change neither the holder, the marks nor the posts.
    void tapsOnAClosedQuestionDoNothing()
    {
        QFETCH(QString, drill);
        QFETCH(QString, closedBy);
        DrillPageApp run(drill, QStringLiteral("Android"), {412, 860});
        run.serveFreshScore();
        serveFour(run);
        DrillScreen* screen = run.startAndShow(2);
        QVERIFY(screen);
        DrillPageApp::settle();
        if (closedBy == QStringLiteral("answer")) {
            QVERIFY(run.tapTile(QStringLiteral("12")));
        } else if (closedBy == QStringLiteral("time-out")) {
            // Enough ticks to run the question's time out.
            run.tick(1000);
        } else {
            // Closing the timer directly stands in the pane switch, which posts nothing.
            run.drill().closeTimer();
        }
        DrillPageApp::settle();
        // An answer or a time-out posts once; a pane switch does not.
        QTRY_COMPARE(run.posts(), closedBy == QStringLiteral("pane switch") ? 0 : 1);
        // The holder's state and each tile's mark are noted before the taps, to compare after.
        const QList<int> statuses = run.drill().checkList();
        const QString selected = run.drill().selected();
        QList<DrillOptionTile::Mark> marks;
        for (DrillOptionTile* tile : screen->tiles())
            marks << tile->mark();

        for (DrillOptionTile* tile : screen->tiles()) {
            QTest::mousePress(tile, Qt::LeftButton);
            // A press on a closed question does not even show the tile pressed down.
            QVERIFY(!tile->isDown());
            QTest::mouseRelease(tile, Qt::LeftButton);
            QTest::mouseClick(tile, Qt::LeftButton);
        }
        DrillPageApp::settle();
        QCOMPARE(run.drill().checkList(), statuses);
        QCOMPARE(run.drill().selected(), selected);
        for (int i = 0; i < marks.size(); ++i)
            QCOMPARE(screen->tiles().at(i)->mark(), marks.at(i));
        // Waits so that a late post would be caught by the count below.
        QTest::qWait(50);
        QCOMPARE(run.posts(), closedBy == QStringLiteral("pane switch") ? 0 : 1);
    }

    // On an open question, a press shows the tile down and the release answers it.
    void aPressOnAnOpenQuestionShowsAndAnswers()
    {
        DrillPageApp run(QStringLiteral("speed-math"), QStringLiteral("Android"), {412, 860});
        run.serveFreshScore();
        // Served with serveFourOptions, which gives a tile "13" to tap.
        run.serveFourOptions();
        QVERIFY(run.startAndShow(2));
        DrillOptionTile* tile = run.tile(QStringLiteral("13"));
        QVERIFY(tile);
        QTest::mousePress(tile, Qt::LeftButton);
        QVERIFY(tile->isDown());
        QTest::mouseRelease(tile, Qt::LeftButton);
        // 2 marks a wrong answer for the first of two questions; the second is still 0.
        QCOMPARE(run.drill().checkList(), QList<int>({2, 0}));
        QCOMPARE(tile->mark(), DrillOptionTile::Mark::TappedWrong);
    }

    // Speed-math shows the equation with a trailing space and the options as given, so an empty
    // equation shows " ". Vocabulary shows texts as given on desktop. On phones it upper-cases the
    // first letter and lower-cases the rest: "sINCERE and HONEST" shows "Sincere and honest" and
    // "é" shows "É". Empty texts stay empty.
    void questionTextOfEachSet_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shownQuestion");
        QTest::addColumn<QString>("shownOption");
        QTest::newRow("speed math desktop") << "speed-math"
                                            << "Windows"
                                            << "12 x 3 ="
                                            << "36"
                                            << "12 x 3 = "
                                            << "36";
        QTest::newRow("speed math phone") << "speed-math"
                                          << "Android"
                                          << "12 x 3 ="
                                          << "36"
                                          << "12 x 3 = "
                                          << "36";
        QTest::newRow("speed math no equation") << "speed-math"
                                                << "Android"
                                                << ""
                                                << "36"
                                                << " "
                                                << "36";
        QTest::newRow("vocabulary desktop") << "vocabulary"
                                            << "Windows"
                                            << "sINCERE and HONEST"
                                            << "cANDID"
                                            << "sINCERE and HONEST"
                                            << "cANDID";
        QTest::newRow("vocabulary phone") << "vocabulary"
                                          << "Android"
                                          << "sINCERE and HONEST"
                                          << "cANDID"
                                          << "Sincere and honest"
                                          << "Candid";
        QTest::newRow("vocabulary phone empty") << "vocabulary"
                                                << "iOS"
                                                << ""
                                                << ""
                                                << ""
                                                << "";
        QTest::newRow("vocabulary phone one letter") << "vocabulary"
                                                     << "Android"
                                                     << "é"
                                                     << "x"
                                                     << "É"
                                                     << "X";
    }
    // The page's texts are formatted for the device, while the answer goes by the holder's raw
    // text.
    void questionTextOfEachSet()
    {
        QFETCH(QString, drill);
        QFETCH(QString, device);
        QFETCH(QString, question);
        QFETCH(QString, option);
        QFETCH(QString, shownQuestion);
        QFETCH(QString, shownOption);
        // One width for every row, since only the formatting is under test.
        DrillPageApp run(drill, device, {1000, 800});
        run.serveFreshScore();
        // Speed-math gets the right option and "40"; vocabulary gets "zeal", and the holder adds
        // the right answer.
        if (run.speed)
            run.serveQuestion(question, option, {option, QStringLiteral("40")});
        else
            run.serveQuestion(question, option, {QStringLiteral("zeal")});
        QCoro::waitFor(run.start(2));
        if (device == QLatin1String("Windows"))
            run.app.navigator.open(run.speed ? QStringLiteral("SpeedMathTestScreen")
                                             : QStringLiteral("VocabularyTestScreen"));
        QTRY_VERIFY(run.screen() && run.drill().isQuestionOpen());
        DrillPageApp::settle();
        DrillScreen* screen = run.screen();
        QCOMPARE(screen->questionCard()->text(), shownQuestion);
        QStringList shown;
        for (DrillOptionTile* tile : screen->tiles())
            shown << tile->text();
        // On failure, the message lists every tile's text, joined by "|".
        QVERIFY2(shown.contains(shownOption), qPrintable(shown.join(QLatin1Char('|'))));
        screen->grab(); // paints an empty text as well as any other

        // The tile of the shown text still answers with the holder's own text.
        const int index = int(run.drill().options().indexOf(option));
        QTest::mouseClick(screen->tiles().at(index), Qt::LeftButton);
        // The answer counts as right, status 1, even when the shown text differs from the raw one.
        QCOMPARE(run.drill().checkList().first(), 1);
        // An empty text is what "no answer taken" reads as: such a tile is never marked, before the
        // answer or after it.
        QCOMPARE(screen->tiles().at(index)->mark(),
                 option.isEmpty() ? DrillOptionTile::Mark::None : DrillOptionTile::Mark::TappedRight);
    }

    // A speed-math run logs the count it was started with, in the log line's own spelling.
    void speedMathLogsItsTestCount()
    {
        DrillPageApp run(QStringLiteral("speed-math"), QStringLiteral("Android"), {412, 860});
        run.serveFreshScore();
        run.serveFourOptions();
        QVERIFY(run.startAndShow(6));
        QVERIFY(run.log.lines().contains(QStringLiteral("textCount: 6")));
    }

    // The phone's back leaves the page, stops its ticks and loads no further question.
    void phoneBackLeavesAndStopsTheDrill()
    {
        DrillPageApp run(QStringLiteral("vocabulary"), QStringLiteral("Android"), {412, 860});
        // A page below the drill, so back has somewhere to go.
        run.app.navigator.push(new Page); // where the phone home stands
        run.serveFreshScore();
        serveFour(run);
        QVERIFY(run.startAndShow(2));
        // The answer starts the pause, which back must also stop.
        QVERIFY(run.tapTile(QStringLiteral("12")));
        QVERIFY(run.app.navigator.back());
        QVERIFY(!run.screen());
        // No tick source is left running after the page is left.
        QCOMPARE(run.app.ticks.running(), 0);
        // pauseTick returns how many ticks reached a pause; none do now.
        QCOMPARE(run.pauseTick(5), 0);
        QTest::qWait(50);
        // Only the one question request of the start was made.
        QCOMPARE(run.app.service.requestsTo(QStringLiteral("/api/vocabulary-questions")).size(), 1);
    }

    // The desktop layout covered by a page that leaves the pane as it is: the drill's time stands still
    // under it, nothing is posted and no result page opens; back on top the run goes on with the time
    // it had. "Analysis" leads on to the dashboard of a new layout, which ends the run.
    void aCoveredDesktopRunWaits_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("when"); // what the run was doing when it was covered
        QTest::newRow("bell, question open") << "speed-math"
                                             << "bell"
                                             << "open";
        QTest::newRow("bell, pause") << "vocabulary"
                                     << "bell"
                                     << "pause";
        QTest::newRow("bell, next question on its way") << "speed-math"
                                                        << "bell"
                                                        << "loading";
        QTest::newRow("bell, run starting") << "vocabulary"
                                            << "bell"
                                            << "starting";
        QTest::newRow("Change Password, question open") << "vocabulary"
                                                        << "Change Password"
                                                        << "open";
        QTest::newRow("Change Password, pause") << "speed-math"
                                                << "Change Password"
                                                << "pause";
        QTest::newRow("Analysis, question open") << "speed-math"
                                                 << "Analysis"
                                                 << "open";
        QTest::newRow("Analysis, pause") << "vocabulary"
                                         << "Analysis"
                                         << "pause";
    }
    // The cover is opened by the bell, the avatar menu or the side menu. Time is then stepped far
    // past the question and the pause, and everything is checked unchanged before the cover is
    // left.
    void aCoveredDesktopRunWaits()
    {
        QFETCH(QString, drill);
        QFETCH(QString, cover);
        QFETCH(QString, when);
        DrillPageApp run(drill, QStringLiteral("Windows"), {1400, 900});
        // The session is global state that the change-password page reads.
        session().userEmail = QStringLiteral("ada@example.com");
        // Replies for the two cover pages that call the service.
        run.serve(QStringLiteral("/notifications"), "[]");
        run.serve(QStringLiteral("/reset-password"), R"({"success":true,"data":"Password changed"})");
        // A run of two: the question shown is the last one, unless the next one is to load under the cover.
        if (when == QStringLiteral("loading"))
            run.serveFreshScore();
        else
            run.serveScore(1, 0, when == QStringLiteral("starting") ? 200 : 0);
        serveFour(run);
        auto* layout = qobject_cast<LayoutScreen*>(run.app.navigator.open(QStringLiteral("LayoutScreen")));
        QVERIFY(layout);
        QTRY_VERIFY(run.drillTile());
        // Starts the drill from its tile in the layout.
        QVERIFY(run.click(run.drillTile()));
        if (when != QStringLiteral("starting")) {
            QTRY_VERIFY(run.drill().isQuestionOpen() && run.screen());
            // Three seconds gone before the cover, so a restored ring can be told apart from a
            // full one.
            run.tick(30);
        }
        if (when == QStringLiteral("pause") || when == QStringLiteral("loading")) {
            // A right answer, its post, and one pause tick put the run in its pause.
            QVERIFY(run.tapTile(QStringLiteral("12")));
            QTRY_COMPARE(run.posts(), 1);
            run.pauseTick();
        }
        if (when == QStringLiteral("loading")) {
            // The second question is served with the slow-reply argument of 200, and two pause
            // ticks end the pause. The run is then neither pausing nor showing a question while
            // that reply is on its way.
            run.serveQuestion(QStringLiteral("8 + 13 ="), QStringLiteral("21"),
                              run.speed ? QStringList{QStringLiteral("21"), QStringLiteral("22")}
                                        : QStringList{QStringLiteral("22")},
                              200);
            run.pauseTick(2);
            QVERIFY(!run.drill().isPausing());
        }
        // A question not seen yet will show a full ring.
        const bool fresh = when == QStringLiteral("loading") ||
                           when == QStringLiteral("starting"); // a question not seen yet
        const double progress = fresh ? 1.0 : run.drill().progress();
        const int pauseCount = run.drill().pauseCount();
        // Under "starting" the holder's list is not ready yet; the score served marks the first
        // question done.
        const QList<int> marks =
            when == QStringLiteral("starting") ? QList<int>{1, 0} : run.drill().checkList();
        const int posted = run.posts();

        if (cover == QStringLiteral("bell")) {
            QVERIFY(run.click(layout->appBar()->bell()));
        } else if (cover == QStringLiteral("Change Password")) {
            // The avatar opens a menu, and its entry is clicked at its own geometry, since the
            // menu picks by position.
            QMenu* menu = layout->appBar()->avatarMenu();
            QVERIFY(run.click(layout->appBar()->avatar()));
            QTRY_VERIFY(menu->isVisible());
            const QList<QAction*> entries = menu->actions();
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](QAction* action) { return action->text() == cover; });
            QVERIFY(entry != entries.end());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*entry).center());
        } else {
            QVERIFY(run.tapMenu(cover));
        }
        // The page name each cover must bring to the top.
        const QHash<QString, QString> coverPages{
            {QStringLiteral("bell"), QStringLiteral("NotificationScreen")},
            {QStringLiteral("Change Password"), QStringLiteral("ChangePasswordScreen")},
            {QStringLiteral("Analysis"), QStringLiteral("AnalyzeScreen")}};
        QTRY_COMPARE(run.app.navigator.top()->pageName(), coverPages.value(cover));
        Page* covering = run.app.navigator.top();
        // The question on its way lands while covered, but must not open.
        if (when == QStringLiteral("loading"))
            QTRY_VERIFY(run.drill().options().contains(QStringLiteral("21")));
        if (when == QStringLiteral("starting"))
            QTRY_VERIFY(!run.drill().options().isEmpty());

        // Far longer than the question and the pause last.
        QCOMPARE(run.tick(1000), 0);
        QCOMPARE(run.pauseTick(10), 0);
        QTest::qWait(50);
        QCOMPARE(run.posts(), posted);
        QCOMPARE(run.app.navigator.top(), covering);
        // Nothing is open or pausing under the cover, and marks, progress and pause count stay as
        // noted.
        QVERIFY(!run.drill().isQuestionOpen() && !run.drill().isPausing());
        QCOMPARE(run.drill().checkList(), marks);
        QCOMPARE(run.drill().progress(), progress);
        QCOMPARE(run.drill().pauseCount(), pauseCount);

        if (cover == QStringLiteral("bell")) {
            // The bell's page goes back to the same layout.
            QVERIFY(run.click(covering->backControl()));
            QTRY_COMPARE(run.app.navigator.top(), layout);
        } else if (cover == QStringLiteral("Change Password")) {
            // The changed password leads to a new layout, whose pane is the drill's still.
            auto* form = qobject_cast<ChangePasswordScreen*>(covering);
            QVERIFY(form);
            QTest::keyClicks(form->passwordField()->edit(), QStringLiteral("s3cr3t-pw"));
            QVERIFY(run.click(form->nextButton()->button()));
            QTRY_VERIFY(qobject_cast<LayoutScreen*>(run.app.navigator.top()));
        } else {
            // "Analysis" home opens a new layout on the dashboard, which ends the run. Its checks
            // end here and the test returns early.
            auto* notice = qobject_cast<AnalyzeScreen*>(covering);
            QVERIFY(notice);
            QVERIFY(run.click(notice->homeButton()));
            auto* home = qobject_cast<LayoutScreen*>(run.app.navigator.top());
            QVERIFY(home && home != layout);
            QTRY_COMPARE(home->paneHost()->paneName(), QStringLiteral("Dashboard"));
            QCOMPARE(run.tick(1000), 0);
            QCOMPARE(run.pauseTick(10), 0);
            QTest::qWait(50);
            QCOMPARE(run.posts(), posted);
            QCOMPARE(run.app.navigator.top(), home);
            return;
        }

        // Back on top the run goes on where it stood.
        QTRY_VERIFY(run.screen() && run.screen()->isLive());
        DrillScreen* screen = run.screen();
        // A run covered in its pause is still pausing with the same count.
        if (when == QStringLiteral("pause")) {
            QVERIFY(run.drill().isPausing());
            QCOMPARE(run.drill().pauseCount(), pauseCount);
        } else {
            QVERIFY(run.drill().isQuestionOpen());
            DrillPageApp::settle();
            // The ring shows the noted share again, and a tick reaches the run once more.
            QCOMPARE(screen->ring()->progress(), progress);
            QCOMPARE(run.tick(), 1);
            QVERIFY(run.drill().progress() < progress);
            // The open question's right option: "21" for the one that loaded under the cover, else
            // "12".
            QVERIFY(run.click(
                run.tile(when == QStringLiteral("loading") ? QStringLiteral("21") : QStringLiteral("12"))));
            QTRY_COMPARE(run.posts(), posted + 1);
        }
        // Three pause ticks end the last pause; the run of two is then over and its score page
        // opens.
        run.pauseTick(3);
        QTRY_VERIFY(qobject_cast<VocabularyScoreScreen*>(run.app.navigator.top()));
        // Both questions ended right.
        QCOMPARE(run.drill().checkList(), QList<int>({1, 1}));
    }

    // A run whose first question cannot be loaded shows the failure message alone, not what the run
    // before it left.
    void aFailedFirstQuestionShowsTheFailure_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("device");
        QTest::newRow("speed-math desktop") << "speed-math"
                                            << "Windows";
        QTest::newRow("vocabulary desktop") << "vocabulary"
                                            << "Windows";
        QTest::newRow("speed-math phone") << "speed-math"
                                          << "Android";
        QTest::newRow("vocabulary phone") << "vocabulary"
                                          << "Android";
    }
    // The failure is shown by the page and by the messenger, time does not run, and a later good
    // start clears the failure.
    void aFailedFirstQuestionShowsTheFailure()
    {
        QFETCH(QString, drill);
        QFETCH(QString, device);
        const bool desktop = device == QLatin1String("Windows");
        // A phone window of 360x640 in the phone rows.
        DrillPageApp run(drill, device, desktop ? QSize(1400, 900) : QSize(360, 640));
        // Records each message the messenger shows.
        QSignalSpy shown(&run.app.messenger, &Messenger::shown);
        Page* home =
            run.app.navigator.open(desktop ? QStringLiteral("LayoutScreen") : QStringLiteral("Home"));
        QVERIFY(home);
        run.serveFreshScore();
        serveFour(run);
        QTRY_VERIFY(run.drillTile());
        QVERIFY(run.click(run.drillTile()));
        // The page shows the question's options on its next refresh.
        QTRY_VERIFY(run.drill().isQuestionOpen() && run.tile(QStringLiteral("12")));
        // A first run is answered so its question and marks are left behind for the failed start.
        QVERIFY(run.tapTile(QStringLiteral("12")));
        QTRY_COMPARE(run.posts(), 1);

        // Leave the run, then start the drill again while its questions cannot be had.
        QVERIFY(run.leaveDrill());
        // The question endpoint now answers with an HTML body and status 502.
        run.app.service.setResponse(QStringLiteral("/api") + run.questionEndpoint(),
                                    HttpResponse::text("<html>502</html>", 502));
        QTRY_VERIFY(run.drillTile());
        QVERIFY(run.click(run.drillTile()));
        // Waits until the load has ended in failure.
        QTRY_VERIFY(run.screen() && !run.drill().isLoading());
        DrillScreen* screen = run.screen();
        DrillPageApp::settle();
        // Only the failure text shows; spinner, card, ring and tiles are hidden.
        QVERIFY(screen->failure()->isVisible());
        QCOMPARE(screen->failure()->text(), QString::fromLatin1(Messages::loadFailedText));
        QVERIFY(!screen->loading()->isVisible());
        QVERIFY(!screen->questionCard()->isVisible());
        QVERIFY(!screen->ring()->isVisible());
        // findChildren finds hidden tiles too, so every tile the screen holds is checked.
        for (DrillOptionTile* tile : screen->findChildren<DrillOptionTile*>())
            QVERIFY(!tile->isVisible());
        QVERIFY(run.drill().hasFailed());
        QVERIFY(run.drill().options().isEmpty());
        // The holder drops the earlier run's options and progress.
        QCOMPARE(run.drill().progress(), 0.0);
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().first().toString(), QString::fromLatin1(Messages::loadFailedText));
        QCOMPARE(run.tick(1000), 0);
        // The single post is the first run's answer; the failed run posts nothing.
        QCOMPARE(run.posts(), 1);
        // The failure page fits inside the window.
        QVERIFY(screen->width() <= run.app.navigator.width());

        // The next start that gets its question shows the run again.
        QVERIFY(run.leaveDrill());
        // Serving the four options again lets the next start load its question.
        serveFour(run);
        QTRY_VERIFY(run.drillTile());
        QVERIFY(run.click(run.drillTile()));
        QTRY_VERIFY(run.drill().isQuestionOpen() && run.screen());
        DrillPageApp::settle();
        QVERIFY(!run.drill().hasFailed());
        QVERIFY(!run.screen()->failure()->isVisible());
        QVERIFY(run.screen()->questionCard()->isVisible());
    }

    // A score post that the service did not take, without a readable reply or with one that says so,
    // tells the student, in the words of the exam's own save.
    void aFailedAnswerPostIsTold_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("reply");
        for (const char* drill : {"speed-math", "vocabulary"})
            for (const char* reply : {"lost", "500 with a JSON body", "refused"})
                QTest::addRow("%s, %s", drill, reply)
                    << QString::fromLatin1(drill) << QString::fromLatin1(reply);
    }
    // Each failed save of an answer shows the exam's "not saved" text, and the run goes on with
    // the answer counted.
    void aFailedAnswerPostIsTold()
    {
        QFETCH(QString, drill);
        QFETCH(QString, reply);
        DrillPageApp run(drill, QStringLiteral("Android"), {360, 640});
        QSignalSpy shown(&run.app.messenger, &Messenger::shown);
        run.serveFreshScore();
        serveFour(run);
        QVERIFY(run.startAndShow(2));
        // The default reply has a JSON status of "error", the "refused" row. "lost" drops the
        // reply, and the 500 row says success but with a failing status code.
        HttpResponse answer = HttpResponse::json(R"({"status":"error","message":"Not saved"})");
        if (reply == QLatin1String("lost"))
            answer.drop = true;
        else if (reply == QLatin1String("500 with a JSON body"))
            answer = HttpResponse::json(R"({"status":"success"})", 500);
        run.app.service.setResponse(QStringLiteral("/api") + run.answerEndpoint(), answer);
        // A wrong answer, so its status of 2 is checked below.
        QVERIFY(run.tapTile(QStringLiteral("13")));
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().first().toString(), QString::fromLatin1(StartTestProveder::answerNotSavedText));
        // The run goes on.
        run.pauseTick(3);
        QTRY_VERIFY(run.drill().isQuestionOpen());
        // The wrong answer stays counted even though its post failed.
        QCOMPARE(run.drill().checkList(), QList<int>({2, 0}));
    }

    // The ring as it paints itself: the brand arc clockwise from twelve o'clock over the grey track, on
    // the background of the page it stands on, after every change of the share or of that background.
    void theRingPaintsTheShareLeft()
    {
        QWidget page;
        const auto setBackground = [&page](const QColor& colour) {
            QPalette palette = page.palette();
            palette.setColor(QPalette::Window, colour);
            page.setPalette(palette);
        };
        setBackground(theme::pageBackground());
        // The ring is made on a page whose background it must take up.
        auto* ring = new TimerRing(90, &page);
        // The colour in the middle of the line, at degrees clockwise from twelve o'clock.
        const auto lineAt = [ring](double degrees) {
            // The middle of the line lies half a line width inside the outer radius.
            const double middle = TimerRing::radius - TimerRing::lineWidth / 2.0;
            const double angle = qDegreesToRadians(degrees);
            // Zero degrees is straight up, and angles grow clockwise because y grows downward.
            const QPointF point(TimerRing::radius + middle * std::sin(angle),
                                TimerRing::radius - middle * std::cos(angle));
            // Every sample grabs the ring again, so each reflects the latest change.
            return ring->grab().toImage().pixelColor(point.toPoint()).rgb();
        };
        // The corner pixel lies outside the circle and shows the background.
        const auto corner = [ring] { return ring->grab().toImage().pixelColor(1, 1).rgb(); };
        // At 0.5 the arc covers 180 degrees: 90 is on it and 270 on the track.
        ring->setProgress(0.5);
        QCOMPARE(lineAt(90), theme::brand().rgb());
        QCOMPARE(lineAt(270), theme::divider().rgb());
        QCOMPARE(corner(), theme::pageBackground().rgb());
        // At 0.2 the arc covers 0.2 * 360 = 72 degrees, so 36 is on it and 108 is not.
        ring->setProgress(0.2);
        QCOMPARE(lineAt(36), theme::brand().rgb());
        QCOMPARE(lineAt(108), theme::divider().rgb());
        ring->setProgress(0.0);
        QCOMPARE(lineAt(36), theme::divider().rgb());
        // A change of the page's palette alone must repaint the ring's background.
        setBackground(Qt::white);
        QCOMPARE(corner(), QColor(Qt::white).rgb());
    }
};

// Creates the application and runs every private slot, each one fed by the rows of its data
// function.
QTEST_MAIN(TestDrillPages)
#include "tst_drill_pages.moc"
