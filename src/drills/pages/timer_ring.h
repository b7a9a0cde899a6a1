#pragma once

#include <QWidget>

// The countdown of a drill question: a ring of radius 40 and line width 8 whose brand-coloured arc is
// the share of the question's time left, over a light grey track, with the whole seconds left in the
// middle. It paints itself, so a tick costs one small repaint and nothing else.
class TimerRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int radius = 40;
    static constexpr int lineWidth = 8;

    // secondsPerQuestion: what a full ring stands for (90 or 20).
    explicit TimerRing(int secondsPerQuestion, QWidget* parent = nullptr);

    // Sets the share of the time left, 0 to 1; repaints only when the ring or its number change.
    void setProgress(double progress);
    double progress() const { return m_progress; }
    // The number shown: the seconds left, cut toward zero.
    int seconds() const;
    int repaints() const { return m_repaints; }

    QSize sizeHint() const override { return {2 * radius, 2 * radius}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_secondsPerQuestion;
    double m_progress = 0.0;
    int m_repaints = 0;
};
