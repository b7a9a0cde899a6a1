#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <chrono>

class QVariantAnimation;
class Ticker;

// A horizontal slider of pages: one slide fills the carousel, it moves on to the next slide every 3 s
// with an 800 ms fast-out-slow-in transition, goes round endlessly (after the last comes the first,
// still moving forward), and follows a mouse drag: a drag past a fifth of the width moves one slide on
// or back, a shorter one snaps back. A tap does nothing. The slides are existing child widgets moved
// in place, never rebuilt. The carousel ticks only while it is visible, so a covered page animates
// nothing; with fewer than two slides it never ticks.
class Carousel : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds advanceInterval{3000};
    static constexpr std::chrono::milliseconds transitionDuration{800};
    static constexpr qreal dragThreshold = 0.2; // of the width

    explicit Carousel(QWidget* parent = nullptr);
    ~Carousel() override;

    // The carousel takes ownership; slides keep the order in which they were added.
    void addSlide(QWidget* slide);
    // Removes and deletes every slide.
    void clear();
    int count() const { return int(m_slides.size()); }
    QWidget* slide(int index) const;

    // The slide shown, or the one a running transition moves to.
    int currentIndex() const { return m_target; }
    bool isAnimating() const;
    bool isDragging() const { return m_dragging; }
    // Whether the auto-advance is running (visible, two slides or more, no drag).
    bool isTicking() const;

    // Animated moves, as the timer and a drag make them.
    void next();
    void previous();

    QSize sizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void animateTo(qreal position);
    void settle();
    void placeSlides();
    void updateTicker();
    void setTarget(int index);
    int wrap(int index) const;

    QList<QPointer<QWidget>> m_slides;
    Ticker* m_ticker;
    QVariantAnimation* m_animation;
    qreal m_position = 0; // in slides; fractional while moving
    int m_target = 0;
    bool m_dragging = false;
    bool m_pressed = false;
    int m_pressX = 0;
    qreal m_pressPosition = 0;
    qreal m_pressHome = 0; // the slide the press belongs to
};
