/*
 * Tests the three lecture players, the desktop LectureVideoScreen, the phone LearnPlaylist and the
 * NewCheck page, against a real libVLC. PlayerRun starts the demo service on a free loopback port,
 * initialises the VideoEngine with a media time-out, puts it and the menu and lecture holders in
 * the page driver's registry and loads a list of recorded lectures; each test then opens a page
 * through the driver, taps rows or buttons and waits on player states, painted frames and the
 * view's ring and error sign. FaultyMediaServer and slowVideo give media that is cut, stalls or
 * arrives late, to time the error sign against the media time-out. Other cases check who owns the
 * shared lecture player, pausing out of sight or under a covering page, the speed sheets, full
 * screen, logout and the NewCheck read-out.
 */
#include "demo_service.h"
#include "support/faulty_media_server.h"
#include "support/mp4_fixture.h"
#include "support/pages/page_driver.h"

#include "app/app_pages.h"
#include "lectures/desktop/lecture_video_screen.h"
#include "lectures/desktop/new_check.h"
#include "lectures/lecture_proveder.h"
#include "lectures/mobile/learn_playlist.h"
#include "lectures/pages/lecture_row.h"
#include "platform/video_engine.h"
#include "platform/video_frame_sink.h"
#include "platform/video_player.h"
#include "shell/menue_proveder.h"
#include "shell/session_ender.h"
#include "widgets/bottom_sheet.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/speed_list.h"
#include "widgets/video_view.h"

#include <QCoroTask>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

using namespace std::chrono_literals;

