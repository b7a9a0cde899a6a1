/*
 * Shows a player's frames above a bar of controls and keeps both in step with the player in
 * m_player. setPlayer swaps the player's signal connections. From then on those signals drive
 * updateState (icon, loading ring), updateTime (seek bar, clock) and repaints of the picture area.
 * paintEvent scales the sink's newest frame into the area above the bar by the fit mode, fills
 * only the uncovered strips black and counts each newly presented frame once. The seek bar tells
 * the player where to go only on release or on a click, never in the middle of a drag.
 */
#include "video_view.h"

#include "icons.h"
#include "progress_ring.h"
#include "theme.h"

#include "platform/video_frame_sink.h"
#include "platform/video_player.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* controlButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(22, 22));
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));
    return button;
}

// The controls' white glyphs: the style's own media icons are dark and vanish on the black bar.
QIcon glyph(const QString& kind)
{
    if (kind == QLatin1String("play"))
        return Icons::icon(QStringLiteral("play_arrow"), 22, Qt::white);
    // Painted at 44 pixels with a device pixel ratio of 2, so the icon is 22 logical pixels and
    // all coordinates below lie in a 22-by-22 box.
    QPixmap pixmap(44, 44);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (kind == QLatin1String("pause")) {
        // Two bars 4 wide, starting at x 5 and x 13, centred on x 11.
        painter.drawRect(QRectF(5, 4, 4, 14));
        painter.drawRect(QRectF(13, 4, 4, 14));
    } else { // full screen: four corners
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{{3, 8}, {3, 3}, {8, 3}});
        painter.drawPolyline(QPolygonF{{14, 3}, {19, 3}, {19, 8}});
        painter.drawPolyline(QPolygonF{{19, 14}, {19, 19}, {14, 19}});
        painter.drawPolyline(QPolygonF{{8, 19}, {3, 19}, {3, 14}});
    }
    return QIcon(pixmap);
}

} // namespace

VideoView::VideoView(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QWidget(this))
    , m_playPause(controlButton(m_bar))
    , m_seek(new QSlider(Qt::Horizontal, m_bar))
    , m_time(new QLabel(m_bar))
    , m_volume(new QSlider(Qt::Horizontal, m_bar))
    , m_fullScreen(controlButton(m_bar))
    , m_ring(new ProgressRing(this))
{
    // With an opaque paint event Qt does not clear the background first, so paintEvent must cover
    // the whole video area itself: the picture plus black strips, or black alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
    m_bar->setObjectName(QStringLiteral("videoControls"));
    m_bar->setAutoFillBackground(true);
    QPalette bar = m_bar->palette();
    bar.setColor(QPalette::Window, theme::videoControls());
    bar.setColor(QPalette::WindowText, Qt::white);
    m_bar->setPalette(bar);
    m_playPause->setObjectName(QStringLiteral("videoPlayPause"));
    m_seek->setObjectName(QStringLiteral("videoSeek"));
    m_volume->setObjectName(QStringLiteral("videoVolume"));
    m_time->setObjectName(QStringLiteral("videoTime"));
    m_fullScreen->setObjectName(QStringLiteral("videoFullScreen"));
    m_fullScreen->setIcon(glyph(QStringLiteral("fullScreen")));
    m_fullScreen->setToolTip(QStringLiteral("Full screen"));
    m_fullScreen->hide();
    m_time->setFont(theme::font(12));
    m_time->setText(clockText(0) + QStringLiteral(" / ") + clockText(0));
    m_volume->setRange(0, 100);
    m_volume->setValue(100);
    m_volume->setFixedWidth(80);
    m_volume->setToolTip(QStringLiteral("Volume"));
    m_seek->setRange(0, 0);

    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(6, 0, 10, 0);
    row->setSpacing(8);
    row->addWidget(m_playPause);
    row->addWidget(m_seek, 1);
    row->addWidget(m_time);
    row->addWidget(m_volume);
    row->addWidget(m_fullScreen);

    connect(m_playPause, &QToolButton::clicked, this, &VideoView::togglePlay);
    // While the handle is held, updateTime leaves the slider alone and clicks are not turned into
    // seeks.
    connect(m_seek, &QSlider::sliderPressed, this, [this] { m_seeking = true; });
    connect(m_seek, &QSlider::sliderReleased, this, [this] {
        m_seeking = false;
        if (m_player)
            m_player->seek(m_seek->value());
    });
    // A click on the bar's groove jumps there.
    connect(m_seek, &QSlider::actionTriggered, this, [this](int action) {
        // Some actions fire before the slider takes its new value: any action other than a drag
        // move, such as the page step of a click on the groove. So the seek is queued to read the
        // value afterwards. The QPointer is checked again when the queued call runs, as the player
        // may be gone by then.
        if (action != QAbstractSlider::SliderMove && m_player && !m_seeking)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_player)
                        m_player->seek(m_seek->value());
                },
                Qt::QueuedConnection);
    });
    // Any change of the slider goes to the player, including the one setPlayer makes when the
    // player's volume differs from the slider's.
    connect(m_volume, &QSlider::valueChanged, this, [this](int value) {
        if (m_player)
            m_player->setVolume(value);
    });
    connect(m_fullScreen, &QToolButton::clicked, this, &VideoView::fullScreenRequested);
    m_ring->hide();
    updateState();
}

