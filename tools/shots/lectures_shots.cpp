// The lectures' pictures: the desktop "Learn" pane (subject tiles, upcoming lectures, a subject's
// recorded lectures), the desktop player and the demo video page showing a decoded frame of the sample
// video, and on phones the "Learn" tabs, a subject's lectures, the player with its two speed sheets.
#include "shots.h"

#include "core/session.h"
#include "lectures/desktop/lecture_video_screen.h"
#include "lectures/desktop/new_check.h"
#include "lectures/lecture_proveder.h"
#include "lectures/mobile/learn_playlist.h"
#include "lectures/pages/lecture_row.h"
#include "lectures/pages/subject_tile.h"
#include "platform/video_engine.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/pane_host.h"
#include "shell/menue_proveder.h"
#include "widgets/bottom_sheet.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/video_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoroTask>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace {

using namespace shots;

// Collects the children of type W anywhere under the widget that are visible, in findChildren
// order. Hidden ones, such as those on a tab not showing, are left out, so the callers can pair
// the i-th shown row with the i-th recorded lecture.
template<class W> QList<W*> shown(QWidget* in)
{
    QList<W*> widgets;
    for (W* widget : in->findChildren<W*>())
        if (widget->isVisible())
            widgets << widget;
    return widgets;
}

void loadLists(LectureProveder& lectures)
{
    // Both requests are started before either is awaited, so the subjects and the live lectures
    // load at the same time; the two waits then only block until each has finished.
    QCoro::Task<> subjects = lectures.loadSubjectData();
    QCoro::Task<> live = lectures.loadLiveLecturesData();
    QCoro::waitFor(std::move(subjects));
    QCoro::waitFor(std::move(live));
}

// The first subject whose recorded lectures include a video, loaded.
void loadPlayableSubject(LectureProveder& lectures)
{
    // Returns as soon as a subject's lectures include one with videos; if none has any, the last
    // subject's lectures stay loaded.
    for (const lectures::SubjectListModel& subject : lectures.subjects()) {
        // A subject without an id is asked for as id 0.
        QCoro::waitFor(lectures.loadRecordedVideo(subject.id.value_or(0)));
        for (const lectures::RecordedListData& lecture : lectures.recordedLectures())
            if (lecture.videos)
                return;
    }
}

// The desktop order: subjects pane, upcoming lectures, a subject's recorded lectures, the player
// on a decoded frame, a player whose video fails, then the demo video page.
void shootDesktop(const Shots& shots, ShotApp& app)
{
    const QString look = app.look.name;
    LectureProveder& lectures = app.registry.get<LectureProveder>();
    MenueProveder& menu = app.registry.get<MenueProveder>();
    // "Learn" is chosen and the lists are loaded before the layout opens, so the pane it builds
    // already has its tiles.
    menu.updateScreen(QStringLiteral("Learn"));
    loadLists(lectures);
    app.showNavigator();
    auto* layout = qobject_cast<LayoutScreen*>(app.navigator.open(QStringLiteral("LayoutScreen")));
    if (!layout)
        qFatal("no layout page");
    // The pane may be built only after open returns, so this waits up to 3 s for it before the
    // first picture.
    waitUntil([&] { return layout->paneHost()->pane() != nullptr; }, 3000);
    wait(400);
    shots.save(app.navigator, QStringLiteral("learn-subjects-") + look);
    QWidget* pane = layout->paneHost()->pane();
    // The two toggles are found by object name inside the pane.
    pane->findChild<QPushButton*>(QStringLiteral("upcomingToggle"))->click();
    wait(300);
    shots.save(app.navigator, QStringLiteral("learn-upcoming-") + look);
    pane->findChild<QPushButton*>(QStringLiteral("recordedToggle"))->click();
    wait(200);
    QList<SubjectTile*> tiles = shown<SubjectTile>(pane);
    // Clicking the first shown subject tile loads that subject's recorded lectures; the wait below
    // lasts until the provider stops loading.
    QTest::mouseClick(tiles.first(), Qt::LeftButton);
    waitUntil([&] { return !lectures.isLoading(); }, 3000);
    wait(300);
    shots.save(app.navigator, QStringLiteral("learn-recorded-") + look);

    QList<LectureRow*> rows = shown<LectureRow>(pane);
    for (int i = 0; i < rows.size(); ++i) {
        // value(i) stays within the list even if there are more shown rows than lectures. Only a
        // lecture with videos is clicked, so the player has something to decode.
        if (lectures.recordedLectures().value(i).videos) {
            rows[i]->button()->click();
            break;
        }
    }
    // The click replaces the pane's page with the player, so the host's pane is polled until it is
    // one.
    waitUntil([&] { return qobject_cast<LectureVideoScreen*>(layout->paneHost()->pane()) != nullptr; }, 3000);
    auto* player = qobject_cast<LectureVideoScreen*>(layout->paneHost()->pane());
    if (!player)
        qFatal("the player did not open");
    // At least 25 painted frames, so the picture shows the decoded video rather than an empty
    // view; up to 8 s.
    waitUntil([&] { return player->videoView()->framesPainted() >= 25; }, 8000);
    shots.save(app.navigator, QStringLiteral("LectureVideoScreen-") + look);
    // The pane is switched away from the player before the layout page is popped.
    menu.updateScreen(QStringLiteral("Home"));
    wait(200);
    app.navigator.pop();

    // A lecture whose video cannot be opened: the error sign, and the list below still usable.
    lectures.sendData(shots.origin + QStringLiteral("/media/videos/none.mp4"));
    // The URL above goes to the provider before this player is built, and the player is pushed as
    // a page of its own rather than through the layout.
    auto* failed = new LectureVideoScreen;
    app.navigator.push(failed);
    waitUntil([&] { return failed->videoView()->showsError(); }, 8000);
    wait(200);
    shots.save(app.navigator, QStringLiteral("LectureVideoScreen-error-") + look);
    app.navigator.pop();

    auto* demo = new NewCheck(NewCheck::introVideoUrl());
    app.navigator.push(demo);
    // Saved right after the push, before isReady, to show the page while the video is still
    // opening.
    shots.save(app.navigator, QStringLiteral("NewCheck-opening-") + look);
    waitUntil([&] { return demo->isReady(); }, 8000);
    wait(200);
    shots.save(app.navigator, QStringLiteral("NewCheck-ready-") + look);
    demo->findChild<QAbstractButton*>(QStringLiteral("playPause"))->click();
    // Playback runs until the player's time passes 1500 before the restart button is pressed.
    waitUntil([&] { return demo->player()->time() > 1500; }, 8000);
    demo->findChild<QAbstractButton*>(QStringLiteral("restart"))->click(); // reads "Pause" now
    wait(300);
    shots.save(app.navigator, QStringLiteral("NewCheck-playing-") + look);
    app.navigator.pop();
}

