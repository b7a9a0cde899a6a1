#pragma once

#include <QList>
#include <QWidget>

// The playback speeds, one line each: a tick, green on the chosen speed and invisible on the others, and
// 20 to its right the speed's label ("Normal" for 1.0, otherwise "1.5x", "2.0x"), nearly black when
// chosen and grey otherwise. A tap on a line tells chosen().
class SpeedList : public QWidget {
    Q_OBJECT
public:
    SpeedList(const QList<double>& speeds, double selected, QWidget* parent = nullptr);

    // "Normal" for 1.0; otherwise the shortest decimal text with "x", a whole speed keeping ".0".
    static QString label(double speed);

    const QList<double>& speeds() const { return m_speeds; }
    double selected() const { return m_selected; }
    // The line of the speed at index (a button named "speed<index>").
    QWidget* line(int index) const;

signals:
    void chosen(double speed);

private:
    QList<double> m_speeds;
    double m_selected;
};
