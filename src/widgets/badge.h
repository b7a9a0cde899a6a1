#pragma once

#include "theme.h"

#include <QWidget>

// A count in white on a red filled circle, hidden while the count is 0. The circle is 18 across and
// grows to fit a longer number; no number is shortened.
class Badge : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumDiameter = 18;
    static constexpr int fontPixels = 9;
    static QColor fill() { return theme::error(); }

    explicit Badge(QWidget* parent = nullptr);

    int count() const { return m_count; }
    QString text() const { return QString::number(m_count); }
    void setCount(int count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count = 0;
};
