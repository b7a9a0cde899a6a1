/*
 * Plays the chosen lecture video through the client's shared lecture player and lists the recorded
 * lectures under it. The constructor claims the player and keeps the token. ownsPlayer compares
 * that token with the player's current owner, and play and setLive act only while it matches. The
 * destructor stops the player only in that case. Each list rebuild puts a fresh row widget just
 * above the column's trailing stretch. The view, the "Next Video" button and that stretch stay in
 * place.
 */
#include "lecture_video_screen.h"

#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "lectures/pages/lecture_actions.h"
#include "lectures/pages/lecture_row.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "platform/video_engine.h"
#include "platform/video_player.h"
#include "widgets/background.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/holder_watch.h"
#include "widgets/page_parts.h"
#include "widgets/video_view.h"
#include "widgets/window_size_watch.h"

#include <QVBoxLayout>

namespace {

// Left and right inset of the lecture rows, in pixels.
constexpr int listMargin = 50;

LectureProveder& lectureHolder()
{
    return holders().get<LectureProveder>();
}

} // namespace

LectureVideoScreen::LectureVideoScreen(QWidget* parent)
    : Page(parent)
    , m_view(new VideoView)
{
    setObjectName(lectures::pages::LectureVideoScreen);
    Background::fill(this);
    VideoEngine* engine = holders().service<VideoEngine>();
    // Without an engine the page still opens: its view shows the error sign and the list works.
    m_player = engine ? &engine->lecturePlayer() : new VideoPlayer(nullptr, this);
    // The token marks this page as the player's latest claimant; a page made later takes a new one
    // and this page then stops acting on the player.
    m_token = m_player->claim();
    m_view->setObjectName(QStringLiteral("lectureVideo"));
    m_view->setPlayer(m_player);

    auto* content = new QWidget;
    Background::fill(content);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 20);
    m_column->setSpacing(0);
    // Column order is view, "Next Video", a 20-pixel gap, then the stretch; rebuildList relies on
    // the stretch being last.
    m_column->addWidget(m_view);
    auto* next = new ElevatedButtonWidget(
        QStringLiteral("Next Video"), [this] { check(); }, content);
    next->setObjectName(QStringLiteral("nextVideo"));
    m_column->addWidget(next, 0, Qt::AlignHCenter);
    m_column->addSpacing(20);
    m_column->addStretch(1);

    PageParts::fillWithScroll(this, PageParts::scroll(content, Qt::ScrollBarAsNeeded, this));

    new HolderWatch(&lectureHolder(), this, [this] { rebuildList(); });
    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
    // Sizes the view once before any resize arrives; later window sizes come through the watch
    // above.
    applyWindowSize(window()->size());
    rebuildList();

    // The address is read once: rebuilding the page never opens the media again.
    const std::optional<QString>& video = lectureHolder().currentVideo();
    // When no video has been chosen, the player is handed the literal text "null".
    m_player->open(video.value_or(QStringLiteral("null")));
}

LectureVideoScreen::~LectureVideoScreen()
{
    // The player may already be gone, which empties the QPointer; otherwise it is stopped only if
    // no newer page has claimed it.
    if (m_player)
        m_player->stopIfOwner(m_token);
}

bool LectureVideoScreen::ownsPlayer() const
{
    return m_player && m_player->isOwner(m_token);
}

void LectureVideoScreen::check()
{
    // Only the repeat setting changes; the media stays open and the list is rebuilt.
    if (m_player)
        m_player->setRepeat(false);
    rebuildList();
}

void LectureVideoScreen::setLive(bool live)
{
    Page::setLive(live);
    // A covered or leaving pane is silent at once, even while its video still opens; uncovered, it goes
    // on where it was.
    if (ownsPlayer())
        m_player->setCovered(!live);
}

void LectureVideoScreen::applyWindowSize(const QSize& window)
{
    // The view is as high as the window but never under 200 pixels: a 150-pixel window gives 200,
    // a 900-pixel one gives 900.
    m_view->setFixedHeight(qMax(200, window.height()));
}

void LectureVideoScreen::play(int index)
{
    const std::optional<lectures::RecordedListData> lecture = lectureHolder().recordedLecture(index);
    // Does nothing for a position the list lacks, when LectureActions::mayPlay refuses, or when
    // the lecture has no video address.
    if (!lecture || !LectureActions::mayPlay() || !lecture->videos)
        return;
    // Once another page has claimed the player, this page's "Play" rows no longer switch its
    // media.
    if (!ownsPlayer())
        return;
    m_player->open(*lecture->videos);
    rebuildList();
}

void LectureVideoScreen::rebuildList()
{
    // The old list is taken out of the layout and hidden at once but deleted later, because a
    // row's own "Play" click reaches here through play, and deleting it right away would destroy
    // the sender inside its handler.
    if (m_list) {
        m_column->removeWidget(m_list);
        m_list->hide();
        m_list->deleteLater();
    }
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("lectureList"));
    auto* rows = new QVBoxLayout(m_list);
    rows->setContentsMargins(listMargin, 0, listMargin, 0);
    rows->setSpacing(10);
    const QList<lectures::RecordedListData>& lectures = lectureHolder().recordedLectures();
    for (int i = 0; i < lectures.size(); ++i) {
        const lectures::RecordedListData& lecture = lectures[i];
        rows->addWidget(new LectureRow(
            lecture.title.value_or(QString()), LectureRow::whenText(lecture.createdAt, lecture.startTime),
            QStringLiteral("Play"), [this, i] { play(i); }, LectureRow::Look::Desktop));
    }
    // count() - 1 is the position of the trailing stretch, so the list lands between the button's
    // gap and the stretch.
    m_column->insertWidget(m_column->count() - 1, m_list);
}
