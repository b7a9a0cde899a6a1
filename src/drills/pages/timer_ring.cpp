#include "timer_ring.h"

#include "widgets/theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The countdown takes a fixed step off the share per tick, so whole seconds fall on values that the
// sum of steps only nears; a hair of slack keeps them from showing one second less.
constexpr double slack = 1e-9;

} // namespace

TimerRing::TimerRing(int secondsPerQuestion, QWidget* parent)
    : QWidget(parent)
    , m_secondsPerQuestion(secondsPerQuestion)
{
    setFixedSize(sizeHint());
    setFont(theme::font(20, QFont::Bold));
}

void TimerRing::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
}

int TimerRing::seconds() const
{
    return int(std::floor(m_progress * m_secondsPerQuestion + slack));
}

void TimerRing::paintEvent(QPaintEvent*)
{
    ++m_repaints;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = lineWidth / 2.0;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(theme::divider(), lineWidth));
    painter.drawEllipse(circle);
    if (m_progress > 0) {
        painter.setPen(QPen(theme::brand(), lineWidth, Qt::SolidLine, Qt::FlatCap));
        // From twelve o'clock, clockwise: Qt counts sixteenths of a degree, counter-clockwise.
        painter.drawArc(circle, 90 * 16, -int(std::lround(m_progress * 360 * 16)));
    }
    painter.setPen(theme::text());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, QString::number(seconds()));
}