QString VideoView::clockText(qint64 ms)
{
    // Negative positions count as zero, and minutes are padded to two digits only after hours. For
    // example, 65000 ms gives 1:05. 3725000 ms gives 3725 s: 1 hour, minute 62 % 60 = 2 and second
    // 5, so 1:02:05.
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(hours > 0 ? QStringLiteral("%1").arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                           : QString::number(seconds / 60))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}

void VideoView::setPlayer(VideoPlayer* player)
{
    // Drops the connections to the previous player, so its frames and state changes no longer
    // reach this view.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_player = player;
    m_lastPresented = -1;
    if (player) {
        m_connections << connect(player->frames(), &VideoFrameSink::frameReady, this,
                                 [this] { update(videoArea()); });
        m_connections << connect(player, &VideoPlayer::stateChanged, this, &VideoView::updateState);
        m_connections << connect(player, &VideoPlayer::stalledChanged, this, &VideoView::updateState);
        m_connections << connect(player, &VideoPlayer::timeChanged, this, &VideoView::updateTime);
        m_connections << connect(player, &VideoPlayer::lengthChanged, this, &VideoView::updateTime);
        m_volume->setValue(player->volume());
    }
    updateState();
    updateTime();
    update();
}

void VideoView::setControlsVisible(bool visible)
{
    // Hiding the bar gives its 40 pixels to the video area, and layoutControls centres the ring
    // again on the larger area.
    m_controlsVisible = visible;
    m_bar->setVisible(visible);
    layoutControls();
    update();
}

void VideoView::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void VideoView::setFullScreenButton(bool shown)
{
    m_fullScreen->setVisible(shown);
}

bool VideoView::showsError() const
{
    // No player counts as an error here. paintEvent, however, draws the error sign only for a
    // player in the error state, and paints plain black without one.
    return m_player.isNull() || m_player->state() == VideoPlayer::State::Error;
}

bool VideoView::showsLoading() const
{
    return m_player && m_player->isLoading();
}

QRect VideoView::videoArea() const
{
    // With the bar shown, a widget of 320 by 180 gives a video area of 320 by 140.
    return m_controlsVisible ? rect().adjusted(0, 0, 0, -controlsHeight) : rect();
}

void VideoView::resizeEvent(QResizeEvent*)
{
    layoutControls();
}

