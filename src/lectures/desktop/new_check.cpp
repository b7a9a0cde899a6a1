/*
 * Shows the introduction video on a player the page owns, with a position read-out and three
 * buttons overlaid at the body's bottom left. A stacked layout holds a progress ring at index 0
 * and the video view at index 1. The player's prepared signal sets the ready flag and switches to
 * the view. Every button action and the ready change go through rebuild. rebuild refreshes the
 * play/pause label, the enabled state and fading of the two playback buttons, and the read-out.
 * The overlay is not in any layout: an event filter on the body moves it whenever the body is
 * resized.
 */
#include "new_check.h"

#include "lectures/page_names.h"

#include "build_settings.h"
#include "core/holder_registry.h"
#include "core/session.h"
#include "platform/video_engine.h"
#include "platform/video_player.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/page_app_bar.h"
#include "widgets/progress_ring.h"
#include "widgets/theme.h"
#include "widgets/video_view.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

QString NewCheck::introVideoUrl()
{
    const QString configured = QString::fromUtf8(buildsettings::introVideoUrl);
    // An empty build setting falls back to the session's media base address followed by
    // introVideoPath.
    return configured.isEmpty() ? session().mediaBaseUrl + QLatin1String(introVideoPath) : configured;
}

NewCheck::NewCheck(const QString& videoUrl, QWidget* parent)
    : Page(parent)
    , m_ring(new ProgressRing)
    , m_view(new VideoView)
    , m_position(new QLabel)
    , m_restart(new ElevatedButtonWidget(QStringLiteral("Restart"), [this] { restart(); }))
    , m_playPause(new ElevatedButtonWidget(QStringLiteral("Play"), [this] { playOrPause(); }))
    , m_forward(new ElevatedButtonWidget(QStringLiteral("Forward 10s"), [this] { forward(); }))
    , m_videoUrl(videoUrl)
{
    setObjectName(lectures::pages::NewCheck);
    auto* bar = new PageAppBar(QString::fromLatin1(title), PageAppBar::Look{}, this);
    m_back = bar->backButton();

    auto* body = new QWidget(this);
    // The body paints itself black behind the ring and the video.
    body->setAutoFillBackground(true);
    QPalette black = body->palette();
    black.setColor(QPalette::Window, Qt::black);
    body->setPalette(black);
    auto* ringPane = new QWidget;
    auto* ringLayout = new QVBoxLayout(ringPane);
    ringLayout->addWidget(m_ring, 0, Qt::AlignCenter);
    m_view->setObjectName(QStringLiteral("demoVideo"));
    // The view's own controls are hidden; the overlaid buttons replace them.
    m_view->setControlsVisible(false);
    m_body = new QStackedLayout(body);
    m_body->addWidget(ringPane);
    m_body->addWidget(m_view);

    // The read-out and the buttons stand over the video at its bottom left corner.
    auto* controls = new QWidget(body);
    controls->setObjectName(QStringLiteral("demoControls"));
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    m_position->setObjectName(QStringLiteral("position"));
    m_position->setFont(theme::font(22));
    m_position->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; padding: 2px 6px; }")
                                  .arg(theme::scrim().name(QColor::HexArgb)));
    m_restart->setObjectName(QStringLiteral("restart"));
    m_playPause->setObjectName(QStringLiteral("playPause"));
    m_forward->setObjectName(QStringLiteral("forward"));
    // Top to bottom: read-out, "Restart", "Play"/"Pause", "Forward 10s", each kept at the left
    // edge.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_position, m_restart, m_playPause, m_forward})
        column->addWidget(widget, 0, Qt::AlignLeft);
    m_controls = controls;
    // The overlay is only parented to the body, not laid out, so the body's resizes are watched to
    // re-place it.
    body->installEventFilter(this);
    // Keeps the overlay above the stacked ring pane and video view, which share its parent.
    controls->raise();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(body, 1);

    initializeVideo();
    rebuild();
}

// Defined here, where VideoPlayer is a complete type, so the unique_ptr can delete it.
NewCheck::~NewCheck() = default;

bool NewCheck::eventFilter(QObject* watched, QEvent* event)
{
    // The overlay's parent is the body, so only the body's resizes move it.
    if (event->type() == QEvent::Resize && watched == m_controls->parentWidget())
        placeControls();
    return Page::eventFilter(watched, event);
}

void NewCheck::placeControls()
{
    m_controls->adjustSize();
    // Pins the overlay's bottom to the body's bottom: a 600-pixel body and a 180-pixel overlay put
    // its top at y = 420.
    m_controls->move(0, m_controls->parentWidget()->height() - m_controls->height());
    m_controls->raise();
}

QAbstractButton* NewCheck::backControl() const
{
    return m_back;
}

QString NewCheck::positionText(qint64 ms)
{
    // Negative times read "0:0"; 125,999 ms gives 125 s and reads "2:5".
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QString::number(seconds / 60) + QLatin1Char(':') + QString::number(seconds % 60);
}

qint64 NewCheck::forwardTarget(qint64 positionUs)
{
    // Integer division drops the sub-millisecond part: 65,400,500 µs gives 65,400 + 10,000 =
    // 75,400.
    return positionUs / 1000 + 10000;
}

void NewCheck::initializeVideo()
{
    m_player = std::make_unique<VideoPlayer>(holders().service<VideoEngine>());
    m_view->setPlayer(m_player.get());
    // Each time report from the player refreshes the read-out and re-places the overlay.
    connect(m_player.get(), &VideoPlayer::timeChanged, this, &NewCheck::showPosition);
    // The page owns the player, so a completion after the page closed reaches nothing. The outcome
    // is not looked at: a video that failed leaves the player refusing the buttons.
    connect(m_player.get(), &VideoPlayer::prepared, this, [this] {
        // The ready flag is set whatever the opening's outcome; nothing ever sets it back.
        m_ready = true;
        rebuild();
    });
    // Only prepares the media: playback starts only when the user presses "Play".
    m_player->prepare(m_videoUrl);
}

void NewCheck::rebuild()
{
    // Index 0 is the ring pane and index 1 the video view.
    m_body->setCurrentIndex(m_ready ? 1 : 0);
    m_playPause->setText(m_player->isPlaying() ? QStringLiteral("Pause") : QStringLiteral("Play"));
    // Only these two buttons follow the ready flag; "Restart" stays enabled throughout.
    for (QWidget* button : {static_cast<QWidget*>(m_playPause), static_cast<QWidget*>(m_forward)}) {
        button->setEnabled(m_ready);
        // The filled button looks the same when disabled; a disabled one is shown faded.
        QGraphicsOpacityEffect* fade = nullptr;
        if (!m_ready) {
            fade = new QGraphicsOpacityEffect(button);
            fade->setOpacity(0.45);
        }
        // Setting a new effect replaces the previous one, which Qt deletes; passing nullptr once
        // ready removes the fade.
        button->setGraphicsEffect(fade);
    }
    showPosition();
}

void NewCheck::showPosition()
{
    m_position->setText(positionText(m_player->time()));
    // The text width can change, so the overlay is resized and moved again.
    placeControls();
}

void NewCheck::restart()
{
    m_player->seek(0);
    rebuild();
}

void NewCheck::playOrPause()
{
    if (m_player->isPlaying())
        m_player->pause();
    else
        m_player->play();
    rebuild();
}

void NewCheck::forward()
{
    // time() is scaled to microseconds for forwardTarget, which turns it back into milliseconds:
    // at 65,400 ms the seek goes to 75,400.
    m_player->seek(forwardTarget(m_player->time() * 1000));
    rebuild();
}
