#pragma once

#include <QTimer>
#include <QWidget>

// The indeterminate progress ring of every loading page and busy button: a turning arc in the brand
// colour. It turns only while shown.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {36, 36}; }
    bool isSpinning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};