void VideoView::layoutControls()
{
    m_bar->setGeometry(0, height() - controlsHeight, width(), controlsHeight);
    const QRect area = videoArea();
    const QSize ring = m_ring->sizeHint();
    m_ring->setGeometry(QRect(area.center() - QPoint(ring.width() / 2, ring.height() / 2), ring));
}

void VideoView::updateState()
{
    // The player's stateChanged and stalledChanged both lead here, so the icon and the ring follow
    // play, pause and waits for data.
    const bool playing = m_player && m_player->isPlaying();
    m_playPause->setIcon(glyph(playing ? QStringLiteral("pause") : QStringLiteral("play")));
    m_playPause->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    m_ring->setVisible(showsLoading());
    update(videoArea());
}

void VideoView::updateTime()
{
    const qint64 length = m_player ? m_player->length() : 0;
    const qint64 time = m_player ? m_player->time() : 0;
    // During a drag the slider keeps the handle's position, while the clock below still updates.
    if (!m_seeking) {
        m_seek->blockSignals(true);
        // Positions are milliseconds clamped to the slider's int range, so anything past about
        // 24.8 days stays at the end.
        m_seek->setRange(0, int(qMin<qint64>(length, INT_MAX)));
        m_seek->setValue(int(qMin<qint64>(time, INT_MAX)));
        m_seek->blockSignals(false);
    }
    m_time->setText(clockText(time) + QStringLiteral(" / ") + clockText(length));
}

void VideoView::togglePlay()
{
    if (!m_player)
        return;
    if (m_player->isPlaying())
        m_player->pause();
    else
        m_player->play();
}

void VideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = videoArea();
    if (!m_player) {
        painter.fillRect(area, Qt::black);
        return;
    }
    VideoFrameSink* sink = m_player->frames();
    bool drawn = false;
    // The sink hands over its newest frame through the callback. drawn stays false when that frame
    // is null or the callback does not run.
    sink->withFrame([&](const QImage& frame) {
        if (frame.isNull())
            return;
        // Take a 1920 by 1080 frame in a 320 by 140 area. Contain gives 140 * 1920 / 1080 = 248 by
        // 140, with black strips left and right. Cover gives 320 by 320 * 1080 / 1920 = 180,
        // overflowing 20 pixels above and below.
        QSize scaled = frame.size().scaled(area.size(), m_fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding
                                                                            : Qt::KeepAspectRatio);
        m_pictureRect = QRect(QPoint(0, 0), scaled);
        m_pictureRect.moveCenter(area.center());
        // The frames are opaque: only the bars beside the picture are filled, which spares a fill of
        // the whole area for every frame.
        for (const QRect& bar : QRegion(area).subtracted(m_pictureRect))
            painter.fillRect(bar, Qt::black);
        // Clipping keeps a Cover picture that overflows the area from painting over the control
        // bar.
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(m_pictureRect, frame);
        drawn = true;
    });
    if (!drawn)
        painter.fillRect(area, Qt::black);
    const int presented = sink->framesPresented();
    // Each frame the sink has presented counts once, however often the view repaints it, as on a
    // resize or a state change. It counts only once the sink has a frame size, and notePainted is
    // then called on the sink.
    if (presented != m_lastPresented && !sink->frameSize().isEmpty()) {
        m_lastPresented = presented;
        ++m_painted;
        sink->notePainted();
    }
    if (m_player->state() == VideoPlayer::State::Error) {
        // The error sign: a white ring with an exclamation mark in the middle of the picture area.
        painter.setRenderHint(QPainter::Antialiasing);
        // A 40-pixel square is centred in the area. The circle is inset 2 pixels so the 3-pixel
        // pen stays inside it, and the mark is centred in the square.
        const QRect sign(area.center() - QPoint(20, 20), QSize(40, 40));
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(sign.adjusted(2, 2, -2, -2));
        painter.setFont(theme::font(24, QFont::Bold));
        painter.drawText(sign, Qt::AlignCenter, QStringLiteral("!"));
    }
}