namespace {

// The players against a real libVLC, the sample lecture served by the demo service over loopback HTTP
// with byte ranges; the lecture lists come from the test's own service replies. mediaTimeout is how long
// a media server may take to answer.
struct PlayerRun {
    // The window size is that of the driver's window; the media time-out goes to the engine only,
    // while the driver keeps the service default for its own requests.
    explicit PlayerRun(QSize window = {1000, 700},
                       std::chrono::milliseconds mediaTimeout = WebService::defaultTimeout)
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
        , engine(mediaTimeout)
        , driver(WebService::defaultTimeout, window)
    {
        // Port 0 lets the system choose a free port, read back later through demo.port(); without
        // the service or libVLC no test can run, so this is fatal.
        if (!demo.listen(0) || !QCoro::waitFor(engine.initialise()))
            qFatal("no demo service or no libVLC");
        PageTestApp& app = driver.app;
        app.registry.provide<VideoEngine>(&engine);
        app.registry.add<MenueProveder>();
        app.registry.add<LectureProveder>();
        app.registerPages<AppPages>();
        // Every page starts with the default list, with access 1, so rows exist before any page
        // opens.
        setRecorded(1);
    }
    QString video(const QString& name = QStringLiteral("lecture-sample.mp4")) const
    {
        return QStringLiteral("http://127.0.0.1:%1/media/videos/%2").arg(demo.port()).arg(name);
    }
    // The introduction video, which the demo service keeps where the media storage does.
    QString introVideo() const
    {
        return QStringLiteral("http://127.0.0.1:%1/media/lectures/videos/00_Introduction_To_Quorvia-1.mp4")
            .arg(demo.port());
    }
    // The recorded lectures of the lists: Sample, Intro, Broken, None (without a video) and, when
    // given, a fifth one, "Faulty", with that video.
    void setRecorded(int access, const QString& faulty = {})
    {
        // The leading comma joins the fifth entry onto the array, so without a faulty address the
        // list has exactly four rows.
        const QString fifth =
            faulty.isEmpty()
                ? QString()
                : QStringLiteral(R"(, {"id": 5, "title": "Faulty", "videos": "%1"})").arg(faulty);
        // Rows keep this order, which tests tap by index: 0 Sample, 1 Intro, 2 Broken (none.mp4,
        // which the demo service does not have), 3 None, 4 Faulty.
        const QString body =
            QStringLiteral(R"({"access": %1, "data": [{"id": 1, "title": "Sample", "videos": "%2"},)"
                           R"( {"id": 2, "title": "Intro", "videos": "%3"},)"
                           R"( {"id": 3, "title": "Broken", "videos": "%4"}, {"id": 4, "title": "None"}%5]})")
                .arg(access)
                .arg(video(), introVideo(), video(QStringLiteral("none.mp4")), fifth);
        driver.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                       HttpResponse::json(body.toUtf8()));
        // Waiting here means the list is loaded before the constructor or caller goes on.
        QCoro::waitFor(lectures().loadRecordedVideo(1));
    }
    // The phone player playing the sample above a list of twelve lectures, "Lecture 0" to "Lecture 11"
    // (the even ones the sample, the odd ones the introduction), which is longer than a window 500
    // high; null when it does not get there.
    LearnPlaylist* openLongList()
    {
        QString body = QStringLiteral(R"({"access": 1, "data": [)");
        // Each entry but the first gets a comma before it; for i = 3 this gives , {"id": 3,
        // "title": "Lecture 3", ...} with the introduction, since odd entries use it.
        for (int i = 0; i < 12; ++i)
            body += QStringLiteral(R"(%1{"id": %2, "title": "Lecture %2", "videos": "%3"})")
                        .arg(i ? QStringLiteral(",") : QString())
                        .arg(i)
                        .arg(i % 2 ? introVideo() : video());
        driver.app.service.setResponse(QStringLiteral("/api/recorded_lectures"),
                                       HttpResponse::json((body + QStringLiteral("]}")).toUtf8()));
        QCoro::waitFor(lectures().loadRecordedVideo(1));
        auto* page = driver.open(new LearnPlaylist({video(), QStringLiteral("Sample")}));
        // Up to 10 s for playback and a scroll range above 400, so tests can scroll the player out
        // of sight in a 500-high window.
        const bool ready = QTest::qWaitFor(
            [page] {
                return page->player()->isPlaying() &&
                       page->scrollArea()->verticalScrollBar()->maximum() > 400;
            },
            10000);
        return ready ? page : nullptr;
    }
    LectureProveder& lectures() { return driver.app.registry.get<LectureProveder>(); }
    // A desktop player page as the pane shows it, in a page of its own.
    LectureVideoScreen* openDesktopPlayer(Page** host = nullptr)
    {
        // The screen goes into a page of its own; host receives that page so a test can pop or
        // delete it.
        auto* player = driver.openPane<LectureVideoScreen>(new LectureVideoScreen);
        if (host)
            *host = driver.page();
        return player;
    }
    // The sample lecture from the test's own service, which answers after delayMs (or never).
    QString slowVideo(int delayMs, bool silent = false)
    {
        // The whole sample is read into memory and served by the test service under
        // /slow/lecture.mp4, delayed by delayMs; with silent set the service never answers.
        QFile file(QStringLiteral(QUORVIA_DEMO_DATA_DIR "/media/videos/lecture-sample.mp4"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no sample lecture");
        HttpResponse slow;
        slow.body = file.readAll();
        slow.contentType = "video/mp4";
        slow.delayMs = delayMs;
        slow.silent = silent;
        driver.app.service.setResponse(QStringLiteral("/slow/lecture.mp4"), slow);
        return driver.app.service.baseUrl().toString() + QStringLiteral("/slow/lecture.mp4");
    }
    // Taps "Play" on the row of that position once it shows (a rebuilt list shows on the next turn);
    // false when there is none.
    [[nodiscard]] static bool tapRow(QWidget* page, int index)
    {
        QList<LectureRow*> rows;
        // Rows are collected afresh on each poll, since a rebuilt list replaces them, and hidden
        // rows are dropped, so index counts only the visible ones.
        const bool shown = QTest::qWaitFor([&] {
            rows = page->findChildren<LectureRow*>();
            rows.erase(
                std::remove_if(rows.begin(), rows.end(), [](LectureRow* r) { return !r->isVisible(); }),
                rows.end());
            return index < rows.size();
        });
        if (!shown)
            return false;
        rows.at(index)->button()->click();
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the driver and its pages go
    // before the engine and the demo service.
    DemoService demo;
    VideoEngine engine;
    PageDriver driver;
};

} // namespace

class TestDemoLecturePlayers : public QObject {
    Q_OBJECT
private slots:
    void desktopPlayerPaintsAndSwitchesOnTheSamePlayer()
    {
        PlayerRun run;
        run.lectures().sendData(run.video());
        LectureVideoScreen* page = run.openDesktopPlayer();
        VideoPlayer* player = page->player();
        // The desktop page plays on the engine's shared lecture player, not on one of its own.
        QCOMPARE(player, &run.engine.lecturePlayer());
        QTRY_VERIFY_WITH_TIMEOUT(page->videoView()->framesPainted() >= 3, 10000);
        // The video is as high as the window.
        QCOMPARE(page->videoView()->height(), 700);

        // A rebuild of the list never opens the media again.
        const int presented = player->frames()->framesPresented();
        // clearData notifies, so the list is rebuilt; the player must keep its address and go on
        // presenting frames, which shows the media was not opened again.
        run.lectures().clearData(); // notifies
        QTest::qWait(100);
        QCOMPARE(player->address(), run.video());
        QVERIFY(player->frames()->framesPresented() > presented);

        // Row 1 is Intro: the same player object switches to the introduction.
        QVERIFY(PlayerRun::tapRow(page, 1));
        QCOMPARE(page->player(), player);
        QCOMPARE(player->address(), run.introVideo());
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), VideoPlayer::State::Playing, 10000);

        // "Next Video" plays the one media once, and changes nothing else.
        auto* next = page->findChild<ElevatedButtonWidget*>(QStringLiteral("nextVideo"));
        QVERIFY(next);
        next->click();
        // "Next Video" is expected to leave repeat off and the address unchanged.
        QVERIFY(!player->repeats());
        QCOMPARE(player->address(), run.introVideo());
    }

