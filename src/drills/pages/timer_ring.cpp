#include "timer_ring.h"

#include "widgets/theme.h"

#include <QEvent>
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
    setFixedSize(TimerRing::sizeHint());
    setFont(theme::font(20, QFont::Bold));
    // It paints its whole box itself, so nothing beneath it is painted again on a tick.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_number.setTextFormat(Qt::PlainText);
}

void TimerRing::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == m_progress)
        return;
    m_progress = progress;
    repaint();
}

int TimerRing::seconds() const
{
    return int(std::floor(m_progress * m_secondsPerQuestion + slack));
}

QRectF TimerRing::circle() const
{
    const qreal inset = lineWidth / 2.0;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

const QPixmap& TimerRing::track()
{
    const qreal ratio = devicePixelRatioF();
    if (m_track.deviceIndependentSize() == QSizeF(size()) && m_track.devicePixelRatio() == ratio)
        return m_track;
    m_track = QPixmap(size() * ratio);
    m_track.setDevicePixelRatio(ratio);
    m_track.fill(palette().color(QPalette::Window));
    QPainter painter(&m_track);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::divider(), lineWidth));
    painter.drawEllipse(circle());
    return m_track;
}

void TimerRing::paintEvent(QPaintEvent*)
{
    ++m_repaints;
    QPainter painter(this);
    painter.drawPixmap(0, 0, track());
    if (m_progress > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme::brand(), lineWidth, Qt::SolidLine, Qt::FlatCap));
        // From twelve o'clock, clockwise: Qt counts sixteenths of a degree, counter-clockwise.
        painter.drawArc(circle(), 90 * 16, -int(std::lround(m_progress * 360 * 16)));
    }
    if (const int shown = seconds(); shown != m_numberShown) {
        m_numberShown = shown;
        m_number.setText(QString::number(shown));
        m_number.prepare(QTransform(), font());
    }
    painter.setPen(theme::text());
    painter.setFont(font());
    const QSizeF box = m_number.size();
    painter.drawStaticText(QPointF((width() - box.width()) / 2, (height() - box.height()) / 2), m_number);
}

void TimerRing::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_track = {};
    else if (event->type() == QEvent::FontChange)
        m_numberShown = -1;
}
