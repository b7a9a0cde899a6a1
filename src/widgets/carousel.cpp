/*
 * Shows one slide at a time on a horizontal ring where the first follows the last, advancing on
 * each ticker tick and following left-button drags. A single fractional position drives
 * everything. placeSlides lays slides out from it, the animation eases it towards a whole number
 * that may lie outside 0 to count-1, and settle wraps it back into range. The target index,
 * reported through currentChanged, changes when a move starts, not when it ends. The ticker runs
 * only while the carousel is visible, has two or more slides and no drag is under way.
 */
#include "carousel.h"

#include "core/tick_source.h"
#include "core/ticker.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QVariantAnimation>

#include <cmath>

namespace {

QEasingCurve fastOutSlowIn()
{
    // The motion starts fast and spends most of its duration slowing into the end.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

Carousel::Carousel(QWidget* parent)
    : QWidget(parent)
    , m_ticker(TickSource::current().createTicker(this))
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(int(transitionDuration.count()));
    m_animation->setEasingCurve(fastOutSlowIn());
    // Each animation frame moves the position and re-lays the slides.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_position = value.toReal();
        placeSlides();
    });
    // After a transition the position is wrapped back into range, for example 3 becomes 0 with
    // three slides.
    connect(m_animation, &QVariantAnimation::finished, this, &Carousel::settle);
    connect(m_ticker, &Ticker::ticked, this, &Carousel::next);
}

Carousel::~Carousel() = default;

void Carousel::addSlide(QWidget* slide)
{
    if (!slide)
        return;
    slide->setParent(this);
    m_slides.append(slide);
    // A slide that is not in view is still shown, but placeSlides parks it outside the visible
    // area.
    slide->show();
    placeSlides();
    updateTicker();
}

void Carousel::clear()
{
    m_animation->stop();
    // Slides deleted elsewhere are held as null pointers, and deleting null does nothing.
    for (const QPointer<QWidget>& slide : std::as_const(m_slides))
        delete slide.data();
    m_slides.clear();
    m_position = 0;
    // currentChanged is emitted here only if the target was not already 0.
    setTarget(0);
    updateTicker();
}

QWidget* Carousel::slide(int index) const
{
    return index >= 0 && index < count() ? m_slides.at(index).data() : nullptr;
}

bool Carousel::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

bool Carousel::isTicking() const
{
    return m_ticker->isActive();
}

void Carousel::next()
{
    if (count() < 2 || m_dragging)
        return;
    // A tick during a transition moves on from where that transition is heading.
    animateTo(std::round(isAnimating() ? m_animation->endValue().toReal() : m_position) + 1);
}

void Carousel::previous()
{
    if (count() < 2 || m_dragging)
        return;
    animateTo(std::round(isAnimating() ? m_animation->endValue().toReal() : m_position) - 1);
}

int Carousel::wrap(int index) const
{
    const int n = count();
    // The double modulo keeps negative indices positive. With n = 3, -1 gives 2 and 3 gives 0. An
    // empty carousel gives 0.
    return n == 0 ? 0 : ((index % n) + n) % n;
}

void Carousel::setTarget(int index)
{
    if (index == m_target)
        return;
    m_target = index;
    emit currentChanged(index);
}

void Carousel::animateTo(qreal position)
{
    m_animation->stop();
    // The target is wrapped at once, but the position is left unwrapped so the motion goes forward
    // across the seam.
    setTarget(wrap(int(std::round(position))));
    // While hidden there is nothing to animate, so the carousel jumps straight to the end and
    // settles.
    if (!isVisible()) {
        m_position = position;
        settle();
        return;
    }
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(position);
    m_animation->start();
}

void Carousel::settle()
{
    m_position = wrap(int(std::round(m_position)));
    placeSlides();
}

// Slide i sits (i - position) widths from the left edge, taken round the ring into [-n/2, n/2) so
// the first slide follows the last; slides more than a width away are parked outside.
void Carousel::placeSlides()
{
    const int n = count();
    const int w = width();
    for (int i = 0; i < n; ++i) {
        QWidget* slide = m_slides.at(i);
        if (!slide)
            continue;
        // Trace with n = 3 and position 2.5. Slide 0 gives fmod(-2.5) = -2.5, which is shifted to
        // 0.5 and placed half a width right. Slide 2 gives -0.5 and sits half a width left. Slide
        // 1 gives -1.5, which is kept, and is parked.
        qreal offset = std::fmod(i - m_position, qreal(n));
        if (offset < -n / 2.0)
            offset += n;
        else if (offset >= n / 2.0)
            offset -= n;
        const bool inView = std::abs(offset) < 1.0 || (n == 1 && offset == 0);
        // At 2w+1 the slide lies wholly past the right edge.
        const int x = inView ? int(std::round(offset * w)) : 2 * w + 1;
        slide->setGeometry(x, 0, w, height());
    }
}

void Carousel::updateTicker()
{
    // Dragging pauses automatic advance so a tick cannot move the slides out from under the
    // pointer.
    const bool run = isVisible() && count() > 1 && !m_dragging;
    if (run && !m_ticker->isActive())
        m_ticker->start(advanceInterval);
    else if (!run && m_ticker->isActive())
        m_ticker->stop();
}

QSize Carousel::sizeHint() const
{
    return {400, 200};
}

void Carousel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSlides();
}

void Carousel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeSlides();
    updateTicker();
}

void Carousel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding mid-transition completes the move instantly rather than freezing between slides.
    if (isAnimating()) {
        m_animation->stop();
        m_position = m_animation->endValue().toReal();
        settle();
    }
    m_pressed = m_dragging = false;
    updateTicker();
}

void Carousel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || count() < 2)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_pressX = int(event->globalPosition().x());
    // Home is where the carousel was heading, so a press during a transition counts from its
    // destination.
    m_pressHome = isAnimating() ? m_animation->endValue().toReal() : std::round(m_position);
    m_animation->stop(); // grab the slide where it is
    m_pressPosition = m_position;
    event->accept();
}

void Carousel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || width() <= 0)
        return QWidget::mouseMoveEvent(event);
    // Global positions: the slide under the pointer moves with it.
    const int dx = int(event->globalPosition().x()) - m_pressX;
    // A move of under 4 pixels is still treated as a tap.
    if (!m_dragging && std::abs(dx) < 4)
        return; // a tap wobbles a little
    if (!m_dragging) {
        m_dragging = true;
        updateTicker();
    }
    // Moving left increases the position. At a width of 400, dx = -100 adds 0.25.
    m_position = m_pressPosition - qreal(dx) / width();
    placeSlides();
}

void Carousel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    const qreal home = m_pressHome;
    if (!m_dragging) {
        // A tap never changes slides. It only finishes the transition the press interrupted.
        if (m_position != home)
            animateTo(home); // a press stopped a transition: finish it where it was going
        return;
    }
    m_dragging = false;
    const qreal moved = m_position - home;
    // From home 2, a drag to 2.4 goes to 3 if 0.4 exceeds dragThreshold, and otherwise springs
    // back to 2.
    const qreal target = moved > dragThreshold ? home + 1 : moved < -dragThreshold ? home - 1 : home;
    animateTo(target);
    updateTicker();
}
