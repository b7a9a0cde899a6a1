#pragma once

#include <QPixmap>
#include <QStaticText>
#include <QWidget>

// The countdown of a drill question: a ring of radius 40 and line width 8 whose brand-coloured arc is
// the share of the question's time left, over a light grey track, with the whole seconds left in the
// middle. It paints itself, opaque on the page's background, so a tick costs one small repaint and
// nothing else: the track is drawn once, the number laid out once a second, and a tick's frame is
// painted at once rather than on a later turn of the event loop.
class TimerRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int radius = 40;
    static constexpr int lineWidth = 8;

    // secondsPerQuestion: what a full ring stands for (90 or 20).
    explicit TimerRing(int secondsPerQuestion, QWidget* parent = nullptr);

    // Sets the share of the time left, 0 to 1; repaints at once, and only when the share changes.
    void setProgress(double progress);
    double progress() const { return m_progress; }
    // The number shown: the seconds left, cut toward zero.
    int seconds() const;
    int repaints() const { return m_repaints; }

    QSize sizeHint() const override { return {2 * radius, 2 * radius}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF circle() const;
    const QPixmap& track();

    int m_secondsPerQuestion;
    QPixmap m_track; // the background and the grey track, for the ring's size and screen density
    QStaticText m_number;
    int m_numberShown = -1;
    double m_progress = 0.0;
    int m_repaints = 0;
};
