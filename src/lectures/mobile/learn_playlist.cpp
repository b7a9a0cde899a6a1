/*
 * Plays one recorded lecture on a player the page creates for each video, and lists the subject's
 * recorded lectures under it. Choosing a row releases the current player, its wake lock and any
 * full-screen window, then makes a new player for the new address. Scrolling and resizes queue a
 * visibility check that pauses the video when its area is wholly out of sight and resumes it when
 * it is wholly back. This happens only if the pause came from that check. A gear opens a settings
 * sheet, and its one entry opens a speed sheet on top of it. Choosing a speed applies it and
 * dismisses both sheets.
 */
#include "learn_playlist.h"

#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "lectures/pages/lecture_actions.h"
#include "lectures/pages/lecture_row.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "platform/video_engine.h"
#include "platform/video_player.h"
#include "platform/wake_lock.h"
#include "widgets/background.h"
#include "widgets/bottom_sheet.h"
#include "widgets/holder_watch.h"
#include "widgets/icons.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/speed_list.h"
#include "widgets/theme.h"
#include "widgets/video_view.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The gear sits 5 pixels in from the player area's top-left corner.
constexpr int settingsInset = 5;
constexpr int settingsSheetHeight = 80;

LectureProveder& lectureHolder()
{
    return holders().get<LectureProveder>();
}

} // namespace

LearnPlaylist::LearnPlaylist(const lectures::pages::LearnPlaylistArgs& args, QWidget* parent)
    : Page(parent)
    , m_playerArea(new QWidget)
    , m_view(new VideoView(m_playerArea))
    , m_settings(new QToolButton(m_playerArea))
    , m_title(args.title)
{
    setObjectName(lectures::pages::LearnPlaylist);
    Background::fill(this);
    auto* bar = new PageAppBar(m_title, PageAppBar::Look{40, 12, true}, this);
    m_titleLabel = bar->title();
    m_titleLabel->setFont(theme::font(17));
    m_titleLabel->setObjectName(QStringLiteral("playlistTitle"));

    m_playerArea->setObjectName(QStringLiteral("playerArea"));
    m_view->setObjectName(QStringLiteral("phoneVideo"));
    // Cover fills the 16:9 area, cropping the picture where its shape differs.
    m_view->setFit(VideoView::Fit::Cover);
    m_view->setFullScreenButton(true);
    connect(m_view, &VideoView::fullScreenRequested, this, &LearnPlaylist::openFullScreen);
    m_settings->setObjectName(QStringLiteral("speedSettings"));
    m_settings->setAutoRaise(true);
    m_settings->setCursor(Qt::PointingHandCursor);
    m_settings->setToolTip(QStringLiteral("Playback speed"));
    m_settings->setText(QStringLiteral("⚙"));
    m_settings->setFont(theme::font(22));
    m_settings->setStyleSheet(
        QStringLiteral("QToolButton { color: white; border: none; background: transparent; }"));
    // The gear is a free child of the player area, not laid out, placed once and raised above the
    // view on each resize.
    m_settings->move(settingsInset, settingsInset);
    connect(m_settings, &QToolButton::clicked, this, &LearnPlaylist::openSettings);
    // The player area has no layout; its resizes are caught here to size the view and the area's
    // height.
    m_playerArea->installEventFilter(this);

    auto* content = new QWidget;
    Background::fill(content);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 12);
    m_column->setSpacing(12);
    m_column->addWidget(m_playerArea);
    m_column->addStretch(1);
    m_scroll = PageParts::scroll(content, Qt::ScrollBarAlwaysOff, this);
    // Every scroll step checks how much of the player is still in sight.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &LearnPlaylist::watchVisibility);
    // A viewport resize can also move the player in or out of sight.
    m_scroll->viewport()->installEventFilter(this);

    PageParts::stackBarOverScroll(this, bar, m_scroll);

    new HolderWatch(&lectureHolder(), this, [this] { redraw(); });
    // Without an address no player is made; the page shows the title and the list only.
    if (args.videoUrl)
        makePlayer(*args.videoUrl);
    redraw();
}

LearnPlaylist::~LearnPlaylist()
{
    // The full-screen window has no parent, so it has to be closed here or it would outlive the
    // page.
    releasePlayer();
}

void LearnPlaylist::makePlayer(const QString& url)
{
    m_player = std::make_unique<VideoPlayer>(holders().service<VideoEngine>());
    m_view->setPlayer(m_player.get());
    // -1 is never a visible fraction, so the new player's first check always acts.
    m_autoPaused = false;
    m_lastFraction = -1;
    m_player->open(url);
    // The wake lock is held exactly as long as this player exists.
    m_wakeLock = std::make_unique<WakeLock>(QStringLiteral("A lecture video is playing"));
    // The new player's first visibility report: one that starts out of sight is paused before it sounds.
    QMetaObject::invokeMethod(this, &LearnPlaylist::watchVisibility, Qt::QueuedConnection);
}

