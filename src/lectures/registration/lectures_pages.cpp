/*
 * Fills the feature's routing tables. Two desktop screens go into the pane table as factories
 * returning plain widgets, and four pages go into the navigator as factories returning Page
 * objects. Each factory builds a new widget on every call. Only the playlist reads the arguments
 * map, and the check page is always built with its intro video address.
 */
#include "lectures_pages.h"

#include "lectures/desktop/all_lecture_screen.h"
#include "lectures/desktop/lecture_video_screen.h"
#include "lectures/desktop/new_check.h"
#include "lectures/mobile/learn_playlist.h"
#include "lectures/mobile/learn_screen.h"
#include "lectures/mobile/recorded_lectures_screen.h"
#include "lectures/page_names.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"

void LecturesPages::registerAll(Navigator& navigator, PaneTable& panes)
{
    namespace names = lectures::pages;
    panes.registerPane(names::AllLectureScreen,
                       [](const QVariantMap&) -> QWidget* { return new ::AllLectureScreen; });
    panes.registerPane(names::LectureVideoScreen,
                       [](const QVariantMap&) -> QWidget* { return new ::LectureVideoScreen; });
    navigator.registerPage(names::LearnScreen, [](const QVariantMap&) -> Page* { return new ::LearnScreen; });
    navigator.registerPage(names::RecordedLecturesScreen,
                           [](const QVariantMap&) -> Page* { return new ::RecordedLecturesScreen; });
    // The navigator's generic map is converted into the playlist's own argument type before the
    // page is constructed.
    navigator.registerPage(names::LearnPlaylist, [](const QVariantMap& args) -> Page* {
        return new ::LearnPlaylist(names::LearnPlaylistArgs::fromArgs(args));
    });
    navigator.registerPage(names::NewCheck, [](const QVariantMap&) -> Page* {
        return new ::NewCheck(::NewCheck::introVideoUrl());
    });
}
