#pragma once

#include <QList>
#include <QWidget>

// The run's marks at the top of a drill page: one segment per question, of equal width, green once the
// question was answered (right or wrong) and grey while it is open or after its time ran out.
class DrillStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 8;
    static constexpr qreal gap = 1.5; // on either side of each segment
    static constexpr int cornerRadius = 10;

    explicit DrillStatusBar(QWidget* parent = nullptr);

    // Repaints only when the statuses change.
    void setStatuses(const QList<int>& statuses);
    const QList<int>& statuses() const { return m_statuses; }
    // The box of segment index in the bar's coordinates.
    QRectF segment(int index) const;

    QSize sizeHint() const override { return {100, barHeight}; }
    QSize minimumSizeHint() const override { return {0, barHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_statuses;
};
