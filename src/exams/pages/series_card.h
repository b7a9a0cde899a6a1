#pragma once

#include "exams/catalogue_records.h"

#include <QWidget>

// One test series of a series list: its title, its number of tests and its release date on the left, a
// forward arrow on the right; the whole card is one tap target. The desktop card has a thin light-grey
// outline, the phone card is a white card with a soft shadow, and the two word the count differently.
class SeriesCard : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Phone };

    SeriesCard(const catalogue::TestSeriesModel& series, Look look, QWidget* parent = nullptr);

    const catalogue::TestSeriesModel& series() const { return m_series; }

    // "12 Test " on the desktop (one word for any number); "1 Test  " and "2 Tests  " on phones.
    static QString countText(std::optional<int> totalTests, Look look);
    // "Release Date: " and the date as "yMMMd", then two blanks; a missing or unreadable date leaves the
    // date out.
    static QString releaseText(const std::optional<QString>& releaseDate);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    catalogue::TestSeriesModel m_series;
    Look m_look;
    bool m_pressed = false;
};