void shootPhone(const Shots& shots, ShotApp& app)
{
    const QString look = app.look.name;
    LectureProveder& lectures = app.registry.get<LectureProveder>();
    // Index 0 opens the page on the upcoming tab, which the first picture shows.
    session().learnTabIndex = 0;
    loadLists(lectures);
    app.showNavigator();
    Page* learn = app.navigator.open(QStringLiteral("LearnScreen"));
    wait(300);
    shots.save(app.navigator, QStringLiteral("LearnScreen-upcoming-") + look);
    learn->findChild<QPushButton*>(QStringLiteral("recordedTab"))->click();
    wait(300);
    shots.save(app.navigator, QStringLiteral("LearnScreen-recorded-") + look);
    // Opened again after a subject was chosen, by a student who has used the Tab key: on "Recorded
    // Lectures", the other tab not drawn as focused.
    QKeyEvent tabKey(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent to the page before it is popped.
    QApplication::sendEvent(learn, &tabKey);
    app.navigator.pop();
    // The index is read when the page is built, so it is set to 1 only around this open and put
    // back to 0 at once for later opens.
    session().learnTabIndex = 1;
    app.navigator.open(QStringLiteral("LearnScreen"));
    session().learnTabIndex = 0;
    wait(300);
    shots.save(app.navigator, QStringLiteral("LearnScreen-reopened-") + look);

    // Done before the list page opens, so the page lists lectures with a video to click.
    loadPlayableSubject(lectures);
    Page* recorded = app.navigator.open(QStringLiteral("RecordedLecturesScreen"));
    wait(300);
    shots.save(app.navigator, QStringLiteral("RecordedLecturesScreen-") + look);
    QList<LectureRow*> rows = shown<LectureRow>(recorded);
    for (int i = 0; i < rows.size(); ++i) {
        if (lectures.recordedLectures().value(i).videos) {
            rows[i]->button()->click();
            break;
        }
    }
    // The phone player is expected on top right after the click, without a wait.
    auto* playlist = qobject_cast<LearnPlaylist*>(app.navigator.top());
    if (!playlist)
        qFatal("the phone player did not open");
    waitUntil([&] { return playlist->videoView()->framesPainted() >= 25; }, 8000);
    shots.save(app.navigator, QStringLiteral("LearnPlaylist-") + look);
    // The settings sheet and then the speed sheet are each given 400 ms before their picture; 1.5
    // is then chosen before the player is popped.
    playlist->openSettings();
    wait(400);
    shots.save(app.navigator, QStringLiteral("LearnPlaylist-settings-") + look);
    playlist->openSpeeds();
    wait(400);
    shots.save(app.navigator, QStringLiteral("LearnPlaylist-speeds-") + look);
    playlist->chooseSpeed(1.5);
    wait(400);
    app.navigator.pop();

    // A video that cannot be opened, under a long title.
    auto* failed =
        new LearnPlaylist({shots.origin + QStringLiteral("/media/videos/none.mp4"),
                           QStringLiteral("Time and work: pipes, cisterns and the shortcuts that save "
                                          "a minute in the quantitative section")});
    app.navigator.push(failed);
    waitUntil([&] { return failed->videoView()->showsError(); }, 8000);
    wait(200);
    shots.save(app.navigator, QStringLiteral("LearnPlaylist-error-") + look);
    // Three pops: the failed player, the recorded lectures page and the second "Learn" page; the
    // first one was popped earlier.
    app.navigator.pop();
    app.navigator.pop();
    app.navigator.pop();
}

void shootLectures(const Shots& shots)
{
    // Made as the application makes it: the first player waits for its instance.
    VideoEngine engine;
    for (const Look& look : looks()) {
        auto app = shots.app(look);
        // One engine outlives every look and is handed to each fixture's registry.
        app->registry.provide<VideoEngine>(&engine);
        // The session is shared by the fixtures, so the token is set again for each look.
        session().apiToken = QStringLiteral("demo-token");
        if (look.isPhone())
            shootPhone(shots, *app);
        else
            shootDesktop(shots, *app);
    }
}

const Shooter shooter{"lectures", shootLectures};

} // namespace