    void anUnopenableVideoLeavesThePageUsable_data()
    {
        QTest::addColumn<bool>("silentServer");
        QTest::newRow("a missing file") << false;
        // The ring turns until the request time-out, then the error sign shows.
        QTest::newRow("a server that never answers") << true;
    }
    void anUnopenableVideoLeavesThePageUsable()
    {
        QFETCH(bool, silentServer);
        // A 1.5 s media time-out lets the silent server reach Error well inside the 10 s wait.
        PlayerRun run({1000, 700}, 1500ms);
        run.lectures().sendData(silentServer ? run.slowVideo(0, true)
                                             : run.video(QStringLiteral("none.mp4")));
        LectureVideoScreen* page = run.openDesktopPlayer();
        QVERIFY(page->videoView()->showsLoading());
        QTRY_COMPARE_WITH_TIMEOUT(page->player()->state(), VideoPlayer::State::Error, 10000);
        QVERIFY(page->videoView()->showsError());
        QVERIFY(!page->videoView()->showsLoading());
        // The failure shows only on the view, never as a message.
        QVERIFY(run.driver.messages().isEmpty());
        // A row without a video does nothing; another row plays.
        QVERIFY(PlayerRun::tapRow(page, 3));
        QCOMPARE(page->player()->state(), VideoPlayer::State::Error);
        QVERIFY(PlayerRun::tapRow(page, 0));
        QTRY_VERIFY_WITH_TIMEOUT(page->videoView()->framesPainted() >= 1, 10000);
    }

    // A video that breaks off after it began, on each of the three players: the ring while no data
    // comes, then the error sign, one media time-out after the tap at most (a cut needs none).
    void aVideoThatFailsAfterItBeganShowsTheErrorSign_data()
    {
        QTest::addColumn<QString>("playerPage");
        QTest::addColumn<FaultyMediaServer::Fault>("fault");
        QTest::addColumn<bool>("timesOut");
        using Fault = FaultyMediaServer::Fault;
        // Four rows for each page, twelve in all; only the cut gets no time-out, since its error
        // comes from the closed stream.
        for (const char* page : {"desktop", "phone", "demo"}) {
            const QString name = QString::fromLatin1(page);
            QTest::addRow("%s, cut short with the resume refused", page) << name << Fault::CutShort << false;
            QTest::addRow("%s, a server that never answers", page) << name << Fault::NeverAnswers << true;
            QTest::addRow("%s, headers then silence", page) << name << Fault::HeadersThenSilence << true;
            QTest::addRow("%s, some data then silence", page) << name << Fault::SomeDataThenSilence << true;
        }
    }
    void aVideoThatFailsAfterItBeganShowsTheErrorSign()
    {
        QFETCH(QString, playerPage);
        QFETCH(FaultyMediaServer::Fault, fault);
        QFETCH(bool, timesOut);
        // Long enough that a loaded machine still tells one time-out from two, and a cut from either.
        constexpr std::chrono::milliseconds timeout = 3s;
        constexpr int timeoutMs = int(timeout.count());
        const bool phone = playerPage == QLatin1String("phone");
        // The phone page gets a tall narrow window, the others the desktop size.
        PlayerRun run(phone ? QSize(400, 800) : QSize(1000, 700), timeout);
        FaultyMediaServer server(QStringLiteral(QUORVIA_DEMO_DATA_DIR "/media/videos/lecture-sample.mp4"),
                                 fault);
        const QString faulty = server.url().toString();
        // The faulty address becomes the fifth row, "Faulty", at index 4.
        run.setRecorded(1, faulty);

        QElapsedTimer sinceTap;
        VideoView* view = nullptr;
        std::function<VideoPlayer*()> player;
        std::function<bool()> showsRing;
        if (playerPage == QLatin1String("demo")) {
            auto* page = run.driver.open(new NewCheck(faulty));
            // The clock starts at the opening, because a server that never answers stalls the
            // opening itself.
            sinceTap.start();
            view = run.driver.find<VideoView>(QStringLiteral("demoVideo"));
            player = [page] { return page->player(); };
            showsRing = [page, view] { return !page->isReady() || view->showsLoading(); };
            // A video whose opening went well waits for the tap on "Play".
            if (QTest::qWaitFor([page] { return page->isReady(); }, timeoutMs / 2) &&
                page->player()->state() == VideoPlayer::State::Idle) {
                sinceTap.start();
                run.driver.click(QStringLiteral("playPause"));
            }
        } else {
            QWidget* page = nullptr;
            if (phone) {
                auto* playlist = run.driver.open(new LearnPlaylist({run.video(), QStringLiteral("Sample")}));
                player = [playlist] { return playlist->player(); };
                view = playlist->videoView();
                page = playlist;
            } else {
                run.lectures().sendData(run.video());
                LectureVideoScreen* screen = run.openDesktopPlayer();
                player = [screen] { return screen->player(); };
                view = screen->videoView();
                page = screen;
            }
            // The sample must play first, so the fault shows on a player that was already running;
            // the clock then starts at the tap on row 4.
            QTRY_VERIFY_WITH_TIMEOUT(player()->isPlaying(), 10000);
            sinceTap.start();
            QVERIFY(PlayerRun::tapRow(page, 4));
            QCOMPARE(player()->address(), faulty);
            showsRing = [view] { return view->showsLoading(); };
        }
        if (timesOut) {
            // Waits until 80 % of the time-out after the tap, 2400 ms with 3 s; the player must
            // not yet be in Error and the ring must still turn.
            QTest::qWait(timeoutMs * 8 / 10 - int(sinceTap.elapsed()));
            QVERIFY(player()->state() != VideoPlayer::State::Error);
            QVERIFY(showsRing());
        }
        // Four time-outs, 12 s, as the outer bound for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(player()->state(), VideoPlayer::State::Error, 4 * timeoutMs);
        const qint64 tookMs = sinceTap.elapsed();
        // The relay's time-out may fire a little early (a coarse timer), never twice over.
        QVERIFY2(timesOut ? tookMs >= timeoutMs * 9 / 10 && tookMs < 2 * timeoutMs : tookMs < timeoutMs,
                 qPrintable(QString::number(tookMs)));
        QVERIFY(view->showsError());
        QVERIFY(!showsRing());
        QVERIFY(run.driver.messages().isEmpty());
    }