void LearnPlaylist::releasePlayer()
{
    // The full-screen view and the page's view both point at the player, so both let go before it
    // is destroyed.
    closeFullScreen();
    m_view->setPlayer(nullptr);
    m_wakeLock.reset();
    m_player.reset();
}

void LearnPlaylist::nexVideoPlay(const QString& url)
{
    releasePlayer();
    // Each new video starts at normal speed, and the speed list marks 1.0 again.
    m_selectedSpeed = 1.0;
    makePlayer(url);
    redraw();
}

void LearnPlaylist::setVideoSpeed(double speed)
{
    // Without a player or media the chosen speed is only remembered in m_selectedSpeed.
    if (m_player && m_player->hasMedia())
        m_player->setRate(speed);
}

void LearnPlaylist::play(int index)
{
    const std::optional<lectures::RecordedListData> lecture = lectureHolder().recordedLecture(index);
    if (!lecture || !LectureActions::mayPlay())
        return;
    // Logs "null" when the lecture has no video address.
    log(QStringLiteral("New Updatr: ") + lecture->videos.value_or(QStringLiteral("null")));
    if (!lecture->videos)
        return;
    autoPause();
    // Set before nexVideoPlay so its redraw shows the new title.
    m_title = lecture->title.value_or(QString());
    nexVideoPlay(*lecture->videos);
}

void LearnPlaylist::autoPause()
{
    if (!m_player)
        return;
    m_player->pause();
    m_autoPaused = true;
}

void LearnPlaylist::autoResume()
{
    // Resumes only a player that autoPause paused; the flag is cleared before playing.
    if (!m_player || !m_autoPaused)
        return;
    m_autoPaused = false;
    m_player->play();
}

double LearnPlaylist::visibleFraction() const
{
    const int height = m_playerArea->height();
    if (height <= 0 || !m_playerArea->isVisible())
        return 0;
    // The area's rectangle in viewport coordinates: 200 pixels high with its top at -50 in an
    // 800-pixel viewport leaves 150 visible, a fraction of 0.75.
    const QRect area(m_playerArea->mapTo(m_scroll->viewport(), QPoint(0, 0)), m_playerArea->size());
    const QRect visible = area.intersected(m_scroll->viewport()->rect());
    return visible.isEmpty() ? 0.0 : double(visible.height()) / height;
}

bool LearnPlaylist::isPlayerPlaced() const
{
    // A hidden area, an area of zero height or an empty viewport counts as not placed, and no
    // check is made.
    return m_playerArea->isVisible() && m_playerArea->height() > 0 && !m_scroll->viewport()->rect().isEmpty();
}

void LearnPlaylist::watchVisibility()
{
    // A page not on screen (not shown yet, or covered) gives no report: only scrolling hides the player.
    if (!m_player || !isPlayerPlaced())
        return;
    const double fraction = visibleFraction();
    // Repeated fractions do nothing; fractions between 0 and 1, such as 0.75, only update the last
    // value.
    if (fraction == m_lastFraction)
        return;
    m_lastFraction = fraction;
    if (fraction == 0.0)
        autoPause();
    else if (fraction == 1.0)
        autoResume();
}

void LearnPlaylist::placePlayerArea()
{
    // The player keeps a 16:9 area; the video covers it.
    const int width = m_playerArea->width();
    // A 360-pixel width gives 360 * 9 / 16 = 202; 100 gives 56, raised to the 90-pixel floor.
    m_playerArea->setFixedHeight(qMax(90, width * 9 / 16));
    // The view fills the whole area by hand, since the area has no layout.
    m_view->setGeometry(m_playerArea->rect());
    m_settings->adjustSize();
    m_settings->raise();
}

bool LearnPlaylist::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_playerArea)
            placePlayerArea();
        // Queued so the check runs after the layout has settled with the new sizes.
        QMetaObject::invokeMethod(this, &LearnPlaylist::watchVisibility, Qt::QueuedConnection);
    }
    return Page::eventFilter(watched, event);
}

