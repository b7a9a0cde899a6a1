/*
 * UI tests that drive the application's own pages against the demo service. Each test signs in by
 * typing, moves through the shell by clicking, opens a subject whose recorded lectures include a
 * video, and checks playback, the player's speed and what happens when the page is left. Road
 * bundles the video engine with the page client and gives the tests access to the provider those
 * pages fill. The messenger spy is created after sign-in, so the final zero count covers only the
 * lecture flow.
 */
#include "demo_service.h"
#include "support/pages/demo_pages_app.h"

#include "core/session.h"
#include "lectures/desktop/all_lecture_screen.h"
#include "lectures/desktop/lecture_video_screen.h"
#include "lectures/desktop/new_check.h"
#include "lectures/lecture_proveder.h"
#include "lectures/mobile/learn_playlist.h"
#include "lectures/pages/lecture_row.h"
#include "lectures/pages/subject_tile.h"
#include "platform/video_engine.h"
#include "platform/video_frame_sink.h"
#include "platform/video_player.h"
#include "shell/desktop/dashboard.h"
#include "shell/desktop/dashboard_notification_card.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_content.h"
#include "shell/pages/menue_row.h"
#include "widgets/bottom_sheet.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/pane_table.h"
#include "widgets/speed_list.h"
#include "widgets/text_button.h"
#include "widgets/video_view.h"

#include <QCoroTask>
#include <QPushButton>
#include <QtTest>

namespace {

// A client against the demo service as the application runs it, with the real pages and a real libVLC
// whose instance the first player waits for. The student signs in by typing and clicking.
struct Road {
    // The engine member is declared before client, so it is built first and destroyed last, and
    // the pages never see it missing.
    Road(const QString& deviceType, QSize window)
        : client(deviceType, window)
    {
        // The registry gets the address of this engine rather than a new one, so the tests can
        // read the same lecturePlayer and playerCount that the pages use.
        app.registry.provide<VideoEngine>(&engine);
    }
    LectureProveder& lectures() { return app.registry.get<LectureProveder>(); }

    // findChildren searches recursively and includes hidden widgets; only visible tiles are kept,
    // in findChildren order, and the tests index into that order.
    static QList<SubjectTile*> tiles(QWidget* in)
    {
        QList<SubjectTile*> shown;
        for (SubjectTile* tile : in->findChildren<SubjectTile*>())
            if (tile->isVisible())
                shown << tile;
        return shown;
    }
    // Filters like tiles; a row's position here is expected to match its lecture's index in
    // recordedLectures once the counts agree.
    static QList<LectureRow*> rows(QWidget* in)
    {
        QList<LectureRow*> shown;
        for (LectureRow* row : in->findChildren<LectureRow*>())
            if (row->isVisible())
                shown << row;
        return shown;
    }
    // The position of the first recorded lecture with a video.
    int playable()
    {
        const auto& list = lectures().recordedLectures();
        // videos is optional and only its presence is tested. For example, lectures [no video,
        // video, video] give 1, and an empty or video-less list gives -1.
        for (int i = 0; i < list.size(); ++i)
            if (list[i].videos)
                return i;
        return -1;
    }

    VideoEngine engine; // outlives the pages
    DemoPagesApp client;
    PageTestApp& app = client.app;
};

// Clicks 5 pixels in from the row's right edge, half way down; the entry name becomes the failure
// message when no row matches.
void tapMenu(LayoutScreen* layout, const QString& entry)
{
    MenueRow* row = layout->sideMenu()->row(entry);
    QVERIFY2(row, qPrintable(entry));
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
}

} // namespace

class TestDemoLectureRoad : public QObject {
    Q_OBJECT
private slots:
    void desktopLearnPlayAndLeave()
    {
        Road road(QStringLiteral("Windows"), QSize(1300, 850));
        QVERIFY(road.client.signInByTyping());
        QSignalSpy shown(&road.app.messenger, &Messenger::shown);
        auto* layout = qobject_cast<LayoutScreen*>(road.app.navigator.top());
        QVERIFY(layout);
        tapMenu(layout, QStringLiteral("Learn"));
        // QTRY polls with the event loop running until the pane host reports the new pane or the
        // default timeout passes.
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("AllLectureScreen"));
        QTRY_VERIFY(layout->paneHost()->pane() && !Road::tiles(layout->paneHost()->pane()).isEmpty());

