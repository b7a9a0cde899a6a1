/*
 * Draws a turning arc: a timer running only between show and hide advances m_angle by 12° every 33
 * ms, one turn in 30 frames (about a second), and each paint draws a 270° arc from that angle.
 */
#include "progress_ring.h"

#include "theme.h"

#include <QPainter>

namespace {
constexpr int stepDegrees = 12;
constexpr int frameMs = 33;
constexpr int strokeWidth = 4;
} // namespace

ProgressRing::ProgressRing(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(ProgressRing::sizeHint());
    m_timer.setInterval(frameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + stepDegrees) % 360;
        update();
    });
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(theme::brand(), strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Inset by the full stroke width on each side so the round-capped 4 px stroke stays inside: a
    // 36 px widget draws on a 28 px circle.
    const QRectF circle = QRectF(rect()).adjusted(strokeWidth, strokeWidth, -strokeWidth, -strokeWidth);
    // Qt counts angles in sixteenths of a degree, anticlockwise; a 270° arc turning clockwise.
    painter.drawArc(circle, -m_angle * 16, 270 * 16);
}

void ProgressRing::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void ProgressRing::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
