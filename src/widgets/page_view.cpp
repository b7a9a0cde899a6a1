/*
 * Runs the looping pager with a page index m_target, at most two live page widgets (m_current,
 * plus m_incoming during a move or drag) and one animation whose 0 to 1 value placePages turns
 * into vertical offsets. Moves start from next() and previous() (wheel, keys) or from a drag seen
 * through event filters on the view and every built page widget. An animation ending at 1 makes
 * the incoming page current; one ending at 0 drops it. m_target advances as soon as a move is
 * decided, before the animation runs.
 */
#include "page_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace {

// A press that moves less than this is a tap for the page below, not a drag.
constexpr int dragSlop = 8;

} // namespace

QEasingCurve PageView::easeCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
    return curve;
}

PageView::PageView(QWidget* parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_animation->setDuration(int(animationDuration.count()));
    m_animation->setEasingCurve(easeCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { placePages(value.toReal()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // The end value is 1 for key and wheel moves and for drags past the threshold; only a drag
        // that springs back ends at 0.
        if (m_animation->endValue().toReal() >= 1.0) {
            finishMove();
            return;
        }
        // A drag that sprang back: the page that peeked in goes again.
        drop(m_incoming);
        m_direction = 0;
        placePages(0);
    });
    // The view filters its own events too, so a press on it starts a drag; its own wheel events
    // fall through eventFilter to normal delivery.
    installEventFilter(this);
}

PageView::~PageView() = default;

void PageView::setPages(int count, Builder builder)
{
    m_animation->stop();
    m_builder = std::move(builder);
    m_count = qMax(0, count);
    drop(m_incoming);
    m_direction = 0;
    m_dragging = false;
    m_pressed = false;
    drop(m_current);
    // The index stays when still in range; for example 5 pages cut to 3 while showing index 4 show
    // index 0.
    if (m_target >= m_count)
        m_target = 0;
    if (m_count > 0)
        m_current = build(m_target);
    placePages(0);
}

bool PageView::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void PageView::next()
{
    move(+1);
}

void PageView::previous()
{
    move(-1);
}

// A page that leaves is hidden at once and deleted later: the event that made it leave may be its own.
void PageView::drop(QPointer<QWidget>& page)
{
    if (page) {
        page->hide();
        page->deleteLater();
    }
    page = nullptr;
}

int PageView::wrap(int index) const
{
    // With 5 pages wrap(-1) = ((-1 % 5) + 5) % 5 = 4 and wrap(5) = 0; C++ % keeps the dividend's
    // sign, hence the added count.
    return m_count > 0 ? ((index % m_count) + m_count) % m_count : 0;
}

QWidget* PageView::build(int index)
{
    QWidget* page = m_builder ? m_builder(index) : nullptr;
    if (!page)
        page = new QWidget;
    page->setParent(this);
    page->setGeometry(rect());
    // Only children that exist now are watched; widgets a page adds later get no filter.
    watchInput(page);
    page->show();
    return page;
}

// Drags start on whatever part of the page is under the pointer, so every widget of it is watched.
void PageView::watchInput(QWidget* page)
{
    page->installEventFilter(this);
    for (QWidget* child : page->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void PageView::move(int direction)
{
    // Ignored while a move animates or a drag runs, so a fast wheel spin steps at most one page
    // per animation.
    if (m_count == 0 || isAnimating() || m_dragging)
        return;
    m_direction = direction;
    m_incoming = build(wrap(m_target + direction));
    m_target = wrap(m_target + direction);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->start();
}

void PageView::placePages(qreal offset)
{
    const int h = height();
    if (m_current)
        m_current->setGeometry(0, int(-m_direction * offset * h), width(), h);
    if (m_incoming)
        m_incoming->setGeometry(0, int(m_direction * (1.0 - offset) * h), width(), h);
}

void PageView::finishMove()
{
    drop(m_current);
    m_current = m_incoming;
    m_incoming = nullptr;
    m_direction = 0;
    placePages(0);
    emit currentChanged(m_target);
}

void PageView::resizeEvent(QResizeEvent*)
{
    placePages(isAnimating() ? m_animation->currentValue().toReal() : 0);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta < 0)
        next();
    else if (delta > 0)
        previous();
    event->accept();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        next();
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        previous();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool PageView::eventFilter(QObject* watched, QEvent* event)
{
    const auto y = [this, event] {
        return mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()).y();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressAt(y());
        break;
    case QEvent::MouseMove:
        if (m_pressed)
            dragTo(y());
        // Once a drag has started its moves are swallowed; before the slop is passed they still
        // reach the page below.
        return m_dragging;
    case QEvent::MouseButtonRelease:
        // A release that ends a drag is not a tap on the page below it.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            return release();
        break;
    case QEvent::Wheel:
        if (watched != this) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PageView::pressAt(int y)
{
    if (isAnimating() || m_count == 0)
        return;
    m_pressed = true;
    m_dragging = false;
    m_pressY = y;
}

void PageView::dragTo(int y)
{
    const int dy = y - m_pressY;
    // A 5 px move is still a tap; after 8 px the drag holds even if the pointer returns within the
    // slop.
    if (!m_dragging && qAbs(dy) < dragSlop)
        return;
    m_dragging = true;
    // Moving the pointer up brings the next page in from below.
    const int direction = dy < 0 ? +1 : -1;
    if (direction != m_direction || !m_incoming) {
        drop(m_incoming);
        m_direction = direction;
        m_incoming = build(wrap(m_target + direction));
    }
    placePages(qMin(1.0, qAbs(dy) / qreal(qMax(1, height()))));
}

bool PageView::release()
{
    const bool dragged = m_dragging;
    m_pressed = false;
    m_dragging = false;
    if (!dragged || !m_incoming)
        return dragged;
    // Progress is read back from where the current page sits: y = -150 on a 600 px view gives
    // 0.25, past 0.2, so the page goes.
    const qreal progress = m_current ? qAbs(m_current->y()) / qreal(qMax(1, height())) : 0;
    const bool goes = progress > dragThreshold;
    if (goes)
        m_target = wrap(m_target + m_direction);
    m_animation->setStartValue(progress);
    m_animation->setEndValue(goes ? 1.0 : 0.0);
    m_animation->start();
    return true;
}