        // A recorded subject with a playable lecture.
        int row = -1;
        // The tile list is read again on every pass, and the loop ends at the first subject that
        // has a playable lecture.
        for (int i = 0; row < 0 && i < Road::tiles(layout->paneHost()->pane()).size(); ++i) {
            QWidget* pane = layout->paneHost()->pane();
            QTest::mouseClick(Road::tiles(pane).at(i), Qt::LeftButton);
            QTRY_VERIFY(!road.lectures().isLoading());
            // Waits until the row widgets match the loaded list one to one, so the index from
            // playable() selects the right row.
            QTRY_COMPARE(Road::rows(pane).size(), road.lectures().recordedLectures().size());
            row = road.playable();
            if (row < 0) {
                // Without a playable lecture, the recordedToggle button is clicked before the next
                // tile is tried.
                auto* toggle = pane->findChild<QPushButton*>(QStringLiteral("recordedToggle"));
                QVERIFY(toggle);
                toggle->click();
            }
        }
        QVERIFY(row >= 0);
        Road::rows(layout->paneHost()->pane()).at(row)->button()->click();
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("LectureVideoScreen"));
        QTRY_VERIFY(qobject_cast<LectureVideoScreen*>(layout->paneHost()->pane()));
        auto* player = qobject_cast<LectureVideoScreen*>(layout->paneHost()->pane());
        // Three painted frames, within 10 seconds, show that decoding and drawing actually run.
        QTRY_VERIFY_WITH_TIMEOUT(player->videoView()->framesPainted() >= 3, 10000);
        VideoPlayer& lecturePlayer = road.engine.lecturePlayer();
        // The engine's lecture player must hold exactly the chosen lecture's video address.
        QCOMPARE(lecturePlayer.address(), *road.lectures().recordedLectures().at(row).videos);

        // Another pane: the sound stops at once and no frame follows.
        tapMenu(layout, QStringLiteral("Home"));
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("Dashboard"));
        // Checked without waiting: playback must already be off once the dashboard is shown, while
        // the Stopped state may come later.
        QVERIFY(!lecturePlayer.isPlaying());
        QTRY_COMPARE(lecturePlayer.state(), VideoPlayer::State::Stopped);
        // The presented-frame count is taken once, and after 400 ms it must be unchanged, so no
        // frame reached the sink after leaving.
        const int presented = lecturePlayer.frames()->framesPresented();
        QTest::qWait(400);
        QCOMPARE(lecturePlayer.frames()->framesPresented(), presented);
        QCOMPARE(shown.count(), 0);
    }

    // The dashboard's "View all" of the notifications opens the demo page, which plays the introduction
    // video from the media storage.
    void desktopIntroductionVideoFromTheDashboard()
    {
        // Same desktop setup as the first test.
        Road road(QStringLiteral("Windows"), QSize(1300, 850));
        QVERIFY(road.client.signInByTyping());
        auto* layout = qobject_cast<LayoutScreen*>(road.app.navigator.top());
        QVERIFY(layout);
        Dashboard* dashboard = nullptr;
        // The assignment sits inside the polled condition, so dashboard is fetched again on every
        // try until the pane is a Dashboard with content.
        QTRY_VERIFY((dashboard = qobject_cast<Dashboard*>(layout->paneHost()->pane())) &&
                    dashboard->content());
        QTest::mouseClick(dashboard->content()->notificationCard()->viewAllLink(), Qt::LeftButton);
        // Checked at once, without polling: the click must push the NewCheck page synchronously.
        auto* demo = qobject_cast<NewCheck*>(road.app.navigator.top());
        QVERIFY(demo);
        // The address is the session's media base URL followed by a fixed path.
        QCOMPARE(demo->player()->address(),
                 session().mediaBaseUrl +
                     QStringLiteral("/lectures/videos/00_Introduction_To_Quorvia-1.mp4"));
        // Readiness may take up to 10 seconds; after it the player must be prepared and report a
        // length above 5000.
        QTRY_VERIFY_WITH_TIMEOUT(demo->isReady(), 10000);
        QVERIFY(demo->player()->isPrepared());
        QVERIFY(demo->player()->length() > 5000);
        auto* play = demo->findChild<QAbstractButton*>(QStringLiteral("playPause"));
        QVERIFY(play);
        // Playback is started by clicking the playPause button, and it must be playing within 10
        // seconds.
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(demo->player()->isPlaying(), 10000);
    }

    void phoneLearnPlaylistSpeedAndAnotherVideo()
    {
        // An Android device type with a narrow window; this test expects the Home page on top
        // after sign-in, not a LayoutScreen.
        Road road(QStringLiteral("Android"), QSize(420, 860));
        QVERIFY(road.client.signInByTyping());
        QSignalSpy shown(&road.app.messenger, &Messenger::shown);
        // The home page's Learn card starts the pair of loads and opens the page.
        auto* home = qobject_cast<Home*>(road.app.navigator.top());
        QVERIFY(home);
        // The Learn card is searched only after the content exists and the spinner is gone.
        QTRY_VERIFY(home->content() && !home->showsSpinner());
        auto* learnCard = home->content()->findChild<QAbstractButton*>(QStringLiteral("Learn"));
        QVERIFY(learnCard);
        QTest::mouseClick(learnCard, Qt::LeftButton);
        Page* learn = road.app.navigator.top();
        QCOMPARE(learn->pageName(), QStringLiteral("LearnScreen"));
        auto* recordedTab = learn->findChild<QPushButton*>(QStringLiteral("recordedTab"));
        QVERIFY(recordedTab);
        QTest::mouseClick(recordedTab, Qt::LeftButton);
        QTRY_VERIFY(!Road::tiles(learn).isEmpty());

        int row = -1;
        // Each tile opens a RecordedLecturesScreen. When it has no playable lecture, the page is
        // popped so the next tile is clicked on the Learn page again.
        for (int i = 0; row < 0 && i < Road::tiles(learn).size(); ++i) {
            QTest::mouseClick(Road::tiles(learn).at(i), Qt::LeftButton);
            QTRY_COMPARE(road.app.navigator.top()->pageName(), QStringLiteral("RecordedLecturesScreen"));
            QTRY_VERIFY(!road.lectures().isLoading());
            row = road.playable();
            if (row < 0)
                road.app.navigator.pop();
        }
        QVERIFY(row >= 0);
        Page* recorded = road.app.navigator.top();
        QTRY_COMPARE(Road::rows(recorded).size(), road.lectures().recordedLectures().size());
        Road::rows(recorded).at(row)->button()->click();
        auto* playlist = qobject_cast<LearnPlaylist*>(road.app.navigator.top());
        QVERIFY(playlist);
        // One painted frame is enough here before the speed menu is used.
        QTRY_VERIFY_WITH_TIMEOUT(playlist->videoView()->framesPainted() >= 1, 10000);

        auto* settings = playlist->findChild<QWidget*>(QStringLiteral("speedSettings"));
        QVERIFY(settings);
        QTest::mouseClick(settings, Qt::LeftButton);
        QVERIFY(playlist->settingsSheet());
        auto* speedEntry =
            playlist->settingsSheet()->findChild<QAbstractButton*>(QStringLiteral("playbackSpeed"));
        QVERIFY(speedEntry);
        speedEntry->click();
        QVERIFY(playlist->speedSheet());
        auto* speeds = playlist->speedSheet()->findChild<SpeedList*>();
        QVERIFY(speeds);
        QTest::mouseClick(speeds->line(5), Qt::LeftButton);
        QCOMPARE(playlist->player()->rate(), 1.5);

        // Another video of the list: normal speed, one player.
        int other = -1;
        const auto& list = road.lectures().recordedLectures();
        // The loop keeps overwriting other, so it ends as the last index that has a video and
        // differs from row.
        for (int i = 0; i < list.size(); ++i)
            if (i != row && list[i].videos)
                other = i;
        QVERIFY(other >= 0);
        QTRY_COMPARE(Road::rows(playlist).size(), list.size());
        Road::rows(playlist).at(other)->button()->click();
        // After switching to another video, the speed goes back to 1.0 and the engine still holds
        // a single player.
        QCOMPARE(playlist->selectedSpeed(), 1.0);
        QCOMPARE(playlist->player()->rate(), 1.0);
        QCOMPARE(road.engine.playerCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(playlist->player()->isPlaying(), 10000);

        // Leaving the page releases its player.
        auto* back = playlist->findChild<QAbstractButton*>(QStringLiteral("backButton"));
        QVERIFY(back);
        back->click();
        // Delivers the pending deferred deletions now, so objects released with deleteLater are
        // gone before the player count is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(road.engine.playerCount(), 0);
        QCOMPARE(shown.count(), 0);
    }
};

// QTEST_MAIN supplies main(). The moc include that follows is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestDemoLectureRoad)
#include "tst_demo_lecture_road.moc"