    // The end of a video is judged from the bytes its server sent, on each of the three players: one cut
    // 0.5 s before its end shows the error sign, and a whole one whose container states 7.5 s for its 6 s
    // ends at its end without it; on the phone also at 5x, chosen in its speed sheet.
    void theEndOfAVideoIsJudgedFromItsBytes_data()
    {
        QTest::addColumn<QString>("playerPage");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("fast");
        for (const char* page : {"desktop", "phone", "demo"}) {
            const QString name = QString::fromLatin1(page);
            QTest::addRow("%s, cut 0.5 s before the end", page) << name << true << false;
            QTest::addRow("%s, whole, its container stating 7.5 s", page) << name << false << false;
        }
        // The 5x rows are added only for the phone, whose speed sheet offers 5x.
        QTest::newRow("phone at 5x, cut 0.5 s before the end") << QStringLiteral("phone") << true << true;
        QTest::newRow("phone at 5x, whole, its container stating 7.5 s")
            << QStringLiteral("phone") << false << true;
    }
    void theEndOfAVideoIsJudgedFromItsBytes()
    {
        QFETCH(QString, playerPage);
        QFETCH(bool, cut);
        QFETCH(bool, fast);
        const bool phone = playerPage == QLatin1String("phone");
        PlayerRun run(phone ? QSize(400, 800) : QSize(1000, 700), 3s);
        QFile file(QStringLiteral(QUORVIA_DEMO_DATA_DIR "/media/videos/lecture-sample.mp4"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray sample = file.readAll();
        // A cut serves the real bytes and breaks off where the video at 5500 ms begins, 0.5 s
        // before the 6 s end; a whole one has its stated length scaled by 1.25, so the container
        // states 7.5 s.
        FaultyMediaServer server(cut ? sample : Mp4Fixture::withStatedLength(sample, 1.25),
                                 cut ? FaultyMediaServer::Fault::CutEachTime : FaultyMediaServer::Fault::None,
                                 Mp4Fixture::videoOffsetAt(sample, 5500));
        const QString address = server.url().toString();

        VideoView* view = nullptr;
        std::function<VideoPlayer*()> player;
        if (playerPage == QLatin1String("demo")) {
            auto* page = run.driver.open(new NewCheck(address));
            QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), 10000);
            run.driver.click(QStringLiteral("playPause"));
            view = run.driver.find<VideoView>(QStringLiteral("demoVideo"));
            player = [page] { return page->player(); };
        } else if (phone) {
            auto* page = run.driver.open(new LearnPlaylist({address, QStringLiteral("Faulty")}));
            view = page->videoView();
            player = [page] { return page->player(); };
            if (fast) {
                run.driver.click(QStringLiteral("speedSettings"));
                QVERIFY(page->settingsSheet());
                // line(8) is the ninth speed, 5.0x, as phoneSpeedsTable lists them.
                page->settingsSheet()->findChild<QAbstractButton*>(QStringLiteral("playbackSpeed"))->click();
                QVERIFY(page->speedSheet());
                auto* speeds = page->speedSheet()->findChild<SpeedList*>();
                QVERIFY(speeds);
                QTest::mouseClick(speeds->line(8), Qt::LeftButton);
                QCOMPARE(page->player()->rate(), 5.0);
            }
        } else {
            run.lectures().sendData(address);
            LectureVideoScreen* page = run.openDesktopPlayer();
            view = page->videoView();
            player = [page] { return page->player(); };
        }
        // The spy starts before the wait so a pass through Ended on the way to Error is recorded.
        QSignalSpy states(player(), &VideoPlayer::stateChanged);
        QTRY_VERIFY_WITH_TIMEOUT(player()->state() == VideoPlayer::State::Ended ||
                                     player()->state() == VideoPlayer::State::Error,
                                 20000);
        if (cut) {
            QCOMPARE(player()->state(), VideoPlayer::State::Error);
            // A cut video must never report Ended, even for a moment.
            QVERIFY(!states.contains({QVariant::fromValue(VideoPlayer::State::Ended)}));
            QVERIFY(view->showsError());
        } else {
            QCOMPARE(player()->state(), VideoPlayer::State::Ended);
            QVERIFY(!view->showsError());
            // The length comes from the container, 7500 ms within 100 ms, while the end is taken
            // from the bytes at 6 s without the error sign.
            QVERIFY2(qAbs(player()->length() - 7500) < 100, qPrintable(QString::number(player()->length())));
            // The read-out stands at the end.
            if (playerPage == QLatin1String("demo"))
                QTRY_COMPARE(run.driver.text(QStringLiteral("position")), NewCheck::positionText(7500));
            else
                QCOMPARE(view->timeLabel()->text(), VideoView::clockText(player()->length()) +
                                                        QStringLiteral(" / ") +
                                                        VideoView::clockText(player()->length()));
        }
        QVERIFY(run.driver.messages().isEmpty());
    }

