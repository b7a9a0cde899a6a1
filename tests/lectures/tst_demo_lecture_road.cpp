#include "demo_service.h"
#include "support/pages/page_test_app.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "lectures/desktop/all_lecture_screen.h"
#include "lectures/desktop/lecture_video_screen.h"
#include "lectures/lecture_proveder.h"
#include "lectures/mobile/learn_playlist.h"
#include "lectures/pages/lecture_row.h"
#include "lectures/pages/subject_tile.h"
#include "platform/video_engine.h"
#include "platform/video_frame_sink.h"
#include "platform/video_player.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_row.h"
#include "shell/desktop/menue_screen.h"
#include "shell/desktop/pane_host.h"
#include "widgets/bottom_sheet.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/pane_table.h"
#include "widgets/speed_list.h"
#include "widgets/video_view.h"

#include <QCoroTask>
#include <QPushButton>
#include <QtTest>

namespace {

// A signed-in client against the demo service, with the real pages and a real libVLC.
struct Road {
    explicit Road(const QString& deviceType)
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        if (!demo.listen(0) || !QCoro::waitFor(engine.initialise()))
            qFatal("no demo service or no libVLC");
        app.registry.provide<PaneTable>(&panes);
        app.registry.provide<VideoEngine>(&engine);
        HolderTable::registerAll(app.registry);
        AppPages::registerAll(app.navigator, panes);
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().mediaBaseUrl = origin + QStringLiteral("/media");
        session().deviceType = deviceType;
        session().studentId = 1;
        session().customersId = 1;
        session().apiToken = QStringLiteral("demo-token");
        app.navigator.push(new Page);
        app.navigator.show();
    }
    LectureProveder& lectures() { return app.registry.get<LectureProveder>(); }

    // The first visible tile whose subject has a playable lecture; loads each in turn.
    static QList<SubjectTile*> tiles(QWidget* in)
    {
        QList<SubjectTile*> shown;
        for (SubjectTile* tile : in->findChildren<SubjectTile*>())
            if (tile->isVisible())
                shown << tile;
        return shown;
    }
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
        const auto& list = app.registry.get<LectureProveder>().recordedLectures();
        for (int i = 0; i < list.size(); ++i)
            if (list[i].videos)
                return i;
        return -1;
    }

    DemoService demo;
    VideoEngine engine;
    PaneTable panes;
    PageTestApp app;
};

void tapMenu(LayoutScreen* layout, const QString& entry)
{
    MenueRow* row = layout->sideMenu()->row(entry);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
}

} // namespace

class TestDemoLectureRoad : public QObject {
    Q_OBJECT
private slots:
    void desktopLearnPlayAndLeave()
    {
        Road road(QStringLiteral("Windows"));
        road.app.navigator.resize(1300, 850);
        QSignalSpy shown(&road.app.messenger, &Messenger::shown);
        road.app.navigator.open(QStringLiteral("LayoutScreen"));
        auto* layout = qobject_cast<LayoutScreen*>(road.app.navigator.top());
        QVERIFY(layout);
        tapMenu(layout, QStringLiteral("Learn"));
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("AllLectureScreen"));
        QTRY_VERIFY(layout->paneHost()->pane() && !Road::tiles(layout->paneHost()->pane()).isEmpty());

        // A recorded subject with a playable lecture.
        int row = -1;
        for (int i = 0; row < 0 && i < Road::tiles(layout->paneHost()->pane()).size(); ++i) {
            QWidget* pane = layout->paneHost()->pane();
            QTest::mouseClick(Road::tiles(pane).at(i), Qt::LeftButton);
            QTRY_VERIFY(!road.lectures().isLoading());
            QTRY_COMPARE(Road::rows(pane).size(), road.lectures().recordedLectures().size());
            row = road.playable();
            if (row < 0)
                pane->findChild<QPushButton*>(QStringLiteral("recordedToggle"))->click();
        }
        QVERIFY(row >= 0);
        Road::rows(layout->paneHost()->pane()).at(row)->button()->click();
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("LectureVideoScreen"));
        QTRY_VERIFY(qobject_cast<LectureVideoScreen*>(layout->paneHost()->pane()));
        auto* player = qobject_cast<LectureVideoScreen*>(layout->paneHost()->pane());
        QTRY_VERIFY_WITH_TIMEOUT(player->videoView()->framesPainted() >= 3, 10000);
        VideoPlayer& lecturePlayer = road.engine.lecturePlayer();
        QCOMPARE(lecturePlayer.address(), *road.lectures().recordedLectures().at(row).videos);

        // Another pane: the sound stops at once and no frame follows.
        tapMenu(layout, QStringLiteral("Home"));
        QTRY_COMPARE(layout->paneHost()->paneName(), QStringLiteral("Dashboard"));
        QVERIFY(!lecturePlayer.isPlaying());
        QTRY_COMPARE(lecturePlayer.state(), VideoPlayer::State::Stopped);
        const int presented = lecturePlayer.frames()->framesPresented();
        QTest::qWait(400);
        QCOMPARE(lecturePlayer.frames()->framesPresented(), presented);
        QCOMPARE(shown.count(), 0);
    }

    void phoneLearnPlaylistSpeedAndAnotherVideo()
    {
        Road road(QStringLiteral("Android"));
        road.app.navigator.resize(420, 860);
        QSignalSpy shown(&road.app.messenger, &Messenger::shown);
        // The phone home's Learn card starts the pair of loads, then pushes the page.
        road.lectures().loadSubjectData();
        road.lectures().loadLiveLecturesData();
        Page* learn = road.app.navigator.open(QStringLiteral("LearnScreen"));
        QVERIFY(learn);
        QTest::mouseClick(learn->findChild<QPushButton*>(QStringLiteral("recordedTab")), Qt::LeftButton);
        QTRY_VERIFY(!Road::tiles(learn).isEmpty());

        int row = -1;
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
        QTRY_VERIFY_WITH_TIMEOUT(playlist->videoView()->framesPainted() >= 1, 10000);

        QTest::mouseClick(playlist->findChild<QWidget*>(QStringLiteral("speedSettings")), Qt::LeftButton);
        playlist->settingsSheet()->findChild<QAbstractButton*>(QStringLiteral("playbackSpeed"))->click();
        QTest::mouseClick(playlist->speedSheet()->findChild<SpeedList*>()->line(5), Qt::LeftButton);
        QCOMPARE(playlist->player()->rate(), 1.5);

        // Another video of the list: normal speed, one player.
        int other = -1;
        const auto& list = road.lectures().recordedLectures();
        for (int i = 0; i < list.size(); ++i)
            if (i != row && list[i].videos)
                other = i;
        QVERIFY(other >= 0);
        QTRY_COMPARE(Road::rows(playlist).size(), list.size());
        Road::rows(playlist).at(other)->button()->click();
        QCOMPARE(playlist->selectedSpeed(), 1.0);
        QCOMPARE(playlist->player()->rate(), 1.0);
        QCOMPARE(road.engine.playerCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(playlist->player()->isPlaying(), 10000);

        // Leaving the page releases its player.
        playlist->findChild<QAbstractButton*>(QStringLiteral("backButton"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(road.engine.playerCount(), 0);
        QCOMPARE(shown.count(), 0);
    }
};

QTEST_MAIN(TestDemoLectureRoad)
#include "tst_demo_lecture_road.moc"