void LearnPlaylist::redraw()
{
    m_titleLabel->setText(m_title);
    if (m_list) {
        m_column->removeWidget(m_list);
        m_list->hide();
        m_list->deleteLater();
    }
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("playlist"));
    auto* rows = new QVBoxLayout(m_list);
    rows->setContentsMargins(8, 0, 8, 0);
    rows->setSpacing(8);
    const QList<lectures::RecordedListData>& lectures = lectureHolder().recordedLectures();
    for (int i = 0; i < lectures.size(); ++i) {
        const lectures::RecordedListData& lecture = lectures[i];
        rows->addWidget(new LectureRow(
            lecture.title.value_or(QString()), LectureRow::whenText(lecture.createdAt, lecture.startTime),
            QStringLiteral("Play"), [this, i] { play(i); }, LectureRow::Look::Phone));
    }
    // An empty list takes no space in the column.
    m_list->setVisible(!lectures.isEmpty());
    // Inserted above the trailing stretch, below the player area.
    m_column->insertWidget(m_column->count() - 1, m_list);
}

void LearnPlaylist::openSettings()
{
    // One settings sheet at a time; the pointer empties once a closed sheet is deleted.
    if (m_settingsSheet)
        return;
    auto* sheet = new BottomSheet(this, settingsSheetHeight);
    sheet->setObjectName(QStringLiteral("settingsSheet"));
    auto* entry = new QPushButton(QStringLiteral("Playback speed"));
    entry->setObjectName(QStringLiteral("playbackSpeed"));
    entry->setFlat(true);
    entry->setCursor(Qt::PointingHandCursor);
    entry->setFixedHeight(56);
    entry->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding-left: 20px; "
                                        "font-size: 18px; color: %1; }")
                             .arg(theme::grey().name()));
    connect(entry, &QPushButton::clicked, this, &LearnPlaylist::openSpeeds);
    sheet->setContent(entry);
    // Each sheet deletes itself once it reports closed.
    connect(sheet, &BottomSheet::closed, sheet, &QObject::deleteLater);
    m_settingsSheet = sheet;
    sheet->open();
}

void LearnPlaylist::openSpeeds()
{
    if (m_speedSheet)
        return;
    // The speed list stands over the sheet it was opened from, which hosts it: one modal layer on top of
    // the other, so the two never fight over the keyboard.
    QWidget* host = m_settingsSheet ? static_cast<QWidget*>(m_settingsSheet.data()) : this;
    auto* sheet = new BottomSheet(host);
    sheet->setObjectName(QStringLiteral("speedSheet"));
    // The list marks the speed chosen last.
    auto* list = new SpeedList(QList<double>(speeds.begin(), speeds.end()), m_selectedSpeed);
    connect(list, &SpeedList::chosen, this, &LearnPlaylist::chooseSpeed);
    sheet->setContent(list);
    connect(sheet, &BottomSheet::closed, sheet, &QObject::deleteLater);
    m_speedSheet = sheet;
    sheet->open();
}

void LearnPlaylist::chooseSpeed(double speed)
{
    m_selectedSpeed = speed;
    setVideoSpeed(speed);
    redraw();
    // The speed list closes first, then the sheet it was opened from.
    if (m_speedSheet)
        m_speedSheet->dismiss();
    if (m_settingsSheet)
        m_settingsSheet->dismiss();
}

void LearnPlaylist::openFullScreen()
{
    // Does nothing without a player or while a full-screen window is already showing.
    if (!m_player || (m_fullScreen && m_fullScreen->isVisible()))
        return;
    // One that the window manager closed is only hidden until it goes: a new one takes its place.
    closeFullScreen();
    // A window of its own over everything, showing the whole picture on the same player.
    m_fullScreen = new QWidget(nullptr, Qt::Window);
    // Deleted on close, so a window closed by the user or the window manager empties m_fullScreen.
    m_fullScreen->setAttribute(Qt::WA_DeleteOnClose);
    m_fullScreen->setObjectName(QStringLiteral("fullScreenVideo"));
    m_fullScreen->setWindowTitle(m_title);
    auto* view = new VideoView(m_fullScreen);
    view->setPlayer(m_player.get());
    view->setFullScreenButton(true);
    // Queued because closeFullScreen deletes the window that contains the sending view; the
    // deletion waits until the signal has returned.
    connect(view, &VideoView::fullScreenRequested, this, &LearnPlaylist::closeFullScreen,
            Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(m_fullScreen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), m_fullScreen);
    // Queued for the same reason: the shortcut belongs to the window being deleted.
    connect(leave, &QShortcut::activated, this, &LearnPlaylist::closeFullScreen, Qt::QueuedConnection);
    m_fullScreen->showFullScreen();
}

void LearnPlaylist::closeFullScreen()
{
    // Deleting the empty pointer when no window is open does nothing.
    delete m_fullScreen.data();
}

void LearnPlaylist::setLive(bool live)
{
    Page::setLive(live);
    // A covered page is silent, even while its video still opens; uncovered, it goes on where it was.
    if (m_player)
        m_player->setCovered(!live);
}