    void removingThePlayerPageStopsIt()
    {
        PlayerRun run;
        run.lectures().sendData(run.video());
        Page* host = nullptr;
        LectureVideoScreen* page = run.openDesktopPlayer(&host);
        VideoPlayer* player = page->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->frames()->framesPresented() >= 3, 10000);
        // Popping and then running the deferred deletes destroys the page now; the player must
        // stop and present no frame over the next 400 ms.
        run.driver.app.navigator.pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(player->state(), VideoPlayer::State::Stopped);
        const int presented = player->frames()->framesPresented();
        QTest::qWait(400);
        QCOMPARE(player->frames()->framesPresented(), presented);
    }

    void aNewerPageKeepsPlayingWhenAnOlderGoes()
    {
        PlayerRun run;
        run.lectures().sendData(run.video());
        Page* olderHost = nullptr;
        LectureVideoScreen* older = run.openDesktopPlayer(&olderHost);
        QTRY_VERIFY_WITH_TIMEOUT(older->player()->isPlaying(), 10000);
        run.lectures().sendData(run.introVideo());
        LectureVideoScreen* newer = run.openDesktopPlayer();
        // Both screens share one player and the newer owns it, so deleting the older host below
        // must not stop it.
        QCOMPARE(newer->player(), older->player());
        QVERIFY(newer->ownsPlayer() && !older->ownsPlayer());
        QTRY_VERIFY_WITH_TIMEOUT(newer->player()->isPlaying(), 10000);
        delete olderHost;
        QVERIFY(newer->player()->isPlaying());
        QCOMPARE(newer->player()->address(), run.introVideo());
    }

    void demoPageReadOut_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("shown");
        // Minutes and whole seconds, seconds cut and not padded, minutes never folded into hours:
        // 65400 gives 1:5 and 3601000 gives 60:1.
        QTest::newRow("start") << 0LL << "0:0";
        QTest::newRow("7 s") << 7000LL << "0:7";
        QTest::newRow("59.9 s") << 59900LL << "0:59";
        QTest::newRow("60 s") << 60000LL << "1:0";
        QTest::newRow("65.4 s") << 65400LL << "1:5";
        QTest::newRow("an hour and a bit") << 3601000LL << "60:1";
    }
    void demoPageReadOut()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, shown);
        QCOMPARE(NewCheck::positionText(ms), shown);
    }

    void demoPageForwardsTenSecondsInWholeMilliseconds()
    {
        // Expected: 12345600 gives 22345, that is 12345 whole units plus 10000, and 0 gives 10000.
        QCOMPARE(NewCheck::forwardTarget(12345600), 22345);
        QCOMPARE(NewCheck::forwardTarget(0), 10000);
    }

    void demoPageWaitsForTheOpening()
    {
        PlayerRun run;
        auto* page = run.driver.open(new NewCheck(run.video()));
        // Right after it opens: the ring, "0:0", only "Restart" enabled, and the player refusing.
        QVERIFY(!page->isReady());
        QCOMPARE(run.driver.text(QStringLiteral("position")), QStringLiteral("0:0"));
        QVERIFY(run.driver.find(QStringLiteral("restart"))->isEnabled());
        QVERIFY(!run.driver.find(QStringLiteral("playPause"))->isEnabled());
        QVERIFY(!run.driver.find(QStringLiteral("forward"))->isEnabled());
        // Before the opening is over, play() is refused and the player stays still.
        page->player()->play();
        QVERIFY(!page->player()->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(page->isReady(), 10000);
        QVERIFY(run.driver.find(QStringLiteral("playPause"))->isEnabled());
        QCOMPARE(run.driver.text(QStringLiteral("playPause")), QStringLiteral("Play"));
        // After the opening the page waits in Idle with "Play" until tapped.
        QCOMPARE(page->player()->state(), VideoPlayer::State::Idle);

        // The label is read at each rebuild, not at each report of the player.
        run.driver.click(QStringLiteral("playPause"));
        // The label still reads "Play" right after the click and once playing, since only a
        // rebuild reads it.
        QCOMPARE(run.driver.text(QStringLiteral("playPause")), QStringLiteral("Play"));
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
        QCOMPARE(run.driver.text(QStringLiteral("playPause")), QStringLiteral("Play"));
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->time() > 500, 10000);
        QTRY_COMPARE(run.driver.text(QStringLiteral("position")),
                     NewCheck::positionText(page->player()->time()));
        // Ten seconds on from under a second of a 6-second video: past its end.
        run.driver.click(QStringLiteral("forward"));
        // The forward click rebuilds, so the label now reads "Pause" and keeps it after the end.
        QCOMPARE(run.driver.text(QStringLiteral("playPause")), QStringLiteral("Pause"));
        QTRY_COMPARE_WITH_TIMEOUT(page->player()->state(), VideoPlayer::State::Ended, 10000);
        QCOMPARE(run.driver.text(QStringLiteral("playPause")), QStringLiteral("Pause"));
        QTRY_COMPARE(run.driver.text(QStringLiteral("position")),
                     NewCheck::positionText(page->player()->length()));
        // "Restart" rebuilds with "Play"; playing again starts near the beginning, under 3 s.
        run.driver.click(QStringLiteral("restart"));
        QCOMPARE(run.driver.text(QStringLiteral("playPause")), QStringLiteral("Play"));
        run.driver.click(QStringLiteral("playPause"));
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
        QVERIFY(page->player()->time() < 3000);
    }

    void demoPageAfterAFailedOpeningOrAnEarlyClose()
    {
        PlayerRun run;
        auto* failed = run.driver.open(new NewCheck(run.video(QStringLiteral("none.mp4"))));
        // A failed opening still counts as ready and enables "Play"; neither "Play" nor "Forward"
        // may then start or move anything.
        QTRY_VERIFY_WITH_TIMEOUT(failed->isReady(), 10000);
        QVERIFY(run.driver.find(QStringLiteral("playPause"))->isEnabled());
        run.driver.click(QStringLiteral("playPause"));
        run.driver.click(QStringLiteral("forward"));
        QCOMPARE(run.driver.text(QStringLiteral("position")), QStringLiteral("0:0"));
        QTest::qWait(300);
        QVERIFY(!failed->player()->isPlaying());

        // Closed before the opening is over: the late completion reaches nothing.
        HttpResponse slow = HttpResponse::text("not a video");
        // A non-video reply held 600 ms keeps the second page's opening pending while it is
        // popped.
        slow.delayMs = 600;
        run.driver.app.service.setResponse(QStringLiteral("/slow.mp4"), slow);
        const int before = run.engine.playerCount();
        auto* early = new NewCheck(run.driver.app.service.baseUrl().toString() + QStringLiteral("/slow.mp4"));
        run.driver.open(early);
        QCOMPARE(run.engine.playerCount(), before + 1);
        run.driver.app.navigator.pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Destroying the page frees its player at once; the 900 ms wait then lets the late reply
        // arrive with no page to reach.
        QCOMPARE(run.engine.playerCount(), before);
        QTest::qWait(900);
    }

    void phoneSpeedsTable()
    {
        QStringList labels;
        // 1.0 reads "Normal", the other speeds a number with at least one decimal and an x.
        for (double speed : LearnPlaylist::speeds)
            labels << SpeedList::label(speed);
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("0.25x"), QStringLiteral("0.5x"), QStringLiteral("0.75x"),
                              QStringLiteral("Normal"), QStringLiteral("1.25x"), QStringLiteral("1.5x"),
                              QStringLiteral("1.75x"), QStringLiteral("2.0x"), QStringLiteral("5.0x")}));
    }

    void phoneSpeedSheetsAndAnotherVideo()
    {
        PlayerRun run(QSize(400, 800));
        auto* page = run.driver.open(new LearnPlaylist({run.video(), QStringLiteral("Sample")}));
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(page->videoView()->framesPainted() >= 1, 10000);
        run.driver.click(QStringLiteral("speedSettings"));
        QVERIFY(page->settingsSheet() && page->settingsSheet()->isOpen());
        QCOMPARE(page->settingsSheet()->panelHeight(), 80);
        auto* speedEntry =
            page->settingsSheet()->findChild<QAbstractButton*>(QStringLiteral("playbackSpeed"));
        QVERIFY(speedEntry);
        speedEntry->click();
        QVERIFY(page->speedSheet() && page->speedSheet()->isOpen());
        auto* list = page->speedSheet()->findChild<SpeedList*>();
        QVERIFY(list);
        QStringList shown;
        for (QLabel* label : list->findChildren<QLabel*>(QStringLiteral("speedLabel")))
            shown << label->text();
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("0.25x"), QStringLiteral("0.5x"), QStringLiteral("0.75x"),
                              QStringLiteral("Normal"), QStringLiteral("1.25x"), QStringLiteral("1.5x"),
                              QStringLiteral("1.75x"), QStringLiteral("2.0x"), QStringLiteral("5.0x")}));
        // The tick stands at Normal.
        auto* normalTick = list->line(3)->findChild<QLabel*>(QStringLiteral("tick"));
        auto* otherTick = list->line(5)->findChild<QLabel*>(QStringLiteral("tick"));
        QVERIFY(normalTick && otherTick);
        QVERIFY(!normalTick->pixmap().isNull());
        QVERIFY(otherTick->pixmap().isNull());

        QSignalSpy speedClosed(page->speedSheet(), &BottomSheet::closed);
        QSignalSpy settingsClosed(page->settingsSheet(), &BottomSheet::closed);
        // Choosing 1.5x sets the page and player rate and closes both sheets, the speed sheet and
        // the settings sheet below it.
        QTest::mouseClick(list->line(5), Qt::LeftButton);
        QCOMPARE(page->selectedSpeed(), 1.5);
        QCOMPARE(page->player()->rate(), 1.5);
        QTRY_VERIFY(speedClosed.count() == 1 && settingsClosed.count() == 1);

        // Another lecture plays at normal speed with the tick back at Normal, on a player of its own.
        const QPointer<VideoPlayer> first = page->player();
        QVERIFY(PlayerRun::tapRow(page, 1));
        QVERIFY(first.isNull());
        QCOMPARE(page->player()->address(), run.introVideo());
        QCOMPARE(page->title(), QStringLiteral("Intro"));
        QCOMPARE(page->selectedSpeed(), 1.0);
        QCOMPARE(page->player()->rate(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
    }

    void phoneKeepsOnePlayerAfterFivePlays()
    {
        PlayerRun run(QSize(400, 800));
        auto* page = run.driver.open(new LearnPlaylist({run.video(), QStringLiteral("Sample")}));
        // Five taps alternate rows 0 and 1, ending on row 0, the sample; only one player may
        // remain, and popping the page frees it.
        for (int i = 0; i < 5; ++i)
            QVERIFY(PlayerRun::tapRow(page, i % 2));
        QCOMPARE(run.engine.playerCount(), 1);
        QCOMPARE(page->player()->address(), run.video());
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
        run.driver.app.navigator.pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(run.engine.playerCount(), 0);
    }

    void phoneWithoutAccessOrAddress()
    {
        PlayerRun run(QSize(400, 800));
        // With no address there is no player at all until a row with a video is tapped.
        auto* empty = run.driver.open(new LearnPlaylist({std::nullopt, QStringLiteral("Nothing")}));
        QVERIFY(!empty->player());
        QCOMPARE(run.engine.playerCount(), 0);
        QVERIFY(PlayerRun::tapRow(empty, 3)); // a row without a video
        QVERIFY(!empty->player());
        QVERIFY(PlayerRun::tapRow(empty, 0));
        QVERIFY(empty->player());
        QCOMPARE(empty->title(), QStringLiteral("Sample"));

        // Access 0 is applied to the open list; once it is rebuilt, tapping a row shows the device
        // message and keeps the current player.
        run.setRecorded(0);
        QTRY_COMPARE(empty->findChildren<LectureRow*>().size() > 0, true);
        VideoPlayer* playing = empty->player();
        QVERIFY(PlayerRun::tapRow(empty, 1));
        QCOMPARE(
            run.driver.messages().last(),
            QStringLiteral(
                "You are not allowed to view lecture from this device. Please contact your administrator."));
        QCOMPARE(empty->player(), playing);
    }

    void phonePausesOutOfSightAndResumesInFullSight()
    {
        PlayerRun run(QSize(400, 500));
        LearnPlaylist* page = run.openLongList();
        QVERIFY(page);
        QScrollBar* scroll = page->scrollArea()->verticalScrollBar();
        QTRY_COMPARE(page->visibleFraction(), 1.0);

        // Partly visible changes nothing.
        scroll->setValue(60);
        QVERIFY(page->visibleFraction() > 0 && page->visibleFraction() < 1);
        QTest::qWait(100);
        QVERIFY(page->player()->isPlaying());
        QVERIFY(!page->isAutoPaused());

        scroll->setValue(scroll->maximum());
        QCOMPARE(page->visibleFraction(), 0.0);
        QVERIFY(page->isAutoPaused());
        QTRY_COMPARE_WITH_TIMEOUT(page->player()->state(), VideoPlayer::State::Paused, 5000);
        // Partial sight is not enough to resume; only full sight at 0 plays again.
        scroll->setValue(60);
        QTest::qWait(100);
        QCOMPARE(page->player()->state(), VideoPlayer::State::Paused);
        scroll->setValue(0);
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 5000);
        QVERIFY(!page->isAutoPaused());

        // Paused by the student before it went out of sight: it plays again in full sight.
        page->player()->pause();
        QTRY_COMPARE_WITH_TIMEOUT(page->player()->state(), VideoPlayer::State::Paused, 5000);
        // Both scroll changes happen in the same turn, out of sight and straight back into full
        // sight.
        scroll->setValue(scroll->maximum());
        scroll->setValue(0);
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 5000);
    }

    // "Play" on a row while the player is scrolled out of sight: the new video is paused from its first
    // visibility report, before it sounds, and plays once the player is back in full sight.
    void phoneHoldsAVideoStartedOutOfSight()
    {
        PlayerRun run(QSize(400, 500));
        LearnPlaylist* page = run.openLongList();
        QVERIFY(page);
        QScrollBar* scroll = page->scrollArea()->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(page->player()->state(), VideoPlayer::State::Paused, 5000);

        // The last row, in sight at the bottom of the list.
        QVERIFY(PlayerRun::tapRow(page, 11));
        VideoPlayer* started = page->player();
        QCOMPARE(started->address(), run.introVideo());
        QSignalSpy states(started, &VideoPlayer::stateChanged);
        QTRY_COMPARE(page->visibleFraction(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(started->state(), VideoPlayer::State::Paused, 10000);
        QVERIFY(page->isAutoPaused());
        // The new player must never report Playing and must stay at 0 ms while out of sight.
        QVERIFY(!states.contains({QVariant::fromValue(VideoPlayer::State::Playing)}));
        QTest::qWait(300);
        QCOMPARE(started->state(), VideoPlayer::State::Paused);
        QCOMPARE(started->time(), 0);

        scroll->setValue(0);
        QTRY_VERIFY_WITH_TIMEOUT(started->isPlaying(), 5000);
        QVERIFY(!page->isAutoPaused());
        QTRY_VERIFY_WITH_TIMEOUT(started->time() > 0, 5000);
    }

    void logoutStopsEveryPlayerAndForgetsTheVideo()
    {
        PlayerRun run(QSize(400, 800));
        run.lectures().sendData(run.video());
        LectureVideoScreen* desktop = run.openDesktopPlayer();
        auto* phone = run.driver.open(new LearnPlaylist({run.video(), QStringLiteral("Sample")}));
        QTRY_VERIFY_WITH_TIMEOUT(desktop->player()->isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(phone->player()->isPlaying(), 10000);
        // The pages may go with the stack; their players are watched on their own.
        VideoPlayer* lecturePlayer = desktop->player();
        // The phone player may be deleted during logout, hence the QPointer; the lecture player
        // belongs to the engine and stays valid.
        const QPointer<VideoPlayer> phonePlayer = phone->player();
        QCoro::waitFor(SessionEnder::endSession(false));
        QVERIFY(!lecturePlayer->isPlaying());
        // Both players must be stopped and the holder's current video forgotten.
        QVERIFY(!phonePlayer || !phonePlayer->isPlaying());
        QVERIFY(!run.lectures().currentVideo());
    }

    void phoneFullScreenIsAWindowOfItsOwn()
    {
        PlayerRun run(QSize(400, 800));
        auto* page = run.driver.open(new LearnPlaylist({run.video(), QStringLiteral("Sample")}));
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
        run.driver.click(QStringLiteral("videoFullScreen"));
        QWidget* window = page->fullScreenWindow();
        QVERIFY(window && window->isWindow() && window->isVisible());
        auto* view = window->findChild<VideoView*>();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->framesPainted() >= 1, 10000);
        // Closing full screen leaves no window and playback running.
        page->closeFullScreen();
        QVERIFY(!page->fullScreenWindow());
        QVERIFY(page->player()->isPlaying());

        // Closed by the window manager, it opens again from the button.
        run.driver.click(QStringLiteral("videoFullScreen"));
        QVERIFY(page->fullScreenWindow());
        // A close from outside must still let the button open a new, visible window.
        page->fullScreenWindow()->close();
        run.driver.click(QStringLiteral("videoFullScreen"));
        QVERIFY(page->fullScreenWindow() && page->fullScreenWindow()->isVisible());
        QVERIFY(page->player()->isPlaying());
    }

    // A page covered while its video still opens keeps it paused until it is uncovered.
    void aCoveredPageHoldsItsOpeningVideo_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop player") << false;
        QTest::newRow("phone player") << true;
    }
    void aCoveredPageHoldsItsOpeningVideo()
    {
        QFETCH(bool, phone);
        PlayerRun run(phone ? QSize(400, 800) : QSize(1000, 700));
        // The reply is held 1.5 s so the player is still starting when a page is pushed over it.
        const QString slow = run.slowVideo(1500);
        VideoPlayer* player = nullptr;
        if (phone) {
            player = run.driver.open(new LearnPlaylist({slow, QStringLiteral("Slow")}))->player();
        } else {
            run.lectures().sendData(slow);
            // The desktop screen is opened directly here rather than in a pane page.
            player = run.driver.open(new LectureVideoScreen)->player();
        }
        QVERIFY(player && player->isStarting());
        run.driver.app.navigator.push(new Page);
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), VideoPlayer::State::Paused, 10000);
        // The picture stands still (libVLC shows the paused one again now and then).
        const qint64 at = player->time();
        QTest::qWait(500);
        QCOMPARE(player->state(), VideoPlayer::State::Paused);
        QCOMPARE(player->time(), at);

        run.driver.app.navigator.pop();
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player->time() > at, 10000);
    }
};

QTEST_MAIN(TestDemoLecturePlayers)
#include "tst_demo_lecture_players.moc"
