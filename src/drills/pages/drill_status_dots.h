#pragma once

#include <QList>
#include <QWidget>

// The run's marks at the foot of a drill page: a centred row with one dot per question, a green dot of
// 15 once the question was answered and a grey dot of 10 while it is open or after its time ran out.
class DrillStatusDots : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 15;
    static constexpr int doneDiameter = 15;
    static constexpr int openDiameter = 10;
    static constexpr int space = 5; // on either side of each dot

    explicit DrillStatusDots(QWidget* parent = nullptr);

    // Repaints only when the statuses change.
    void setStatuses(const QList<int>& statuses);
    const QList<int>& statuses() const { return m_statuses; }
    // The circle of dot index in the row's coordinates.
    QRectF dot(int index) const;

    QSize sizeHint() const override { return {100, rowHeight}; }
    QSize minimumSizeHint() const override { return {0, rowHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static int diameterOf(int status) { return status == 0 ? openDiameter : doneDiameter; }

    QList<int> m_statuses;
};
